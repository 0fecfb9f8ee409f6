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
#endif
}

} // namespace window_services
