#pragma once

#include <QString>

namespace window_services {

// The current folder, read anew at every call, then the platform's separator, then `name`.
// The separator is added even when the folder already ends in one (the root folder), and
// nothing is quoted: the result is passed on as one argument, never through a shell.
QString WorkingDirPath(const QString& name);

} // namespace window_services
