// The program's start-up as the program itself runs it, up to the main window being shown:
// the same application set-up as tovrel95, then FrmLoad's Load, which creates the hidden edit
// window and loads the main window's list before the main window shows. Started by
// bench_startup in a folder that holds email.mdb; prints the line of ShownProbe::report.

#include "forms.h"
#include "heap.h"
#include "report.h"
#include "shown_probe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const std::int64_t mainNs = bench::monotonicNs();
    window_services::PrepareHeapForLists();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.tovrel95"));
    QApplication::setWindowIcon(ProgramIcon());

    bench::ShownProbe probe(mainNs);
    Forms forms;
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    const int rc = QApplication::exec();
    probe.report();
    return rc;
}
