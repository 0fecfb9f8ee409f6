// Times filling one list of entry names from an entry file, three ways, taken in turn in
// every run so that drift of the machine falls on all three alike:
//   fresh  LoadTitleList in its full form on a new DataControl (opening the file and reading
//          its keys included), as a window's creation handler does;
//   open   LoadTitleList in its full form on a DataControl that is already open;
//   floor  one SELECT Title ... ORDER BY rowid into a QStringList and one addItems, on a
//          connection opened for it: the least any way of filling the list can do;
//   sqlite the same SELECT stepped through by SQLite alone, nothing made of the names.
// Each time fills a new, empty list (the program's list box; a list widget for the floor),
// made and destroyed outside the timing.
//
//     bench_title_list <email.mdb> [runs]
// prints: entries=<n> fresh_ms=<median> open_ms=<median> floor_ms=<median> sqlite_ms=<median>

#include "bench_util.h"
#include "data_control.h"
#include "floor_titles.h"
#include "list_box_lines.h"
#include "program_process.h"
#include "title_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <cstdio>
#include <memory>

namespace {

template <typename List> std::unique_ptr<List> emptyList()
{
    auto list = std::make_unique<List>();
    list->setUniformItemSizes(true);
    return list;
}

double load(store::DataControl& data, window_services::ListBox& list)
{
    window_services::ListBoxLines lines(list);
    QElapsedTimer timer;
    timer.start();
    const store::StoreError error = store::LoadTitleList(data, lines);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (error.isError()) {
        std::fprintf(stderr, "bench_title_list: %s\n", qPrintable(error.message()));
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareProgramProcess();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_title_list <email.mdb> [runs]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    store::DataControl open(path);
    {
        // Opens it, and warms the file cache and the allocator for every way alike.
        auto list = emptyList<window_services::ListBox>();
        load(open, *list);
    }

    std::vector<double> fresh, openMs, floor, sqliteMs;
    int entries = 0;
    for (int run = 0; run < runs; ++run) {
        {
            auto list = emptyList<window_services::ListBox>();
            auto data = std::make_unique<store::DataControl>(path);
            QElapsedTimer timer;
            timer.start();
            load(*data, *list);
            fresh.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        {
            auto list = emptyList<window_services::ListBox>();
            openMs.push_back(load(open, *list));
            entries = list->count();
        }
        {
            auto list = emptyList<QListWidget>();
            QElapsedTimer timer;
            timer.start();
            list->addItems(bench::floorTitles(path.toUtf8().constData()));
            floor.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (list->count() != entries) {
                std::fprintf(stderr, "bench_title_list: floor read %d names, the store %d\n",
                             int(list->count()), entries);
                return 1;
            }
        }
        {
            QElapsedTimer timer;
            timer.start();
            const int read = bench::sqliteReadTitles(path.toUtf8().constData());
            sqliteMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (read != entries) {
                std::fprintf(stderr, "bench_title_list: SQLite read %d names, the store %d\n", read,
                             entries);
                return 1;
            }
        }
    }
    std::printf("entries=%d fresh_ms=%.2f open_ms=%.2f floor_ms=%.2f sqlite_ms=%.2f\n", entries,
                bench::median(fresh), bench::median(openMs), bench::median(floor),
                bench::median(sqliteMs));
    return 0;
}
