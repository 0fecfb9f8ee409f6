#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#include <ctime>
#include <sys/resource.h>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Small helpers shared by the benchmark programs. Times come from CLOCK_MONOTONIC, which is
// one clock for every process of the machine, so a time taken by a parent before it starts a
// process can be set against a time taken inside that process.
namespace bench {

inline std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The largest resident set this process has had so far, in KiB.
inline long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Gives the heap's free memory back to the system now. A floor's list widget frees a block
// for every name, each too small to have the allocator give memory back; that happens at the
// next large free, whenever it comes, and the time of it (3 ms for the 26 MB of 100,000 names,
// 36 ms at a million) would fall on whatever the benchmark times next.
inline void giveBackFreedHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The median of the samples; with an even count, the mean of the two middle ones.
inline double median(std::vector<double> samples)
{
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

// The sample at fraction `p` of the way up, by nearest rank: at p = 0.9, the smallest sample
// that at least 90 % of the samples do not exceed.
inline double percentile(std::vector<double> samples, double p)
{
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    const auto rank = size_t(std::max(1.0, std::ceil(p * double(samples.size()))));
    return samples[std::min(rank, samples.size()) - 1];
}

} // namespace bench
