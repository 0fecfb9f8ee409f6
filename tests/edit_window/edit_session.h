#pragma once

#include "entry_fixture.h"
#include "forms.h"
#include "list_lines.h"
#include "message_box.h"

#include <QClipboard>
#include <QList>
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class FrmMain;

namespace edit_test {

using Entries = std::vector<fixture::Entry>;

// The program's windows on a fresh entry file in a folder of its own, the edit window opened
// from the main window's menu just as the user opens it.
class EditSession {
public:
    EditSession();
    ~EditSession();
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // Writes the entry file, starts the windows and opens the edit window; false when that
    // did not work, with the reason in the test log.
    [[nodiscard]] bool open(const Entries& entries);
    // The same on the entry file as it is, made by the test in `file` beforehand.
    [[nodiscard]] bool start();

    // Acts on the edit window as the user does, one step a line:
    //   "select N"    clicks line N of the list
    //   "name TEXT"   types TEXT at the end of Name; "text TEXT" likewise in Text
    //   "new", "save", "remove", "ok"   click that button
    //   "close box"   closes the window as its close box does
    void run(const QStringList& steps);

    FrmEdit* edit() const { return forms->frmEdit.loaded(); }
    FrmMain* main() const { return forms->frmMain.loaded(); }

    QString file;
    std::unique_ptr<Forms> forms;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

using listing::clickLine;
using listing::doubleClickLine;
using listing::lines;

// Types each character as its own key press, as a keyboard that has the character sends it;
// QTest::keyClicks takes Latin-1 letters only.
void typeKeys(QWidget* widget, const QString& text);
QStringList titlesOf(const Entries& entries);
// A text's UTF-8 bytes in hex, so that a difference shows even in characters one cannot see.
QString hexOf(const QString& text);
// What the clipboard holds as plain text, read without any decoding of Qt's own.
QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

// A press, release, click or move of the mouse at `at` in `widget`, through its window.
void mouseOn(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, QPoint at,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Opens the field's context menu as the user does, by the Menu key ("Menu key") or the right
// button ("right button"), and clicks its item `item` ("Copy", "Undo"...); false if the menu
// or the item did not show, with the reason in the test log.
[[nodiscard]] bool chooseFromContextMenu(QWidget* field, const QString& how, const QString& item);
// Drops `data` at `at` in `target`, as the window system delivers a drop.
void dropOn(QWidget* target, QPoint at, const QMimeData& data);
// Presses the left button at `from` in `source` (on a selection) and moves it until the field
// begins a drag; what the drag carries, or none if no drag began. This platform's drags end
// at once, so the caller drops it where the hand would.
std::unique_ptr<QMimeData> dragFrom(QWidget* source, QPoint from);
// Each box asked for as "caption|prompt|button set", for comparing with literals.
QStringList boxes(const QList<window_services::MessageRequest>& asked);

// Entries the command tests start from, and Remove's question as boxes() gives it.
inline const fixture::Entry kAlpha{"Alpha", "a text"};
inline const fixture::Entry kBeta{"Beta", "b text"};
inline const fixture::Entry kGamma{"Gamma", "g text"};
inline const QString kConfirm = "Confirmation|Are you sure?|1";

} // namespace edit_test
