#include "store_report.h"

#include "store_error.h"

namespace window_services {

void ReportError(const store::StoreError& error) { ReportError(error.message()); }

void ReportAndEnd(const store::StoreError& error)
{
    ReportError(error.message() + QStringLiteral("\n\nTovrel 95 will now close."));
}

} // namespace window_services
