#pragma once

#include "program_icon.h"

#include <QString>

namespace store {
struct StoreError;
}

namespace window_services {

// The program's title, the caption of every message it shows.
inline constexpr const char* kProgramTitle = "Tovrel 95";

// Shows what failed under the program's title, with OK alone.
void ReportError(const QString& message);
void ReportError(const store::StoreError& error);
// The same where the program ends once the message is answered, and only there: it says so.
void ReportAndEnd(const store::StoreError& error);

} // namespace window_services
