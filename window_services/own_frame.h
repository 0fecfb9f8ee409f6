#pragma once

class QWidget;

namespace window_services {

// Gives a window of a fixed size a frame that offers only what such a window can do: a
// caption to move it by, the program's icon and a close box.
//
// Under X11 the window manager draws the frame from the window's hints, and this does nothing.
// Under Wayland most compositors leave the frame to the program, and the frame Qt draws there
// always has minimize and maximize buttons and sizing edges, whatever the window's hints. A
// maximize then configures the window to the screen's size; a window that cannot take that
// size breaks the protocol, and the compositor ends the program's connection. The window
// therefore goes without Qt's frame there and draws this one itself, and since its size
// hints then match its real size, the compositor knows it as a window that cannot be sized.
//
// Call it before the window is first shown.
void DrawOwnFixedFrameWhereNeeded(QWidget& window);

// Whether windows of this program draw their fixed frames themselves.
bool DrawsOwnFixedFrames();

} // namespace window_services
