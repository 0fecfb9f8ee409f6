// The floor for start-up: a program that does the least any start-up can, once. It reads the
// names with one SELECT into a QStringList, fills one list widget in one batch, and shows a
// main window holding it, the size of the program's main window. Started by bench_startup in
// a folder that holds email.mdb; prints the line of ShownProbe::report.

#include "shown_probe.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <sqlite3.h>

namespace {

QStringList selectTitles(const char* path)
{
    QStringList titles;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Title FROM Main ORDER BY rowid", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                titles.append(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                      sqlite3_column_bytes(select, 0)));
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return titles;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::int64_t mainNs = bench::monotonicNs();
    QApplication app(argc, argv);

    bench::ShownProbe probe;
    const QStringList titles = selectTitles("email.mdb");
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
    probe.report(mainNs);
    return rc;
}
