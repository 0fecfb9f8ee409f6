#pragma once

namespace window_services {

// Makes the application's style the platform's own style with one change: the picture on a
// menu bar's extension button, which the style makes with every menu bar, is read only when
// the button is drawn. The button shows only when the bar is too narrow for its menus, which
// this program's bars never are; reading that picture loads every image-format plugin Qt
// has, since the style names it by file, and that was a good part of a start's work.
//
// Call it once the application exists and before the first window is made.
void UseProgramStyle();

} // namespace window_services
