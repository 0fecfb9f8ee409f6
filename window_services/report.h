#pragma once

#include "program_icon.h"

#include <QString>

namespace window_services {

// The program's title, the caption of every message it shows.
inline constexpr const char* kProgramTitle = "Tovrel 95";

// Shows what failed under the program's title, with OK alone.
void ReportError(const QString& message);

} // namespace window_services
