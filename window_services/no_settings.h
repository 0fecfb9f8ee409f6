#pragma once

namespace window_services {

// The program keeps no settings, but some of Qt's own dialogs keep theirs: the file dialog
// writes its folder history and layout to QSettings when it is destroyed, whether it was
// accepted or not, and nothing turns that off. This points every user-scope settings file
// where no file can ever be made, so such writes fail quietly and leave nothing of the
// user's changed. Call it once, before any window is made.
void KeepNoSettings();

} // namespace window_services
