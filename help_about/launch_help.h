#pragma once

#include <QString>

namespace help_about {

// The help viewer's path: beside the running program.
QString HelpViewerPath();

// Starts the help viewer on email.hlp in the current folder, maximized, without waiting.
// If it cannot start, the cause is shown and the program goes on: ending it would lose what
// the edit window holds unsaved.
void LaunchHelp();

} // namespace help_about
