#pragma once

namespace window_services {

// Has every one-line field of the program (QLineEdit) tell a screen reader its text in one
// run of attributes from the first character to the last. Qt 6.4 tells it a run of no
// characters at every offset, and Orca, joining those runs, reads the field without its last
// character: "Alph" for "Alpha", in the Name field, the file dialogs and everywhere else. The
// rest is told as Qt tells it. Installed once; later calls do nothing.
void DescribeLineFieldsWhole();

} // namespace window_services
