#pragma once

class QWidget;

namespace window_services {

// Gives a window of a fixed size a frame that offers only what such a window can do: a
// caption to move it by, the program's icon and a close box.
//
// Under X11 the window manager draws the frame from the window's hints, and this does nothing.
// Under Wayland a compositor that offers to draw frames (KDE's, the wlroots ones: the
// xdg-decoration protocol) draws them for every window of the program, Qt leaving it to them, and
// this does nothing there either, so that all the program's windows have the desktop's frame.
// Other compositors (GNOME's, weston) leave the frame to the program, and the frame Qt draws
// there always has minimize and maximize buttons and sizing edges, whatever the window's
// hints. A maximize then configures the window to the screen's size; a window that cannot
// take that size breaks the protocol, and the compositor ends the program's connection. The
// window therefore goes without Qt's frame there and draws this one itself, and since its
// size hints then match its real size, the compositor knows it as a window that cannot be
// sized.
//
// Call it before the window is first shown.
void DrawOwnFixedFrameWhereNeeded(QWidget& window);

// Whether windows of this program draw their fixed frames themselves: under Wayland, where
// the compositor does not offer to draw frames. The compositor is asked once, on first use.
bool DrawsOwnFixedFrames();

} // namespace window_services
