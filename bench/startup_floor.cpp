// The floor for start-up: a program that does the least any start-up can, once. It reads the
// names with one SELECT into a QStringList, fills one list widget in one batch, and shows a
// main window holding it, the size of the program's main window. Started by bench_startup in
// a folder that holds email.mdb; prints the line of ShownProbe::report.

#include "floor_titles.h"
#include "shown_probe.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    const std::int64_t mainNs = bench::monotonicNs();
    QApplication app(argc, argv);

    bench::ShownProbe probe(mainNs);
    const QStringList titles = bench::floorTitles("email.mdb");
    if (titles.isEmpty()) {
        return 1;
    }
    QMainWindow window;
    auto* list = new QListWidget;
    list->setUniformItemSizes(true);
    list->addItems(titles);
    window.setCentralWidget(list);
    window.resize(474, 247);
    window.show();
    const int rc = QApplication::exec();
    probe.report();
    return rc;
}
