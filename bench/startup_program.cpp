// The program's start-up as the program itself runs it, up to the main window being shown:
// RunProgram, the very function tovrel95's main calls, with a probe watching for the window.
// Started by bench_startup in a folder that holds email.mdb; prints the line of
// ShownProbe::report.

#include "program.h"
#include "shown_probe.h"

#include <optional>

int main(int argc, char* argv[])
{
    const std::int64_t mainNs = bench::monotonicNs();
    std::optional<bench::ShownProbe> probe;
    return RunProgram(argc, argv,
                      {.applicationReady = [&] { probe.emplace(mainNs); },
                       .loopLeft =
                           [&] {
                               probe->report();
                               probe.reset();
                           }});
}
