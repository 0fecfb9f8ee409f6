/*
 * Starts the help viewer from the program's own folder on a help file from the working folder, and
 * reports a failed start.
 */
#include "launch_help.h"

#include "program_start.h"
#include "report.h"
#include "working_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace help_about {

QString HelpViewerPath()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("tovrel95-help.exe");
#else
    const QString name = QStringLiteral("tovrel95-help");
#endif
    // Needs a living QCoreApplication; filePath only joins the names, without checking that the
    // viewer is there.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void LaunchHelp()
{
    using namespace window_services;
    const QString problem = StartProgram(
        HelpViewerPath(), {WorkingDirPath(QStringLiteral("email.hlp"))}, WindowStyle::Maximized);
    // An empty text means no problem; any other is the cause, shown in place of %1.
    if (!problem.isEmpty()) {
        ReportError(
            QCoreApplication::translate("LaunchHelp", "Tovrel 95 could not open its help.\n\n%1")
                .arg(problem));
    }
}

} // namespace help_about
