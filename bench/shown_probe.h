#pragma once

#include "bench_util.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace bench {

// Watches the whole application for the first window that becomes exposed. The time is
// taken once that expose event has been delivered, so the window's first paint is in it,
// and then the event loop is left. Used alike by the program and the floor, so both are
// timed to the same point. With BENCH_STAY_SHOWN set (bench_startup --x11 sets it), the
// report is printed at once and the window stays, so that whoever watches the display from
// outside can see it drawn; that watcher then ends the process.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(std::int64_t mainNs, int timeoutMs = 60000) : m_mainNs(mainNs)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A window that never shows ends the run instead of hanging the benchmark.
        QTimer::singleShot(timeoutMs, this, [] { QCoreApplication::exit(2); });
    }

    std::int64_t shownNs() const { return m_shownNs; }

    // Prints the line bench_startup reads: when main began, when the window was shown, and
    // the peak resident set, all as this process saw them. Once: a program ended from outside
    // after its report may leave its loop and come here again.
    void report()
    {
        if (std::exchange(m_reported, true)) {
            return;
        }
        std::printf("main_ns=%lld shown_ns=%lld maxrss_kb=%ld\n", static_cast<long long>(m_mainNs),
                    static_cast<long long>(m_shownNs), peakRssKb());
        std::fflush(stdout);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_seen) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                m_seen = true;
                // Queued, so it runs after this expose event, and the paint it causes, are done.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_shownNs = monotonicNs();
                        if (qEnvironmentVariableIsSet("BENCH_STAY_SHOWN")) {
                            report();
                        } else {
                            QCoreApplication::exit(0);
                        }
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::int64_t m_mainNs;
    bool m_seen = false;
    bool m_reported = false;
    std::int64_t m_shownNs = 0;
};

} // namespace bench
