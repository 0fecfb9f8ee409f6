// Times start-up from outside: each program is started as a process of its own in `folder`,
// the clock read just before it is started, and the time it prints for its window being shown
// set against that, so loading the program and its libraries counts as well. The programs are
// started in turn, one run of each after the other, after one run of each that is not
// counted (it warms the file cache). Prints one line per program with the medians.
//
//     bench_startup <folder> <runs> <name>=<program> [<name>=<program> ...]
// prints per program: <name> startup_ms=<median> startup_min_ms=<least> startup_max_ms=<most>
// main_ms=<median> maxrss_kb=<median>

#include "bench_util.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startupMs;
    std::vector<double> mainMs;
    std::vector<double> rssKb;
};

// One start of `program` in `folder`; false if it failed or printed no report.
bool runOnce(Program& program, const std::string& folder, bool counted)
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
    pid_t pid = 0;
    const std::int64_t startNs = bench::monotonicNs();
    const int spawned =
        posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", program.path.c_str(),
                     std::strerror(spawned));
        close(out[0]);
        return false;
    }

    std::string output;
    char buffer[512];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) {
            output.append(buffer, size_t(got));
        }
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    long long mainNs = 0;
    long long shownNs = 0;
    long rssKb = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "main_ns=%lld shown_ns=%lld maxrss_kb=%ld", &mainNs, &shownNs,
                    &rssKb) != 3 ||
        shownNs == 0) {
        std::fprintf(stderr, "bench_startup: %s in %s did not report a shown window (%s)\n",
                     program.name.c_str(), folder.c_str(), output.c_str());
        return false;
    }
    if (counted) {
        program.startupMs.push_back(double(shownNs - startNs) / 1e6);
        program.mainMs.push_back(double(mainNs - startNs) / 1e6);
        program.rssKb.push_back(double(rssKb));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_startup <folder> <runs> <name>=<program> [...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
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
            if (!runOnce(program, folder, run >= 0)) {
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
