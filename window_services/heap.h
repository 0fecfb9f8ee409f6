#pragma once

namespace window_services {

// Every list is built whole and thrown away whole: four small blocks an entry, some four
// hundred thousand at a time at a hundred thousand entries. The C library's usual way of
// keeping freed small blocks apart for reuse costs, once the lists come and go, more than
// filling a list itself, so the program has freed blocks merged at once instead. A list's
// blocks of megabytes are mapped on their own, so that they go back to the system when the
// list goes. Called once, early in main; where the library has no such setting it does
// nothing.
void PrepareHeapForLists();

} // namespace window_services
