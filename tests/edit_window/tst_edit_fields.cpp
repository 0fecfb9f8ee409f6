// Selecting an entry, mirroring what is typed into it, and the keys the edit window takes.

#include "edit_session.h"
#include "frm_main.h"
#include "list_box.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QtTest>

using namespace edit_test;

namespace {

// Three entries with distinct names and texts, so a wrong row shows up in any compare. Beta's text
// holds a line break, which checks that Text2 shows both lines.
const Entries kThree{{"Alpha", "a text"}, {"Beta", "b line one\nb line two"}, {"Gamma", "g text"}};

} // namespace

// Each test opens its own EditSession on a file of known entries, drives the edit window by
// clicks, keys or worded steps given to session.run, then compares the fields, the list and the
// file read back. Checking the file as well as the window shows when a change is stored, not only
// that it is.
class TestEditFields : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void selectingLineShowsEntry_data();
    void selectingLineShowsEntry();
    void typedChangeStoredByNextSelection_data();
    void typedChangeStoredByNextSelection();
    void mirrorSwitch_data();
    void mirrorSwitch();
    void nameTakesAtMost64Typed_data();
    void nameTakesAtMost64Typed();
    void enterPressesOnlyFocusedButton_data();
    void enterPressesOnlyFocusedButton();
};

// Qt Test calls this after every data row. The wait keeps the event loop running, so windows still
// closing can go. One that stays open fails the row that left it instead of disturbing the next.
void TestEditFields::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditFields::selectingLineShowsEntry_data()
{
    QTest::addColumn<Entries>("start");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("first line") << kThree << 0 << "Alpha" << "a text";
    QTest::newRow("text of two lines") << kThree << 1 << "Beta" << "b line one\nb line two";
    QTest::newRow("last line") << kThree << 2 << "Gamma" << "g text";
    // With a single entry, row 0 is both the first and the last line.
    QTest::newRow("only entry") << Entries{{"Solo", "s text"}} << 0 << "Solo" << "s text";
    // clang-format on
}

void TestEditFields::selectingLineShowsEntry()
{
    QFETCH(Entries, start);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, text);

    EditSession session;
    QVERIFY(session.open(start));
    Ui::FrmEdit& ui = *session.edit()->ui;
    clickLine(*ui.List1, row);

    QCOMPARE(ui.Text1->text(), name);
    QCOMPARE(ui.Text2->toPlainText(), text);
    QCOMPARE(window_services::ListIndex(*ui.List1), row);
    // Focus may arrive only after more events are handled, so this waits for it instead of
    // comparing at once.
    QTRY_VERIFY(ui.Text1->hasFocus());
    QVERIFY(!ui.Text1->isReadOnly());
    QVERIFY(!ui.Text2->isReadOnly());
    // Selecting an entry is only a read: the file must still equal what it started with.
    QCOMPARE(fixture::readEntries(session.file), start);
}

void TestEditFields::typedChangeStoredByNextSelection_data()
{
    // A step for session.run: the word before the first space names the field, the rest is typed
    // at its end. The second space in "name  more" is therefore typed too, and "Alpha" becomes
    // "Alpha more".
    QTest::addColumn<QString>("typing");
    QTest::addColumn<Entries>("stored");
    QTest::addColumn<QStringList>("listAfterSave");

    // clang-format off
    QTest::newRow("name")
        << "name  more" << Entries{{"Alpha more", "a text"}, kThree[1], kThree[2]}
        << QStringList{"Alpha more", "Beta", "Gamma"};
    QTest::newRow("text")
        << "text  more" << Entries{{"Alpha", "a text more"}, kThree[1], kThree[2]}
        << QStringList{"Alpha", "Beta", "Gamma"};
    // clang-format on
}

void TestEditFields::typedChangeStoredByNextSelection()
{
    QFETCH(QString, typing);
    QFETCH(Entries, stored);
    QFETCH(QStringList, listAfterSave);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open(kThree));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0", typing});
    // Typing alone must not reach the file.
    QCOMPARE(fixture::readEntries(session.file), kThree);

    // Leaving entry 0 for another one is what stores it, and the fields must then show the new
    // entry, not the one just stored.
    session.run({"select 2"});
    QCOMPARE(fixture::readEntries(session.file), stored);
    QCOMPARE(ui.Text1->text(), "Gamma");
    QCOMPARE(ui.Text2->toPlainText(), "g text");
    // The list is only ever rebuilt whole; until then it shows the names it was loaded with.
    QCOMPARE(lines(*ui.List1), (QStringList{"Alpha", "Beta", "Gamma"}));

    session.run({"save"});
    QCOMPARE(lines(*ui.List1), listAfterSave);
    // The recorder stands in for message boxes. An empty list means neither the selection nor the
    // save asked anything.
    QCOMPARE(boxes(rec.asked), QStringList());
}

void TestEditFields::mirrorSwitch_data()
{
    QTest::addColumn<QString>("switchText");
    // What Textt1 holds after an X is typed behind "Alpha", and also the name that is stored
    // later.
    QTest::addColumn<QString>("bound");

    // clang-format off
    QTest::newRow("off") << "0" << "Alpha";
    QTest::newRow("on") << "1" << "AlphaX";
    QTest::newRow("on, with blanks around") << " 1 " << "AlphaX";
    // clang-format on
}

void TestEditFields::mirrorSwitch()
{
    QFETCH(QString, switchText);
    QFETCH(QString, bound);

    EditSession session;
    QVERIFY(session.open(kThree));
    FrmEdit& edit = *session.edit();
    session.run({"select 0"});
    // The switch is set after the selection, so Textt1 already holds "Alpha" and only the typed X
    // depends on it.
    edit.ui->Text4->setText(switchText);
    session.run({"name X"});
    QCOMPARE(edit.Textt1.text(), bound);

    // Switching on again must not pick up what was typed while it was off: in the "off" row the X
    // is in the field, yet "Alpha" is stored.
    edit.ui->Text4->setText("1");
    session.run({"select 1"});
    QCOMPARE(fixture::readTitles(session.file), (QStringList{bound, "Beta", "Gamma"}));
}

void TestEditFields::nameTakesAtMost64Typed_data()
{
    QTest::addColumn<Entries>("start");
    // The step that brings up the entry to type into, either a new one or the first.
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("70 typed into a new entry")
        << Entries{{"Alpha", "a text"}} << "new" << QString(70, u'x') << QString(64, u'x');
    // 60 stored characters leave room for 4, so the last 6 of the 10 typed are dropped.
    QTest::newRow("10 typed after 60 stored")
        << Entries{{QString(60, u'n'), "n text"}} << "select 0" << "xxxxxxxxxx"
        << QString(60, u'n') + "xxxx";
    // A longer name stored by another tool is shown whole and nothing more can be typed.
    QTest::newRow("1 typed after 70 stored")
        << Entries{{QString(70, u'l'), "l text"}} << "select 0" << "x" << QString(70, u'l');
    // clang-format on
}

void TestEditFields::nameTakesAtMost64Typed()
{
    QFETCH(Entries, start);
    QFETCH(QString, begin);
    QFETCH(QString, typed);
    QFETCH(QString, name);

    EditSession session;
    QVERIFY(session.open(start));
    session.run({begin, "name " + typed});
    QCOMPARE(session.edit()->ui->Text1->text(), name);

    session.run({"save"});
    // The typed entry is the last in the file in every row: the new one comes after "Alpha", and
    // the others are the only entry.
    QCOMPARE(fixture::readTitles(session.file).last(), name);
}

void TestEditFields::enterPressesOnlyFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    // Text2 after the key. It is not compared in the OK row, where the window closes.
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("Return on OK")
        << "CmdOK" << int(Qt::Key_Return) << QStringList{"CmdOK"} << "a text";
    // Pressing New empties the fields, hence the empty text.
    QTest::newRow("Enter on New")
        << "CmdNew" << int(Qt::Key_Enter) << QStringList{"CmdNew"} << "";
    QTest::newRow("Return in Name")
        << "Text1" << int(Qt::Key_Return) << QStringList() << "a text";
    // In Text, Return is an ordinary line break and must press no button.
    QTest::newRow("Return in Text")
        << "Text2" << int(Qt::Key_Return) << QStringList() << "a text\n";
    QTest::newRow("Esc on Remove")
        << "CmdRemove" << int(Qt::Key_Escape) << QStringList() << "a text";
    QTest::newRow("Esc in Text")
        << "Text2" << int(Qt::Key_Escape) << QStringList() << "a text";
    // clang-format on
}

void TestEditFields::enterPressesOnlyFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    QFETCH(QString, text);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open(kThree));
    FrmEdit& edit = *session.edit();
    session.run({"select 0"});
    // Puts the caret behind "a text", so that Return gives "a text\n" and not a break at the
    // start.
    edit.ui->Text2->moveCursor(QTextCursor::End);

    QStringList clicked;
    // Listening to all four buttons shows a wrong button being pressed as well as the right one
    // not being pressed.
    for (QPushButton* button :
         {edit.ui->CmdOK, edit.ui->CmdNew, edit.ui->CmdRemove, edit.ui->CmdSave}) {
        connect(button, &QPushButton::clicked, this,
                [&clicked, name = button->objectName()] { clicked.append(name); });
    }
    auto* target = edit.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(clicked, pressed);
    QCOMPARE(boxes(rec.asked), QStringList());
    // After OK the edit window is gone and the main window is back, so the reference edit is used
    // only in the other branch.
    if (pressed == QStringList{"CmdOK"}) {
        QVERIFY(!session.edit());
        QVERIFY(session.main() && session.main()->isVisible());
    } else {
        QCOMPARE(session.edit(), &edit);
        QCOMPARE(edit.ui->Text2->toPlainText(), text);
    }
}

QTEST_MAIN(TestEditFields)
#include "tst_edit_fields.moc"
