#include "program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace window_services {

namespace {

ProgramStarter& starterSlot()
{
    // Built on first use, so a starter can be set even while another source file's statics are
    // being initialized.
    static ProgramStarter starter;
    return starter;
}

} // namespace

void setProgramStarter(ProgramStarter starter) { starterSlot() = std::move(starter); }

QString StartProgram(const QString& program, const QStringList& arguments, WindowStyle style)
{
    if (const ProgramStarter& starter = starterSlot()) {
        return starter({program, arguments, style});
    }
    const QFileInfo info(program);
    if (!info.exists()) {
        return QCoreApplication::translate("ProgramStart", "The program %1 was not found.")
            .arg(QDir::toNativeSeparators(program));
    }
    if (!info.isExecutable() || info.isDir()) {
        return QCoreApplication::translate("ProgramStart", "The program %1 cannot be run.")
            .arg(QDir::toNativeSeparators(program));
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([style](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = style == WindowStyle::Maximized   ? SW_SHOWMAXIMIZED
                                         : style == WindowStyle::Minimized ? SW_SHOWMINIMIZED
                                                                           : SW_SHOWNORMAL;
    });
#else
    Q_UNUSED(style);
#endif
    if (!process.startDetached()) {
        return QCoreApplication::translate("ProgramStart",
                                           "The program %1 could not be started: %2.")
            .arg(QDir::toNativeSeparators(program), process.errorString());
    }
    return {};
}

} // namespace window_services
