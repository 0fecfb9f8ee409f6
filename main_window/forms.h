#pragma once

#include "form_slot.h"
#include "frm_about.h"
#include "frm_edit.h"

class FrmMain;

namespace window_services {
class EndRequests;
}

// The program's windows, each created when first referred to. FrmLoad, the start-up form
// that is never shown, is the start-up sequence below.
class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Start-up: the edit window hidden, then the main window shown. False when the entry
    // file cannot serve; the user has been told why and the program should end.
    bool FrmLoad_Load();

    // The edit window's close handler: the main window comes back with a newly opened record
    // set and a fresh list. False when the list cannot be read for now and the edit window
    // should stay open.
    bool ReturnToMain();
    // The program is asked to end (a signal, the desktop's logout): what is typed in the edit
    // window is stored as closing it would store it, without asking anything.
    void StoreBeforeEnd();
    // Asked to end by a signal, the program stores what is typed and ends; at the desktop's
    // logout it stores it and leaves the ending to the session.
    void EndWhenAsked(window_services::EndRequests& requests);

    window_services::FormSlot<FrmAbout> frmAbout;
    window_services::FormSlot<FrmEdit> frmEdit;
    window_services::FormSlot<FrmMain> frmMain;
};
