#include "report.h"

#include "message_box.h"

namespace window_services {

void ReportError(const QString& message)
{
    MsgBox(message, OkOnly, QString::fromLatin1(kProgramTitle));
}

} // namespace window_services
