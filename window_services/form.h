#pragma once

#include <QMainWindow>

class QAbstractButton;
class QKeyEvent;

namespace window_services {

// A window of the program. Closing it, by the program or by its close box, runs Form_Unload
// before the close returns; unless the handler cancels, the window and its controls are then
// destroyed, so loading it again starts from its layout.
class Form : public QMainWindow {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Makes every key release inside the window reach Form_KeyUp before the control that
    // has the focus sees it.
    void setKeyPreview(bool on);
    // A button's access key clicks it at once, not after the short pressed look Qt shows
    // first: keys typed right after it then go where the click has put the focus, never into
    // the entry the click is leaving.
    void clickAtOnceOnAccessKey(const QList<QAbstractButton*>& buttons);
    // F10 opens the first menu of the menu bar, as on the desktops where the program is at
    // home; the arrow keys and Enter go on from there.
    void openMenuOnF10();

signals:
    // The window has closed for good; it will be destroyed once its handlers have returned.
    void unloaded();

protected:
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }
    // Answers whether it handled the key; a handled key goes no further.
    virtual bool Form_KeyUp(QKeyEvent* event)
    {
        Q_UNUSED(event);
        return false;
    }

    void closeEvent(QCloseEvent* event) override;

private:
    class KeyPreview;
    class AccessKeyClick;
    // A filter object of its own, so that a window's filters on its controls never see the
    // same key release a second time.
    KeyPreview* m_keyPreview = nullptr;
};

} // namespace window_services
