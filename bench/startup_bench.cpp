// Times start-up from outside: each program is started as a process of its own in `folder`,
// the clock read just before it is started, and the time it prints for its window being shown
// set against that, so loading the program and its libraries counts as well. The programs are
// started in turn, one run of each after the other, after one run of each that is not
// counted (it warms the file cache). Prints one line per program with the medians.
//
// With --x11 the programs run on the X server of $DISPLAY (a private Xvfb in run-bench), and
// the time is the moment the server holds the window drawn, as seen from outside: once the
// program's top-level window is mapped, its picture is read back from the server until it
// holds more than one colour (the screen is black, and so is a mapped window before its first
// paint). The program then stays until it is ended here.
//
//     bench_startup <folder> <runs> [--x11] <name>=<program> [<name>=<program> ...]
// prints per program: <name> startup_ms=<median> startup_min_ms=<least> startup_max_ms=<most>
// main_ms=<median> maxrss_kb=<median>

#include "bench_util.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

// A connection to the X server that reports every window mapped on its first screen.
class Display {
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return m_ok; }

    // Forgets what earlier runs mapped.
    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::free(event);
        }
    }

    // Waits, until `deadlineNs`, for a top-level window to be mapped and then drawn; returns
    // the time it was first seen drawn, 0 if it was not by then.
    std::int64_t waitDrawn(std::int64_t deadlineNs)
    {
        xcb_window_t window = XCB_NONE;
        while (window == XCB_NONE && bench::monotonicNs() < deadlineNs) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (xcb_connection_has_error(m_connection)) {
                    return 0;
                }
                usleep(200);
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == m_root && !map->override_redirect) {
                    window = map->window;
                }
            }
            std::free(event);
        }
        while (window != XCB_NONE && bench::monotonicNs() < deadlineNs) {
            const int drawn = isDrawn(window);
            if (drawn < 0) {
                return 0;
            }
            if (drawn > 0) {
                return bench::monotonicNs();
            }
            usleep(200);
        }
        return 0;
    }

private:
    // 1 when the window's picture holds more than one colour, 0 when not, -1 when it is gone.
    int isDrawn(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!geometry) {
            return -1;
        }
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr);
        std::free(geometry);
        if (!image) {
            return 0; // not viewable yet
        }
        const uint8_t* data = xcb_get_image_data(image);
        const int length = xcb_get_image_data_length(image);
        // Pixels of 32 bits at a depth of 24: the fourth byte carries nothing.
        int drawn = 0;
        for (int i = 4; i + 3 < length; i += 4) {
            if (data[i] != data[0] || data[i + 1] != data[1] || data[i + 2] != data[2]) {
                drawn = 1;
                break;
            }
        }
        std::free(image);
        return drawn;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    bool m_ok = false;
};

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startupMs;
    std::vector<double> mainMs;
    std::vector<double> rssKb;
};

// One start of `program` in `folder`; false if it failed or printed no report. With a
// display, the window drawn on it is timed, and the program is ended once it is.
bool runOnce(Program& program, const std::string& folder, bool counted, Display* display)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("bench_startup: pipe");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<char*> argv{program.path.data(), nullptr};
    std::vector<std::string> env;
    for (char** var = environ; *var; ++var) {
        const std::string_view text = *var;
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("BENCH_STAY_SHOWN=")) {
            env.emplace_back(text);
        }
    }
    if (display) {
        env.emplace_back("QT_QPA_PLATFORM=xcb");
        env.emplace_back("BENCH_STAY_SHOWN=1");
        display->drain();
    } else {
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    std::vector<char*> envp;
    for (std::string& var : env) {
        envp.push_back(var.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    const std::int64_t startNs = bench::monotonicNs();
    const int spawned =
        posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", program.path.c_str(),
                     std::strerror(spawned));
        close(out[0]);
        return false;
    }

    std::int64_t drawnNs = 0;
    if (display) {
        drawnNs = display->waitDrawn(startNs + 60'000'000'000);
    }
    // With a display, the program is ended once it has printed its report, which it may do
    // after the server already holds its window drawn.
    std::string output;
    char buffer[512];
    ssize_t got;
    bool ending = display != nullptr;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) {
            output.append(buffer, size_t(got));
        }
        if (ending && output.find('\n') != std::string::npos) {
            kill(pid, SIGTERM);
            ending = false;
        }
    }
    if (ending) {
        kill(pid, SIGTERM);
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Ended from outside, a program that listens for SIGTERM ends by itself, with 0.
    const bool exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool ended =
        display ? exitedWell || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) : exitedWell;

    long long mainNs = 0;
    long long shownNs = 0;
    long rssKb = 0;
    if (!ended || (display && drawnNs == 0) ||
        std::sscanf(output.c_str(), "main_ns=%lld shown_ns=%lld maxrss_kb=%ld", &mainNs, &shownNs,
                    &rssKb) != 3 ||
        shownNs == 0) {
        std::fprintf(stderr, "bench_startup: %s in %s did not report a shown window (%s)\n",
                     program.name.c_str(), folder.c_str(), output.c_str());
        return false;
    }
    if (counted) {
        program.startupMs.push_back(double((display ? drawnNs : shownNs) - startNs) / 1e6);
        program.mainMs.push_back(double(mainNs - startNs) / 1e6);
        program.rssKb.push_back(double(rssKb));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: bench_startup <folder> <runs> [--x11] <name>=<program> [...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    int first = 3;
    std::optional<Display> display;
    if (std::string_view(argv[first]) == "--x11") {
        ++first;
        display.emplace();
        if (!display->ok()) {
            std::fprintf(stderr, "bench_startup: cannot open the X display\n");
            return 1;
        }
    }
    std::vector<Program> programs;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "bench_startup: expected <name>=<program>, got %s\n", argv[i]);
            return 2;
        }
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}, {}});
    }

    for (int run = -1; run < runs; ++run) {
        for (Program& program : programs) {
            if (!runOnce(program, folder, run >= 0, display ? &*display : nullptr)) {
                return 1;
            }
        }
    }
    for (const Program& program : programs) {
        const auto [least, most] =
            std::minmax_element(program.startupMs.begin(), program.startupMs.end());
        std::printf("%s startup_ms=%.1f startup_min_ms=%.1f startup_max_ms=%.1f main_ms=%.1f "
                    "maxrss_kb=%.0f\n",
                    program.name.c_str(), bench::median(program.startupMs), *least, *most,
                    bench::median(program.mainMs), bench::median(program.rssKb));
    }
    return 0;
}
