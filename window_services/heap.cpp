#include "heap.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace window_services {

void PrepareHeapForLists()
{
#if defined(__GLIBC__)
    // No fast bins: a freed block is merged with its free neighbours at once, so freeing a
    // whole list leaves a few large free areas rather than a heap full of small ones to be
    // sorted out by the next allocation.
    mallopt(M_MXFAST, 0);
    // A list's large blocks (its names, where each ends, the keys: megabytes each from some
    // thirty thousand entries on) are mapped on their own and given back whole when the list
    // goes. Left to itself the library raises this threshold each time such a block is freed,
    // up to 32 MiB, and the next lists' blocks then come from the heap, where they stay once
    // freed: at a million entries 75 to 106 MB of the heap was freed memory kept after the
    // commands. A mapped block also grows by remapping its pages, not by a copy.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace window_services
