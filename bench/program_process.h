#pragma once

#include "heap.h"

#include <QtGlobal>

namespace bench {

// What a benchmark that runs the program's windows in its own process does first: the heap
// set up as the program sets it, and Qt's offscreen platform unless another one is asked for.
// Call it before the QApplication is made.
inline void prepareProgramProcess()
{
    window_services::PrepareHeapForLists();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace bench
