#pragma once

#include "form_slot.h"
#include "frm_about.h"
#include "frm_edit.h"

#include <optional>

class FrmMain;

namespace window_services {
class EndRequests;
}

// The program's windows, each created when first referred to. FrmLoad, the start-up form
// that is never shown, is the start-up sequence below (forms.cpp); the program's end and the
// recovery of what was typed are in program_end.cpp.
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
    // The program is made to end (a signal, the desktop's logout, the display gone): what is
    // typed in the edit window is stored without asking anything, as a new entry where its
    // entry was changed or removed elsewhere, and where the file takes nothing it is kept in
    // the recovery file beside the entry file. What happened goes to the standard error.
    void StoreBeforeEnd();
    // Asked to end by a signal, the program stores what is typed and ends; at the desktop's
    // logout it stores it and leaves the ending to the session. Ending by any other road
    // (the event loop left, exit() called by the platform when the display is gone) stores
    // it too.
    void EndWhenAsked(window_services::EndRequests& requests);
    // Offers to add the entries kept in the recovery file when the program last ended; at
    // start-up, once the main window shows.
    void OfferRecoveredEntries();
    // An end was asked for (a signal): a box open at start-up closes as Cancel, and the
    // program ends once start-up is through rather than go on.
    bool EndRequested() const { return m_endRequested; }
    // Names each copy of the entry file that a sync client left beside it and offers to
    // import its entries; at start-up, once the main window shows.
    void OfferConflictCopies();

    window_services::FormSlot<FrmAbout> frmAbout;
    window_services::FormSlot<FrmEdit> frmEdit;
    window_services::FormSlot<FrmMain> frmMain;

private:
    void OfferRecoveredFrom(FrmMain& main, const QString& recovery);

    // The last entry this program kept in a recovery file, or said was lost: ending is seen
    // by more than one road (the signal, then the event loop left), and each must not keep
    // it, or say so, once more.
    std::optional<store::KeptEntry> m_settledAtEnd;
    bool m_endRequested = false;
};
