// Times every command of the program the way a user gives it: mouse clicks and keys sent to
// the real windows, inside the program's own event loop, on the entry file email.mdb in
// `folder`. A command's time runs from its first input event until the program is idle again
// (the event loop is about to wait for the next input) and, where a list is rebuilt, that list
// has been painted; whatever the command leaves for the event loop (deleting a closed window,
// laying out and painting the list) is in it.
//
// One run gives, in this order: quick copy (a click and a double-click on a line of the main
// list), Edit Tovrels (a click on the menu bar entry), selection (a click on a line of the
// edit list), Save Changes after typing one key into Name, New, Save Changes of the new entry,
// Remove of that entry with OK as the answer, and OK back to the main window. The file holds
// as many entries after a run as before it. The first run is not counted. In every run the
// floor is taken too: one SELECT Title ... ORDER BY rowid into a QStringList and one addItems
// into a new list widget, on a connection opened for it; and SQLite alone stepping through
// that SELECT with nothing made of the names. The memory these free goes back to the system
// before the next command, so that no command is timed giving it back.
//
//     bench_commands <folder> <runs> [--memory]
// With --memory the floor and SQLite alone are left out, so that the peak is the program's
// own, and the resident set is read after each run: "memory peak_kb=<k> rounds_kb=<a>,<b>,..."
// (the first after the uncounted run). Otherwise it prints one line per command, "<name>
// median_ms=<m> min_ms=<a> max_ms=<b> p90_ms=<p>" (the 90th percentile by nearest rank), with the
// names quick_copy, edit_tovrels, selection, save, new, new_save, new_and_save (the sum of the
// two), remove_ok, ok, floor and sqlite; then "peak maxrss_kb=<k> entries=<n>".

#include "bench_util.h"
#include "floor_titles.h"
#include "forms.h"
#include "frm_main.h"
#include "message_box.h"
#include "program_process.h"
#include "report.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Between two steps the program is left alone for a moment, so that nothing one step left
// behind is counted in the next.
constexpr int kSettleMs = 30;
constexpr int kStepTimeoutMs = 60000;

struct Step {
    const char* name; // nullptr: a preparation, not timed
    std::function<void()> act;
    // The widget whose painting ends the step, asked for once the input has been sent;
    // nullptr when the step ends as soon as the program is idle.
    std::function<QWidget*()> painted;
};

class Driver : public QObject {
public:
    Driver(Forms& forms, int runs, bool memory) : m_forms(forms), m_runs(runs), m_memory(memory)
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &Driver::idle);
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            std::fprintf(stderr, "bench_commands: step \"%s\" never finished\n",
                         m_steps[m_step].name ? m_steps[m_step].name : "preparation");
            QCoreApplication::exit(1);
        });
    }

    void start()
    {
        buildRun();
        QTimer::singleShot(kSettleMs, this, [this] { runStep(); });
    }

    const std::map<std::string, std::vector<double>>& samples() const { return m_samples; }
    const std::vector<long>& roundsKb() const { return m_roundsKb; }
    const std::vector<std::string>& order() const { return m_order; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_waiting && watched == m_paintTarget) {
            m_seenPaint = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FrmMain& main() const { return *m_forms.frmMain.loaded(); }
    FrmEdit& edit() const { return *m_forms.frmEdit.loaded(); }
    int entries() const { return main().ui->List1->count(); }

    static void click(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    static void scrollTo(window_services::ListBox& list, int row)
    {
        list.scrollTo(list.model()->index(row, 0));
    }

    static QPoint lineCenter(window_services::ListBox& list, int row)
    {
        return list.lineRect(row).center();
    }

    void buildRun()
    {
        const bool counted = m_run > 0;
        auto timed = [counted](const char* name) {
            return counted ? name : "";
        };
        const int n = entries();
        const int middle = n / 2;
        m_steps.clear();
        m_steps.push_back({nullptr, [this, middle] { scrollTo(*main().ui->List1, middle); }, {}});
        m_steps.push_back({timed("quick_copy"),
                           [this, middle] {
                               window_services::ListBox& list = *main().ui->List1;
                               const QPoint at = lineCenter(list, middle);
                               click(list.viewport(), at);
                               QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
                           },
                           {}});
        m_steps.push_back({nullptr,
                           [] {
                               if (QGuiApplication::clipboard()->text().isEmpty()) {
                                   std::fprintf(stderr, "bench_commands: nothing copied\n");
                                   QCoreApplication::exit(1);
                               }
                           },
                           {}});
        m_steps.push_back({timed("edit_tovrels"),
                           [this] {
                               QMenuBar* bar = main().menuBar();
                               click(bar, bar->actionGeometry(main().ui->edit).center());
                           },
                           [this] {
                               return edit().ui->List1->viewport();
                           }});
        m_steps.push_back({nullptr, [this, middle] { scrollTo(*edit().ui->List1, middle); }, {}});
        m_steps.push_back({timed("selection"),
                           [this, middle] {
                               window_services::ListBox& list = *edit().ui->List1;
                               click(list.viewport(), lineCenter(list, middle));
                           },
                           {}});
        // Odd runs add a character to the name, even runs take it away again.
        m_steps.push_back({nullptr,
                           [this] {
                               QLineEdit* name = edit().ui->Text1;
                               name->end(false);
                               QTest::keyClick(name, m_run % 2 ? Qt::Key_Exclam : Qt::Key_Backspace,
                                               m_run % 2 ? Qt::ShiftModifier : Qt::NoModifier);
                           },
                           {}});
        m_steps.push_back({timed("save"), [this] { click(edit().ui->CmdSave); },
                           [this] {
                               return edit().ui->List1->viewport();
                           }});
        m_steps.push_back({timed("new"), [this] { click(edit().ui->CmdNew); }, {}});
        m_steps.push_back({nullptr,
                           [this] {
                               QTest::keyClicks(edit().ui->Text1, QStringLiteral("Bench entry"));
                               QTest::keyClicks(edit().ui->Text2, QStringLiteral("Bench text"));
                           },
                           {}});
        m_steps.push_back({timed("new_save"), [this] { click(edit().ui->CmdSave); },
                           [this] {
                               return edit().ui->List1->viewport();
                           }});
        m_steps.push_back({nullptr, [this, n] { scrollTo(*edit().ui->List1, n); }, {}});
        m_steps.push_back({nullptr,
                           [this, n] {
                               window_services::ListBox& list = *edit().ui->List1;
                               click(list.viewport(), lineCenter(list, n));
                           },
                           {}});
        m_steps.push_back({timed("remove_ok"), [this] { click(edit().ui->CmdRemove); },
                           [this] {
                               return edit().ui->List1->viewport();
                           }});
        m_steps.push_back({timed("ok"), [this] { click(edit().ui->CmdOK); },
                           [this] {
                               return main().ui->List1->viewport();
                           }});
        if (m_memory) {
            return;
        }
        m_steps.push_back({timed("floor"),
                           [this] {
                               auto list = std::make_unique<QListWidget>();
                               list->setUniformItemSizes(true);
                               const std::int64_t t0 = bench::monotonicNs();
                               list->addItems(bench::floorTitles("email.mdb"));
                               m_floorMs = double(bench::monotonicNs() - t0) / 1e6;
                               if (list->count() != entries()) {
                                   std::fprintf(stderr, "bench_commands: floor read %d names\n",
                                                int(list->count()));
                                   QCoreApplication::exit(1);
                               }
                               // Not the program's memory: it goes back before quick copy.
                               list.reset();
                               bench::giveBackFreedHeap();
                           },
                           {}});
        // SQLite alone, in the same runs, so that the commands are set against it at the
        // same moment: the machine's speed moves between runs of separate programs.
        m_steps.push_back({timed("sqlite"),
                           [this] {
                               const std::int64_t t0 = bench::monotonicNs();
                               const int read = bench::sqliteReadTitles("email.mdb");
                               m_floorMs = double(bench::monotonicNs() - t0) / 1e6;
                               if (read != entries()) {
                                   std::fprintf(stderr, "bench_commands: SQLite read %d names\n",
                                                read);
                                   QCoreApplication::exit(1);
                               }
                               bench::giveBackFreedHeap();
                           },
                           {}});
    }

    void runStep()
    {
        const Step& step = m_steps[m_step];
        m_waiting = false;
        m_seenPaint = false;
        m_floorMs = -1;
        m_timeout.start(kStepTimeoutMs);
        m_t0 = bench::monotonicNs();
        step.act();
        m_paintTarget = step.painted ? step.painted() : nullptr;
        m_waiting = true;
    }

    void idle()
    {
        if (!m_waiting || (m_paintTarget && !m_seenPaint)) {
            return;
        }
        const double ms = double(bench::monotonicNs() - m_t0) / 1e6;
        m_waiting = false;
        m_timeout.stop();
        const Step& step = m_steps[m_step];
        if (step.name && *step.name) {
            const std::string name = step.name;
            if (!m_samples.count(name)) {
                m_order.push_back(name);
            }
            // The floor and SQLite alone are their own reads, not the event loop around them.
            m_samples[name].push_back(m_floorMs >= 0 ? m_floorMs : ms);
            if (name == "new_save") {
                // New and the Save Changes that stores it, as one command.
                if (!m_samples.count("new_and_save")) {
                    m_order.push_back("new_and_save");
                }
                m_samples["new_and_save"].push_back(m_samples["new"].back() + ms);
            }
        }
        if (++m_step == m_steps.size()) {
            m_step = 0;
            if (m_memory) {
                m_roundsKb.push_back(residentKb());
            }
            if (++m_run > m_runs) {
                QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
                return;
            }
            buildRun();
        }
        QTimer::singleShot(kSettleMs, this, [this] { runStep(); });
    }

    static long residentKb()
    {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        long resident = 0;
        statm >> pages >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    Forms& m_forms;
    int m_runs;
    bool m_memory;
    std::vector<long> m_roundsKb;
    int m_run = 0;
    size_t m_step = 0;
    std::vector<Step> m_steps;
    bool m_waiting = false;
    bool m_seenPaint = false;
    QObject* m_paintTarget = nullptr;
    std::int64_t m_t0 = 0;
    double m_floorMs = -1;
    QTimer m_timeout;
    std::map<std::string, std::vector<double>> m_samples;
    std::vector<std::string> m_order;
};

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareProgramProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setWindowIcon(ProgramIcon());
    if (argc < 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: bench_commands <folder> <runs>\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));

    bool unexpectedBox = false;
    window_services::setMessageBoxHandler([&](const window_services::MessageRequest& request) {
        if (request.prompt != QLatin1String("Are you sure?")) {
            std::fprintf(stderr, "bench_commands: the program said: %s\n",
                         qPrintable(request.prompt));
            unexpectedBox = true;
            QCoreApplication::exit(1);
        }
        return int(window_services::AnswerOk);
    });

    Forms forms;
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    const bool memory = argc > 3 && std::string(argv[3]) == "--memory";
    Driver driver(forms, runs, memory);
    driver.start();
    if (QApplication::exec() != 0 || unexpectedBox) {
        return 1;
    }
    if (memory) {
        std::string rounds;
        for (const long kb : driver.roundsKb()) {
            rounds += (rounds.empty() ? "" : ",") + std::to_string(kb);
        }
        std::printf("memory peak_kb=%ld rounds_kb=%s\n", bench::peakRssKb(), rounds.c_str());
        return 0;
    }
    for (const std::string& name : driver.order()) {
        std::vector<double> s = driver.samples().at(name);
        std::printf("%s median_ms=%.2f min_ms=%.2f max_ms=%.2f p90_ms=%.2f\n", name.c_str(),
                    bench::median(s), *std::min_element(s.begin(), s.end()),
                    *std::max_element(s.begin(), s.end()), bench::percentile(s, 0.9));
    }
    std::printf("peak maxrss_kb=%ld entries=%d\n", bench::peakRssKb(),
                forms.frmMain.loaded() ? forms.frmMain.loaded()->ui->List1->count() : -1);
    return 0;
}
