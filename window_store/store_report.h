#pragma once

#include "report.h"

#include <QString>

namespace store {
struct StoreError;
}

namespace window_services {

// The whole text for a message box: what failed, which file and why, as the store says it,
// then what is kept and what the user can do in the windows.
QString StoreErrorText(const store::StoreError& error);
// The same for a removal that failed: it stores nothing, so whatever kept it from working is
// said as an entry not removed, never as changes not stored.
QString RemovalErrorText(const store::StoreError& error);

// StoreErrorText shown under the program's title with OK alone.
void ReportError(const store::StoreError& error);
// The same where the program ends once the message is answered, and only there: it says so.
void ReportAndEnd(const store::StoreError& error);

} // namespace window_services
