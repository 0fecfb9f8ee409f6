// Times find as you type in the main window, one keystroke at a time: from the key press
// reaching the list until the narrowed list has been laid out and painted. The program's own
// windows are started on the entry file as the program starts them, in a folder of their own.
// Each sequence is typed `runs` times; each step's figure is the median of its runs.
//   off      "o", "of", "off", then Backspace three times back to the whole list
//   none     "q", "qz" (nothing matches: nearly every line hidden at once), then Escape
//   middle   "x" (a letter no name holds), Backspace, then "c" and "ce" (a match in the middle)
//   gap      "0" to "00001": at last a few lines shown at the top, every other one hidden
//            below them, then Escape
// The resident set is read after the first sequence and again after every sequence has been
// typed `runs` times and after one query of 200 characters: it must not grow with the query.
//
//     bench_find <email.mdb> [runs]
// Beside it, what a load of the list costs the find, and what the first key after a load
// costs more than a later one (folding the names).
//
// prints: entries=<n> names_ms=<what a load of the list costs the find>
//         fold_ms=<what the first key after a load costs more: folding the names>
//         first_ms=<the first keystroke after a load> worst_ms=<largest median, the first too>
//         keys_worst_ms=<largest median of the other keystrokes>
//         <step>_ms=<median> ... point_ms=<the line under the mouse, a few lines shown>
//         rss_kb=<after the first sequence> rss_end_kb=<at the end>

#include "bench_util.h"
#include "forms.h"
#include "frm_main.h"
#include "list_box.h"
#include "list_find.h"
#include "program_process.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Step {
    std::string name;
    Qt::Key key;
    QString text;
};

double keystroke(window_services::ListBox& list, const Step& step)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier, step.text);
    QApplication::sendEvent(&list, &press);
    QKeyEvent release(QEvent::KeyRelease, step.key, Qt::NoModifier, step.text);
    QApplication::sendEvent(&list, &release);
    // The layout Qt has put off (asking for the line at a point carries it out), then the
    // paint: the list as the user sees it next.
    QCoreApplication::processEvents();
    list.indexAt(QPoint(1, 1));
    list.viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

Step typed(const char* name, char c)
{
    const auto key = Qt::Key(c >= 'a' && c <= 'z'   ? Qt::Key_A + (c - 'a')
                             : c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0')
                                                    : Qt::Key_unknown);
    return {name, key, QString(QLatin1Char(c))};
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareProgramProcess();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_find <email.mdb> [runs]\n");
        return 2;
    }
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    if (!QDir::setCurrent(file.absolutePath()) || file.fileName() != u"email.mdb") {
        std::fprintf(stderr, "bench_find: give the path of an email.mdb\n");
        return 2;
    }
    Forms forms;
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    FrmMain& main = *forms.frmMain.loaded();
    window_services::ListBox& list = *main.ui->List1;
    list.setFocus();
    QCoreApplication::processEvents();

    // What a load of the list costs the find, and what the first key after it costs more than
    // the same key later (folding the names), on a list of its own with the same names.
    std::vector<double> namesMs;
    std::vector<double> foldMs;
    {
        window_services::ListBox other;
        other.setLines(list.lines());
        ListFind find(other);
        const QKeyEvent key(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
        const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            find.listLoaded();
            namesMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            find.keyPressed(key);
            const double first = double(timer.nsecsElapsed()) / 1e6;
            find.keyPressed(escape);
            timer.restart();
            find.keyPressed(key);
            foldMs.push_back(first - double(timer.nsecsElapsed()) / 1e6);
            find.keyPressed(escape);
        }
    }

    const Step backspace{"backspace", Qt::Key_Backspace, QString()};
    const std::vector<std::vector<Step>> sequences{
        {typed("off_o", 'o'),
         typed("off_of", 'f'),
         typed("off_off", 'f'),
         {"off_bs1", backspace.key, {}},
         {"off_bs2", backspace.key, {}},
         {"off_bs3", backspace.key, {}}},
        {typed("none_q", 'q'), typed("none_qz", 'z'), {"none_escape", Qt::Key_Escape, {}}},
        {typed("middle_x", 'x'),
         {"middle_bs", backspace.key, {}},
         typed("middle_c", 'c'),
         typed("middle_ce", 'e'),
         {"middle_escape", Qt::Key_Escape, {}}},
        {typed("gap_0", '0'),
         typed("gap_00", '0'),
         typed("gap_000", '0'),
         typed("gap_0000", '0'),
         typed("gap_00001", '1'),
         {"gap_escape", Qt::Key_Escape, {}}},
    };

    // The first key after each load of the list, which folds the names.
    std::vector<double> firstMs;
    for (int run = 0; run < runs; ++run) {
        if (main.LoadTitleList().isError()) {
            return 1;
        }
        QCoreApplication::processEvents();
        list.viewport()->repaint();
        firstMs.push_back(keystroke(list, typed("first", 'o')));
        keystroke(list, {"escape", Qt::Key_Escape, {}});
    }
    const double first = bench::median(firstMs);

    std::map<std::string, std::vector<double>> times;
    long rssAfterFirst = 0;
    for (int run = 0; run < runs; ++run) {
        for (const std::vector<Step>& sequence : sequences) {
            for (const Step& step : sequence) {
                times[step.name].push_back(keystroke(list, step));
            }
            if (rssAfterFirst == 0) {
                rssAfterFirst = residentKb();
            }
        }
    }
    // A long query: memory must not grow with it.
    for (int i = 0; i < 200; ++i) {
        keystroke(list, typed("long", char('a' + i % 26)));
    }
    keystroke(list, {"escape", Qt::Key_Escape, {}});
    const long rssEnd = residentKb();

    // Finding the line under the mouse (every move, press and click asks) with a few lines
    // shown at the top and every other line hidden under the last of them.
    for (const char c : std::string("00001")) {
        keystroke(list, typed("point", c));
    }
    std::vector<double> pointMs;
    for (int run = 0; run < runs; ++run) {
        // The slowest point of the list: every pixel row from top to bottom.
        double slowest = 0;
        for (int y = 0; y < list.viewport()->height(); ++y) {
            QElapsedTimer timer;
            timer.start();
            list.indexAt(QPoint(5, y));
            slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
        }
        pointMs.push_back(slowest);
    }
    keystroke(list, {"escape", Qt::Key_Escape, {}});

    double worst = 0;
    std::string figures;
    for (const std::vector<Step>& sequence : sequences) {
        for (const Step& step : sequence) {
            const double ms = bench::median(times[step.name]);
            worst = std::max(worst, ms);
            char figure[96];
            std::snprintf(figure, sizeof figure, " %s_ms=%.2f", step.name.c_str(), ms);
            figures += figure;
        }
    }
    std::printf("entries=%d names_ms=%.2f fold_ms=%.2f first_ms=%.2f worst_ms=%.2f "
                "keys_worst_ms=%.2f%s point_ms=%.2f rss_kb=%ld rss_end_kb=%ld\n",
                int(list.count()), bench::median(namesMs), bench::median(foldMs), first,
                std::max(worst, first), worst, figures.c_str(), bench::median(pointMs),
                rssAfterFirst, rssEnd);
    return 0;
}
