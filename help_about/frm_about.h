#pragma once

#include "form.h"
#include "form_slot.h"

#include <memory>

namespace Ui {
class FrmAbout;
}

// The About window: modeless, beside whichever window opened it. Below the fixed labels it
// shows the full path of the entry file in use, so a person who started the program in two
// ways can tell which collection is open.
class FrmAbout : public window_services::Form {
    Q_OBJECT

public:
    explicit FrmAbout(QWidget* parent = nullptr);
    ~FrmAbout() override;

protected:
    bool Form_KeyUp(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::FrmAbout> ui;
};

namespace help_about {
// F1 in every window, on release and whatever Shift, Ctrl or Alt say, opens the help; no other
// key is handled. Answers whether the key was F1.
bool HelpKeyUp(const QKeyEvent* event);
// Shows the About window, or brings the one that is open forward.
void ShowAbout(window_services::FormSlot<FrmAbout>& about);
} // namespace help_about
