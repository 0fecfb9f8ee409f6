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
#include <QTextDocumentFragment>
#include <QtTest>

using namespace edit_test;

namespace {

const Entries kEntries{{"Alpha", "line one\nline two"}, {"Beta", "b text"}};

void setClipboard(const QString& text)
{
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
    if (way == "keys") {
        const Qt::Key key = command == ui.cut    ? Qt::Key_X
                            : command == ui.copy ? Qt::Key_C
                                                 : Qt::Key_V;
        QTest::keyClick(field, key, Qt::ControlModifier);
        return;
    }
    if (way == "mouse") {
        QTest::mouseClick(ui.menubar, Qt::LeftButton, {},
                          ui.menubar->actionGeometry(ui.edit->menuAction()).center());
    } else if (way == "Alt+E") {
        QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
    } else if (way == "F10") {
        QTest::keyClick(field, Qt::Key_F10);
    } else {
        QFAIL(qPrintable("unknown way " + way));
    }
    QTRY_COMPARE(QApplication::activePopupWidget(), ui.edit);
    if (way == "mouse") {
        QTest::mouseClick(ui.edit, Qt::LeftButton, {}, ui.edit->actionGeometry(command).center());
        return;
    }
    for (int step = 0; step < 4 && ui.edit->activeAction() != command; ++step) {
        QTest::keyClick(ui.edit, Qt::Key_Down);
    }
    QCOMPARE(ui.edit->activeAction(), command);
    QTest::keyClick(ui.edit, Qt::Key_Return);
}

} // namespace

class TestEditClipboard : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void clipboardCommands_data();
    void clipboardCommands();
    void menuActsOnSelectionAsOpened_data();
    void menuActsOnSelectionAsOpened();
    void pasteIntoNameThenSaveStoresIt();
    void editReachesQuickCopy_data();
    void editReachesQuickCopy();
};

void TestEditClipboard::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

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

    QWidget* target = ui.List1;
    if (field == "Name") {
        target = ui.Text1;
        ui.Text1->setSelection(from, length);
    } else if (field == "Text") {
        target = ui.Text2;
        QTextCursor cursor(ui.Text2->document());
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        ui.Text2->setTextCursor(cursor);
    }
    target->setFocus();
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

    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(target->hasFocus());
    if (field == "Text") {
        QCOMPARE(ui.Text2->toPlainText(), shown);
        QCOMPARE(edit.Textt2.text(), shown);
        QCOMPARE(ui.Text1->text(), "Alpha");
    } else {
        QCOMPARE(ui.Text1->text(), shown);
        QCOMPARE(edit.Textt1.text(), shown);
        QCOMPARE(ui.Text2->toPlainText(), "line one\nline two");
    }
}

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
        QTest::keyClick(ui.Text2, Qt::Key_End, Qt::ControlModifier);
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(ui.Text2, Qt::Key_Left, Qt::ShiftModifier);
        }
        selected = ui.Text2->textCursor().selection().toPlainText();
    }
    QCOMPARE(selected, field == "Name" ? "rüße" : " ✓\n日本語");
    setClipboard(command == "paste" ? "Ωmega ✓" : "sentinel");

    QAction* action = command == "cut" ? ui.cut : command == "copy" ? ui.copy : ui.paste;
    chooseFromEditMenu(edit, target, action, way);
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
    QVERIFY(session.edit());
    session.edit()->ui->Text2->moveCursor(QTextCursor::End);
    QTest::keyClick(session.edit()->ui->Text2, Qt::Key_Return);
    QTest::keyClicks(session.edit()->ui->Text2, "line three");
    session.run(steps);

    FrmMain* main = session.main();
    QVERIFY(main && main->isVisible());
    setClipboard("old");
    doubleClickLine(*main->ui->List1, line);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
    doubleClickLine(*main->ui->List1, 0);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), "line one\nline two\nline three");
}

QTEST_MAIN(TestEditClipboard)
#include "tst_edit_clipboard.moc"
