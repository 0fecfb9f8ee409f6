#include "report.h"

#include "message_box.h"

#include <QCoreApplication>

namespace window_services {

QString ProgramTitle()
{
    //: The caption of the program's message boxes and dialogs: the program's name, which
    //: stays as it is unless the language's script needs it written otherwise
    return QCoreApplication::translate("ProgramTitle", "Tovrel 95");
}

void ReportError(const QString& message) { MsgBox(message, OkOnly, ProgramTitle()); }

} // namespace window_services
