#include "report.h"

#include "message_box.h"
#include "store_error.h"

namespace window_services {

void ReportError(const QString& message)
{
    MsgBox(message, OkOnly, QString::fromLatin1(kProgramTitle));
}

void ReportError(const store::StoreError& error) { ReportError(error.message()); }

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            built.addFile(QStringLiteral(":/icons/tovrel95-%1.png").arg(size), QSize(size, size));
        }
        return built;
    }();
    return icon;
}

} // namespace window_services
