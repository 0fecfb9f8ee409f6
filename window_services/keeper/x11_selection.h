#pragma once

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

// The two questions the program and its clipboard keeper ask the X server about selections.
namespace x11_selection {

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window that owns `selection`, XCB_NONE when nobody does.
inline xcb_window_t Owner(xcb_connection_t* connection, xcb_atom_t selection)
{
    const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(connection, selection);
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, cookie, nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_NONE);
    std::free(reply);
    return owner;
}

// Whether `window` was made by this connection: the server gives every client a range of
// ids of its own.
inline bool MadeHere(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) ==
                                     (setup->resource_id_base & ~setup->resource_id_mask);
}

} // namespace x11_selection
