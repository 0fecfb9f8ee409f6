#pragma once

#include "report.h"

namespace store {
struct StoreError;
}

namespace window_services {

// What failed in the store, shown under the program's title with OK alone.
void ReportError(const store::StoreError& error);
// The same where the program ends once the message is answered, and only there: it says so.
void ReportAndEnd(const store::StoreError& error);

} // namespace window_services
