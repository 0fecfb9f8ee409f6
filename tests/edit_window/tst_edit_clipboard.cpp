// Cut, Copy and Paste in the edit window's fields, and an edit's way to the main window's
// quick copy.

#include "edit_session.h"
#include "frm_main.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace edit_test;

namespace {

// Entries for the command tests. In the text of "Alpha" a line break counts one position, so "one"
// is 5-8, the break 8 and the second "line" 9-13; the rows of clipboardCommands_data rely on these
// numbers.
const Entries kEntries{{"Alpha", "line one\nline two"}, {"Beta", "b text"}};

// Gives the clipboard a known content before a command runs. A null string stands for an empty
// clipboard, while an empty but non-null string would still be set as text.
void setClipboard(const QString& text)
{
    // isNull, not isEmpty: a row asks for the empty clipboard with QString(), and that null value
    // reaches this point through the data table.
    if (text.isNull()) {
        QGuiApplication::clipboard()->clear();
    } else {
        QGuiApplication::clipboard()->setText(text);
    }
}

const Entries kWorld{{"Alpha", "a text"}, {"Grüße 日本 ✓", "Zeile eins\nπ = 3 ✓\n日本語"}};

// Opens the Edit menu as the user does and chooses the command in it: "mouse" clicks the menu
// bar and then the item, "Alt+E" and "F10" open the menu by key and go down to the item with
// the arrow keys, then Enter; "keys" presses the command's Ctrl shortcut in the field.
void chooseFromEditMenu(FrmEdit& edit, QWidget* field, QAction* command, const QString& way)
{
    Ui::FrmEdit& ui = *edit.ui;
    // The shortcut goes to the field itself and no menu opens, so the steps below do not apply. A
    // command other than cut or copy counts as paste.
    if (way == "keys") {
        const Qt::Key key = command == ui.cut    ? Qt::Key_X
                            : command == ui.copy ? Qt::Key_C
                                                 : Qt::Key_V;
        QTest::keyClick(field, key, Qt::ControlModifier);
        return;
    }
    if (way == "mouse") {
        // The menu bar knows the place of a title only by its menu's action, hence menuAction();
        // the centre is in the bar's own coordinates, as mouseClick expects them.
        QTest::mouseClick(ui.menubar, Qt::LeftButton, {},
                          ui.menubar->actionGeometry(ui.edit->menuAction()).center());
    } else if (way == "Alt+E") {
        QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
    } else if (way == "F10") {
        QTest::keyClick(field, Qt::Key_F10);
    } else {
        // QFAIL, like the comparing macros below, returns from this helper only. A caller that has
        // more to do must ask QTest::currentTestFailed() before it goes on.
        QFAIL(qPrintable("unknown way " + way));
    }
    // Waits until the Edit menu is the open popup; a click or an arrow key sent earlier would not
    // reach the menu.
    QTRY_COMPARE(QApplication::activePopupWidget(), ui.edit);
    if (way == "mouse") {
        QTest::mouseClick(ui.edit, Qt::LeftButton, {}, ui.edit->actionGeometry(command).center());
        return;
    }
    // The active item is checked before each press, since a menu opened by key may already stand
    // on the wanted item. Four presses are the limit, so an item that cannot be reached ends in
    // the failed comparison below and not in an endless loop.
    for (int step = 0; step < 4 && ui.edit->activeAction() != command; ++step) {
        QTest::keyClick(ui.edit, Qt::Key_Down);
    }
    // Return runs whatever item is active, so the right one must be confirmed first; otherwise
    // another command could change the field or the clipboard.
    QCOMPARE(ui.edit->activeAction(), command);
    QTest::keyClick(ui.edit, Qt::Key_Return);
}

// A letter from another program: CR LF, a no-break space, and the breaks the Text field shows
// alike as a new line (U+2028, U+2029, U+FDD0). Its Text field positions, a break counting
// one: "Dear\u00A0" 0-5, "Sir," 5-9, "the" 10-13, U+2028 13, "list" 14-18, "is" 19-21,
// "here." 22-27, "Regards" 28-35.
const QString kLetterName = QStringView(u"Re:\u00A0Letter").toString();
// Indexes into this string run ahead of the field positions above, because CR LF is two characters
// here and one position there. After the first break the string index is the position plus one:
// "the" is at position 10 and index 11. After the second break it is plus two: "Regards" is at 28
// and 30. The expected values below convert by hand in this way.
const QString kLetter =
    QStringView(u"Dear\u00A0Sir,\r\nthe\u2028list\u2029is\uFDD0here.\r\nRegards").toString();

// Selects the positions from `from` up to but not including `to`, with the caret left at `to`.
// Equal values only place the caret, as textTakesCharactersAsTheyCame does with 9 and 9.
void selectInText(QPlainTextEdit& field, int from, int to)
{
    // This cursor is separate from the field's own, so nothing shows in the field until
    // setTextCursor hands it over.
    QTextCursor cursor(field.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
}

// Where the caret would stand in the Text field before `position`, as a point in its viewport.
QPoint pointInText(QPlainTextEdit& field, int position)
{
    // A cursor of its own leaves the field's caret and selection alone. dragKeepsCharacters needs
    // that, as it asks for points while the selection to be dragged stands.
    QTextCursor cursor(field.document());
    cursor.setPosition(position);
    return field.cursorRect(cursor).center();
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds. A test builds its own
// EditSession as a local object, so no row sees the entry file or the windows of another, and a
// macro that returns early still closes the session.
class TestEditClipboard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this by its name after each test row, when the row's local session is already
    // destroyed.
    void cleanup();

    void clipboardCommands_data();
    void clipboardCommands();
    void menuActsOnSelectionAsOpened_data();
    void menuActsOnSelectionAsOpened();
    void pasteIntoNameThenSaveStoresIt();
    void textLeavesWithStoredCharacters_data();
    void textLeavesWithStoredCharacters();
    void textTakesCharactersAsTheyCame_data();
    void textTakesCharactersAsTheyCame();
    void dragKeepsCharacters_data();
    void dragKeepsCharacters();
    void fieldsTakeBytesAsTheyCame_data();
    void fieldsTakeBytesAsTheyCame();
    void editReachesQuickCopy_data();
    void editReachesQuickCopy();
};

// Waits for windows whose deletion is still pending. A menu or window left over could otherwise
// take the focus or the popup place in the next row.
void TestEditClipboard::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

// The rows fix the edge cases. Cut or Copy with nothing selected empties the clipboard: "old"
// becomes "". Paste from an empty clipboard still removes the selection: "Alpha" with 1-4 selected
// becomes "Aa". With the list focused, neither the fields nor the clipboard change.
void TestEditClipboard::clipboardCommands_data()
{
    QTest::addColumn<QString>("field"); // Name, Text, or List for a command that must do nothing
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length"); // 0: the caret at `from`, nothing selected
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("keys");     // Ctrl+X, C or V, else the Edit menu's item
    QTest::addColumn<QString>("shown"); // the field afterwards (Name for List)
    QTest::addColumn<QString>("clipboardAfter");

    // clang-format off
    QTest::newRow("copy, nothing selected, menu")
        << "Name" << 2 << 0 << "old" << "copy" << false << "Alpha" << "";
    QTest::newRow("cut, nothing selected, keys")
        << "Name" << 2 << 0 << "old" << "cut" << true << "Alpha" << "";
    QTest::newRow("cut, nothing selected in Text, menu")
        << "Text" << 3 << 0 << "old" << "cut" << false << "line one\nline two" << "";
    QTest::newRow("cut a selection, keys")
        << "Name" << 0 << 2 << "old" << "cut" << true << "pha" << "Al";
    // Eight characters from 5 are "one", the break and "line". What stays is "line " and " two",
    // which is why the expected text has two blanks.
    QTest::newRow("cut across a line break, menu")
        << "Text" << 5 << 8 << "old" << "cut" << false << "line  two" << "one\nline";
    QTest::newRow("copy several lines, keys")
        << "Text" << 5 << 12 << "old" << "copy" << true << "line one\nline two" << "one\nline two";
    QTest::newRow("paste at the caret, menu")
        << "Name" << 2 << 0 << "XY" << "paste" << false << "AlXYpha" << "XY";
    QTest::newRow("paste lines at the caret, keys")
        << "Text" << 4 << 0 << "\nmid" << "paste" << true << "line\nmid one\nline two" << "\nmid";
    QTest::newRow("paste over a selection, keys")
        << "Name" << 1 << 3 << "Z" << "paste" << true << "AZa" << "Z";
    QTest::newRow("paste with an empty clipboard, keys")
        << "Name" << 1 << 3 << QString() << "paste" << true << "Aa" << "";
    QTest::newRow("paste with an empty clipboard in Text, menu")
        << "Text" << 0 << 5 << QString() << "paste" << false << "one\nline two" << "";
    QTest::newRow("paste with the list focused, keys")
        << "List" << 0 << 0 << "XY" << "paste" << true << "Alpha" << "XY";
    QTest::newRow("copy with the list focused, keys")
        << "List" << 0 << 0 << "old" << "copy" << true << "Alpha" << "old";
    QTest::newRow("cut with the list focused, menu")
        << "List" << 0 << 0 << "old" << "cut" << false << "Alpha" << "old";
    // clang-format on
}

// Sets up the selection, the focus and the clipboard, runs one command, then checks the clipboard,
// the focus, the field shown, its stored counterpart and the field that was not addressed.
void TestEditClipboard::clipboardCommands()
{
    QFETCH(QString, field);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QString, command);
    QFETCH(bool, keys);
    QFETCH(QString, shown);
    QFETCH(QString, clipboardAfter);

    EditSession session;
    QVERIFY(session.open(kEntries));
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    session.run({"select 0"});

    // For a "List" row the target stays the list and no selection is made; the checks at the end
    // then look at Name and Text to see that both kept their content.
    QWidget* target = ui.List1;
    if (field == "Name") {
        target = ui.Text1;
        ui.Text1->setSelection(from, length);
    } else if (field == "Text") {
        target = ui.Text2;
        // A text cursor has no call that takes start and length, so the anchor is set first and
        // the caret is moved with KeepAnchor. With length 0 both stand at `from` and nothing is
        // selected.
        QTextCursor cursor(ui.Text2->document());
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        ui.Text2->setTextCursor(cursor);
    }
    target->setFocus();
    // The commands depend on which widget has the focus, and focus may arrive only with later
    // events, so the test waits for it.
    QTRY_VERIFY(target->hasFocus());
    setClipboard(clipboard);

    if (keys) {
        const Qt::Key key = command == "cut"    ? Qt::Key_X
                            : command == "copy" ? Qt::Key_C
                                                : Qt::Key_V;
        QTest::keyClick(target, key, Qt::ControlModifier);
    } else {
        (command == "cut" ? ui.cut : command == "copy" ? ui.copy : ui.paste)->trigger();
    }

    // Where the command should leave the clipboard alone this holds at once, so those rows rest on
    // the field checks below.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(target->hasFocus());
    if (field == "Text") {
        // The widget and the form's Textt2 are compared separately, so that an edit which shows on
        // the screen but does not reach the form's value fails. The other field must be untouched.
        QCOMPARE(ui.Text2->toPlainText(), shown);
        QCOMPARE(edit.Textt2.text(), shown);
        QCOMPARE(ui.Text1->text(), "Alpha");
    } else {
        QCOMPARE(ui.Text1->text(), shown);
        QCOMPARE(edit.Textt1.text(), shown);
        QCOMPARE(ui.Text2->toPlainText(), "line one\nline two");
    }
}

// Crosses six outcomes with four ways of giving the command, 24 rows in all. A way must not matter
// to the result, so the expected values do not depend on it.
void TestEditClipboard::menuActsOnSelectionAsOpened_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("clipboardAfter");

    // Name's selection "rüße" is made forwards, Text's " ✓", line break, "日本語" backwards.
    struct Outcome {
        const char* field;
        const char* command;
        QString shown;
        QString clipboard;
    };
    const QList<Outcome> outcomes{
        {"Name", "cut", "G 日本 ✓", "rüße"},
        {"Name", "copy", "Grüße 日本 ✓", "rüße"},
        {"Name", "paste", "GΩmega ✓ 日本 ✓", "Ωmega ✓"},
        {"Text", "cut", "Zeile eins\nπ = 3", " ✓\n日本語"},
        {"Text", "copy", "Zeile eins\nπ = 3 ✓\n日本語", " ✓\n日本語"},
        {"Text", "paste", "Zeile eins\nπ = 3Ωmega ✓", "Ωmega ✓"},
    };
    for (const char* way : {"mouse", "Alt+E", "F10", "keys"}) {
        for (const Outcome& outcome : outcomes) {
            QTest::addRow("%s, %s, %s", outcome.field, outcome.command, way)
                << outcome.field << way << outcome.command << outcome.shown << outcome.clipboard;
        }
    }
}

// Opening a menu takes the focus away from the field; the test checks that the command still acts
// on the selection made before, and that the focus comes back.
void TestEditClipboard::menuActsOnSelectionAsOpened()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(QString, clipboardAfter);

    EditSession session;
    QVERIFY(session.open(kWorld));
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    session.run({"select 1"});
    QTRY_VERIFY(ui.Text1->hasFocus());

    QWidget* target = ui.Text1;
    QString selected;
    if (field == "Name") {
        // Home and one step right put the caret after "G"; four steps with Shift then take "rüße",
        // positions 1 to 5.
        QTest::keyClick(ui.Text1, Qt::Key_Home);
        QTest::keyClick(ui.Text1, Qt::Key_Right);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(ui.Text1, Qt::Key_Right, Qt::ShiftModifier);
        }
        selected = ui.Text1->selectedText();
    } else {
        target = ui.Text2;
        QTest::keyClick(ui.Text1, Qt::Key_Tab);
        QTRY_VERIFY(ui.Text2->hasFocus());
        // From the end of the text six steps back cover the three characters of the last line, the
        // break, "✓" and the blank before it. The caret ends before the anchor, which makes this
        // the backward selection.
        QTest::keyClick(ui.Text2, Qt::Key_End, Qt::ControlModifier);
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(ui.Text2, Qt::Key_Left, Qt::ShiftModifier);
        }
        // toPlainText() of the selection gives line breaks as \n; the cursor's selectedText()
        // would give U+2029 and not match the literal.
        selected = ui.Text2->textCursor().selection().toPlainText();
    }
    QCOMPARE(selected, field == "Name" ? "rüße" : " ✓\n日本語");
    // Cut and Copy start from "sentinel", which is in no entry, so the expected clipboard can only
    // come from the command.
    setClipboard(command == "paste" ? "Ωmega ✓" : "sentinel");

    QAction* action = command == "cut" ? ui.cut : command == "copy" ? ui.copy : ui.paste;
    chooseFromEditMenu(edit, target, action, way);
    // A failure in the helper returns only from the helper; without this check the test would go
    // on and report misleading follow-up failures.
    if (QTest::currentTestFailed()) {
        return;
    }

    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QTRY_VERIFY(target->hasFocus());
    if (field == "Name") {
        QCOMPARE(ui.Text1->text(), shown);
        QCOMPARE(edit.Textt1.text(), shown);
        // Copy leaves the selection as it was, so the next command finds it too.
        QCOMPARE(ui.Text1->selectedText(), command == "copy" ? selected : QString());
    } else {
        QCOMPARE(ui.Text2->toPlainText(), shown);
        QCOMPARE(edit.Textt2.text(), shown);
        QCOMPARE(ui.Text2->textCursor().selection().toPlainText(),
                 command == "copy" ? selected : QString());
    }
}

// Replaces the whole name by a paste and saves. The list line and the file must both have the new
// name, with the entry's text and the entry before it unchanged.
void TestEditClipboard::pasteIntoNameThenSaveStoresIt()
{
    EditSession session;
    QVERIFY(session.open(kEntries));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 1"});
    ui.Text1->selectAll();
    setClipboard("Greeting");
    QTest::keyClick(ui.Text1, Qt::Key_V, Qt::ControlModifier);
    session.run({"save"});

    QCOMPARE(lines(*ui.List1), (QStringList{"Alpha", "Greeting"}));
    QCOMPARE(fixture::readEntries(session.file), (Entries{kEntries[0], {"Greeting", "b text"}}));
}

void TestEditClipboard::textLeavesWithStoredCharacters_data()
{
    QTest::addColumn<QString>("way"); // "Menu key" or "right button" to the context menu, or keys
    QTest::addColumn<QString>("command");

    for (const char* way : {"Menu key", "right button"}) {
        for (const char* command : {"Copy", "Cut"}) {
            QTest::addRow("%s, %s", command, way) << way << command;
        }
    }
    QTest::newRow("Copy, Ctrl+Insert") << "Ctrl+Ins"
                                       << "Copy";
    QTest::newRow("Cut, Shift+Delete") << "Shift+Del"
                                       << "Cut";
}

// Takes text out of the field by ways other than the Edit menu and compares in hex, since a
// no-break space turned into a blank, or one kind of break into another, would look the same in a
// log.
void TestEditClipboard::textLeavesWithStoredCharacters()
{
    QFETCH(QString, way);
    QFETCH(QString, command);

    EditSession session;
    QVERIFY(session.open({{kLetterName, kLetter}, kBeta}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    ui.Text2->setFocus();
    QTRY_VERIFY(ui.Text2->hasFocus());
    // Selects from "Sir," up to and including "here.", so the selection holds CR LF and all three
    // special breaks.
    selectInText(*ui.Text2, 5, 27);
    QGuiApplication::clipboard()->setText("old");

    // The two context menu ways end in "button" or "key"; "Ctrl+Ins" and "Shift+Del" do not and
    // are sent as key sequences.
    if (way.endsWith("button") || way.endsWith("key")) {
        QVERIFY(chooseFromContextMenu(ui.Text2, way, command));
    } else {
        QTest::keySequence(ui.Text2, QKeySequence(way));
    }

    // Positions 5 to 27 are 22 in the field but 23 characters in the string, as the CR LF inside
    // counts two there.
    const QString moved = kLetter.mid(5, 23);
    QTRY_COMPARE(hexOf(clipboardText()), hexOf(moved));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("text/plain"), moved.toUtf8());
    // On platforms with a mouse selection, Copy leaves the text selected and therefore offered
    // there, while after Cut nothing is selected and nothing may be offered.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QCOMPARE(hexOf(clipboardText(QClipboard::Selection)),
                 hexOf(command == "Copy" ? moved : QString()));
    }
    session.run({"select 1"});
    // Going to another line has put the edit in the file. After Cut, the first 5 characters remain
    // and index 28 on, which begins with the CR LF before "Regards".
    QCOMPARE(hexOf(fixture::readEntries(session.file).at(0).second),
             hexOf(command == "Copy" ? kLetter : kLetter.left(5) + kLetter.mid(28)));
}

void TestEditClipboard::textTakesCharactersAsTheyCame_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("Paste, Menu key") << "Menu key";
    QTest::newRow("Paste, right button") << "right button";
    QTest::newRow("Shift+Insert") << "Shift+Ins";
    QTest::newRow("middle button") << "middle button";
    QTest::newRow("dropped from another program") << "drop";
}

void TestEditClipboard::textTakesCharactersAsTheyCame()
{
    QFETCH(QString, way);

    if (way == "middle button" && !QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection for the middle button to paste");
    }
    // Holds each kind of break, among them a lone \n and, at its very end, a lone \r. The letter
    // goes on with \r\n right after it, so the test also catches a \r that is merged with the
    // break that follows.
    const QString inserted = QStringView(u"\u00A0P\r\nQ\u2029R\uFDD0S\u2028T\nU\r").toString();
    EditSession session;
    QVERIFY(session.open({{kLetterName, kLetter}, kBeta}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    ui.Text2->setFocus();
    QTRY_VERIFY(ui.Text2->hasFocus());
    // At the end of the first line, where a click or a drop far right of it lands too.
    selectInText(*ui.Text2, 9, 9);
    // Its height is that of the first line and its x is near the right edge, beyond the text, so a
    // click or drop there resolves to the line's end at position 9.
    const QPoint endOfFirstLine(ui.Text2->viewport()->width() - 12, pointInText(*ui.Text2, 0).y());

    if (way == "drop") {
        QMimeData data;
        data.setText(inserted);
        dropOn(ui.Text2->viewport(), endOfFirstLine, data);
    } else if (way == "middle button") {
        // The middle button pastes from the mouse selection, not from the clipboard, so the text
        // is put there.
        QGuiApplication::clipboard()->setText(inserted, QClipboard::Selection);
        mouseOn(QTest::MouseClick, ui.Text2->viewport(), Qt::MiddleButton, endOfFirstLine);
    } else {
        QGuiApplication::clipboard()->setText(inserted);
        if (way.startsWith("Shift")) {
            QTest::keySequence(ui.Text2, QKeySequence(way));
        } else {
            QVERIFY(chooseFromContextMenu(ui.Text2, way, "Paste"));
        }
    }

    // Up to position 9 no break has occurred, so field position and string index still agree and 9
    // can be used for both.
    const QString expected = kLetter.left(9) + inserted + kLetter.mid(9);
    QTRY_COMPARE(hexOf(session.edit()->Textt2.text()), hexOf(expected));
    session.run({"select 1"});
    QCOMPARE(hexOf(fixture::readEntries(session.file).at(0).second), hexOf(expected));
}

// Positions 10 to 22 are "the" up to and including U+FDD0, index 11 with length 12 in the string.
// In the second row 3 to 11 crosses the first line break, which becomes a blank in the one-line
// Name field.
void TestEditClipboard::dragKeepsCharacters_data()
{
    QTest::addColumn<int>("start"); // the selection dragged, as positions in Text
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("to"); // the drop lands at the end of this field
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // This platform's drags end at once, before the drop, so each drop here copies.
    // clang-format off
    QTest::newRow("within Text")
        << 10 << 22 << "Text" << kLetterName << kLetter + kLetter.mid(11, 12);
    QTest::newRow("out of Text into Name")
        << 3 << 11 << "Name"
        << kLetterName + QStringView(u"r\u00A0Sir, t").toString() << kLetter;
    // clang-format on
}

void TestEditClipboard::dragKeepsCharacters()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, to);
    QFETCH(QString, name);
    QFETCH(QString, text);

    EditSession session;
    QVERIFY(session.open({{kLetterName, kLetter}, kBeta}));
    // Read before anything is edited, as the reference for the check that an undone drop leaves
    // the file as it was.
    const QByteArray file = fixture::fileBytes(session.file);
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    session.run({"select 0"});

    ui.Text2->setFocus();
    QTRY_VERIFY(ui.Text2->hasFocus());
    selectInText(*ui.Text2, start, end);
    // The press must land inside the selection to start a drag rather than a new selection, hence
    // one character past its start and two pixels further right.
    const std::unique_ptr<QMimeData> dragged =
        dragFrom(ui.Text2->viewport(), pointInText(*ui.Text2, start + 1) + QPoint(2, 0));
    QVERIFY(dragged);
    if (to == "Text") {
        // characterCount() includes the final paragraph end, so the last position a cursor can
        // take is one less: 35 for this letter, after "Regards".
        const int last = ui.Text2->document()->characterCount() - 1;
        dropOn(ui.Text2->viewport(), pointInText(*ui.Text2, last) + QPoint(30, 0), *dragged);
    } else {
        dropOn(ui.Text1, QPoint(ui.Text1->width() - 6, ui.Text1->height() / 2), *dragged);
    }

    QCOMPARE(hexOf(edit.Textt2.text()), hexOf(text));
    QCOMPARE(hexOf(edit.Textt1.text()), hexOf(name));
    QCOMPARE(hexOf(ui.Text1->text()), hexOf(name));
    if (to == "Text") {
        // Undo gives the letter back as it was, redo the drop, and back at the start nothing
        // is stored.
        ui.Text2->setFocus();
        QTRY_VERIFY(ui.Text2->hasFocus());
        QTest::keySequence(ui.Text2, QKeySequence::Undo);
        QCOMPARE(hexOf(edit.Textt2.text()), hexOf(kLetter));
        QTest::keySequence(ui.Text2, QKeySequence::Redo);
        QCOMPARE(hexOf(edit.Textt2.text()), hexOf(text));
        QTest::keySequence(ui.Text2, QKeySequence::Undo);
        session.run({"select 1"});
        QVERIFY(fixture::fileBytes(session.file) == file);
        return;
    }
    // The drop into Name is not undone, so leaving the entry must store it: the longer name
    // together with the unchanged letter.
    session.run({"select 1"});
    const auto stored = fixture::readEntries(session.file);
    QCOMPARE(hexOf(stored.at(0).first), hexOf(name));
    QCOMPARE(hexOf(stored.at(0).second), hexOf(text));
}

// What another program offers comes as bytes under a format: UTF-8 that begins with U+FEFF,
// whose readers like to take it for a byte order mark and drop it, and text without a
// charset that is ISO 8859-1 rather than UTF-8. Every way into either field keeps each
// character, and the entry stores exactly those.
void TestEditClipboard::fieldsTakeBytesAsTheyCame_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("format"); // none: the program's own copy of `expected`
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const QString marked = QStringView(u"\uFEFFDear all").toString();
    // The byte literals are split after \xBF because a hex escape takes all hex digits that
    // follow, and the "Dea" of "Dear" would be read as part of it. The lone byte E9 is not valid
    // UTF-8, which tells the ISO 8859-1 offer from the UTF-8 one, as neither names a charset.
    const struct {
        const char* name;
        const char* format;
        QByteArray bytes;
        QString expected;
    } offers[] = {
        {"U+FEFF first, UTF-8", "text/plain;charset=utf-8",
         "\xEF\xBB\xBF"
         "Dear all",
         marked},
        {"U+FEFF first, no charset", "text/plain",
         "\xEF\xBB\xBF"
         "Dear all",
         marked},
        {"U+FEFF first, own copy", nullptr, {}, marked},
        {"ISO 8859-1, no charset", "text/plain", "caf\xE9", QStringLiteral("café")},
        {"UTF-8, no charset", "text/plain", "caf\xC3\xA9", QStringLiteral("café")},
    };
    for (const char* field : {"Name", "Text"}) {
        for (const char* way :
             {"Ctrl+V", "Shift+Ins", "Edit menu", "context menu", "middle button", "drop"}) {
            for (const auto& offer : offers) {
                // A null format pointer becomes a null string here, and the test reads that as its
                // own copy. Two fields, six ways and five offers make 60 rows.
                QTest::addRow("%s, %s, %s", field, way, offer.name)
                    << field << way << QString::fromLatin1(offer.format) << offer.bytes
                    << offer.expected;
            }
        }
    }
}

void TestEditClipboard::fieldsTakeBytesAsTheyCame()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    if (way == "middle button" && !QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection for the middle button to paste");
    }
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    session.run({"select 1"});
    // The two fields are of different classes, so one branch is cast to give the conditional
    // expression a common type.
    QWidget* target = field == "Name" ? static_cast<QWidget*>(ui.Text1) : ui.Text2;
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // Empties the field first, so that `expected` is its whole content afterwards and a mark at
    // the front would really stand first.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);

    // Makes a new object for each call, because ownership differs by use: the clipboard takes over
    // what setMimeData gets, while dropOn only borrows it and the unique_ptr below must free it.
    auto offer = [&] {
        auto* data = new QMimeData;
        if (format.isEmpty()) {
            data->setText(expected);
        } else {
            data->setData(format, bytes);
        }
        return data;
    };
    // Mouse and drop events for the Text field belong to its viewport, those for Name to the
    // widget itself. The field is empty, so any point inside means position 0.
    QWidget* surface = field == "Name" ? static_cast<QWidget*>(ui.Text1) : ui.Text2->viewport();
    const QPoint inside(surface->width() / 2, surface->height() / 2);
    if (way == "drop") {
        const std::unique_ptr<QMimeData> data(offer());
        dropOn(surface, inside, *data);
    } else if (way == "middle button") {
        QGuiApplication::clipboard()->setMimeData(offer(), QClipboard::Selection);
        mouseOn(QTest::MouseClick, surface, Qt::MiddleButton, inside);
    } else {
        QGuiApplication::clipboard()->setMimeData(offer());
        if (way == "Edit menu") {
            chooseFromEditMenu(edit, target, ui.paste, "mouse");
        } else if (way == "context menu") {
            QVERIFY(chooseFromContextMenu(target, "right button", "Paste"));
        } else {
            QTest::keySequence(target, QKeySequence(way));
        }
    }

    QTRY_COMPARE(hexOf(field == "Name" ? edit.Textt1.text() : edit.Textt2.text()), hexOf(expected));
    // Moving to the other entry, without Save, must bring the edit into the file; the edited entry
    // is still the second one there.
    session.run({"select 0"});
    const fixture::Entry stored = fixture::readEntries(session.file).at(1);
    QCOMPARE(hexOf(field == "Name" ? stored.first : stored.second), hexOf(expected));
}

void TestEditClipboard::editReachesQuickCopy_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("copied");

    QTest::newRow("edited entry") << QStringList{"select 1", "text , thanks", "ok"} << 1
                                  << "b text, thanks";
    QTest::newRow("new entry, saved first")
        << QStringList{"new", "name Cee", "text Dear all", "save", "ok"} << 2 << "Dear all";
    QTest::newRow("new entry, stored by OK")
        << QStringList{"new", "name Cee", "text Dear all", "ok"} << 2 << "Dear all";
}

void TestEditClipboard::editReachesQuickCopy()
{
    QFETCH(QStringList, steps);
    QFETCH(int, line);
    QFETCH(QString, copied);

    EditSession session;
    QVERIFY(session.open(kEntries));
    // A line break typed with Return travels too.
    session.run({"select 0"});
    // The form is reached through a pointer that the next lines follow, so it must be there.
    QVERIFY(session.edit());
    session.edit()->ui->Text2->moveCursor(QTextCursor::End);
    QTest::keyClick(session.edit()->ui->Text2, Qt::Key_Return);
    QTest::keyClicks(session.edit()->ui->Text2, "line three");
    // The steps begin by selecting another line or with "new", so the unsaved third line of entry
    // 0 must be kept on the way; the last check reads it back.
    session.run(steps);

    FrmMain* main = session.main();
    QVERIFY(main && main->isVisible());
    // Neither expected text is "old", so a match can only come from the double click.
    setClipboard("old");
    doubleClickLine(*main->ui->List1, line);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
    doubleClickLine(*main->ui->List1, 0);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), "line one\nline two\nline three");
}

// Supplies main() with the application object and runs the slots. The class is declared in this
// source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestEditClipboard)
#include "tst_edit_clipboard.moc"
