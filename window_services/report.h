#pragma once

#include "program_icon.h"

#include <QString>

namespace window_services {

// The program's title, the caption of every message it shows, in the desktop's language.
QString ProgramTitle();

// Shows what failed under the program's title, with OK alone.
void ReportError(const QString& message);

} // namespace window_services
