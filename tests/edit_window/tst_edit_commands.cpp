// New, Save Changes and Remove, closing the window, and what happens when a write fails.

#include "edit_session.h"
#include "frm_main.h"
#include "list_box.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace edit_test;
using window_services::AnswerCancel;
using window_services::AnswerOk;

namespace {

// The recorded refusal box as boxes() renders it, in one string joined by bars. Rows compare the
// string whole, so a changed word or number fails them. It takes no scripted answer: a row that
// expects it after kConfirm still lists a single AnswerOk.
const QString kLastOne = "Error|You must have at least one tovrel entry!|0";

} // namespace

// Drives the edit window with steps written as text, such as "select 1" or "save", and then
// compares four things: what the window shows, what Data1 and Textt1 hold, which boxes were asked,
// and what the file contains. An EditSession opens the file and carries the steps out. A
// MessageRecorder stands in for the message boxes, except in the test that answers a real one.
// Closing the edit window with "ok" or "close box" stores pending work and brings back the main
// window, so several tests close it to see what was still pending.
class TestEditCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    // QtTest finds the rows for a test by the name with _data added, so the two names have to
    // change together.
    void entryCommands_data();
    void entryCommands();
    void confirmationThroughRealMessageBox_data();
    void confirmationThroughRealMessageBox();
    void closingStoresPendingWork_data();
    void closingStoresPendingWork();
    void fieldsReadOnlyWithoutEntry();
    void saveKeepsEntryCurrent_data();
    void saveKeepsEntryCurrent();
    void removeWithoutStoredEntryCurrent_data();
    void removeWithoutStoredEntryCurrent();
    void closingWhileFileBusyKeepsWindowOpen();
};

// Runs after each row. Closed windows may be deleted only once events are handled, so this waits
// for them instead of checking once. A window left over fails the row here and cannot disturb the
// next one.
void TestEditCommands::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditCommands::entryCommands_data()
{
    // Cells are matched to columns at run time, by order and type, and QFETCH looks them up by
    // name. A new column therefore needs a value at the same place in each row and a fetch in the
    // test.
    QTest::addColumn<Entries>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("untouched");
    QTest::addColumn<Entries>("stored");

    // A row per line: the file and the steps; the boxes' answers and what they asked; the list,
    // its selected line, Name, Text, the cursor's position and its bound name; whether the
    // file's bytes stayed the same; the entries stored once the window is closed.
    // clang-format off
    QTest::newRow("new, type, save: the last line")
        << Entries{kAlpha, kBeta} << QStringList{"new", "name Cee", "text Third", "save"}
        << QList<int>() << QStringList()
        << QStringList{"Alpha", "Beta", "Cee"} << -1 << "Cee" << "Third" << 2 << "Cee"
        << false << Entries{kAlpha, kBeta, {"Cee", "Third"}};
    // Saving clears the selected line (-1), yet Beta stays in the fields and at position 1. With
    // nothing edited, not a byte of the file may change.
    QTest::newRow("save with nothing edited")
        << Entries{kAlpha, kBeta, kGamma} << QStringList{"select 1", "save"}
        << QList<int>() << QStringList()
        << QStringList{"Alpha", "Beta", "Gamma"} << -1 << "Beta" << "b text" << 1 << "Beta"
        << true << Entries{kAlpha, kBeta, kGamma};
    // One entry is left, and it becomes current: position 0 and bound name "Alpha", while Name and
    // Text are blank. When two are left, as in the last row, no entry is current and the position
    // is -1.
    QTest::newRow("remove with two entries")
        << Entries{kAlpha, kBeta} << QStringList{"select 1", "remove"}
        << QList<int>{AnswerOk} << QStringList{kConfirm}
        << QStringList{"Alpha"} << -1 << "" << "" << 0 << "Alpha"
        << false << Entries{kAlpha};
    // The second Remove meets a single stored entry and is refused, so the selection and fields
    // stay on Alpha. The file still differs from the start because the first Remove was written.
    QTest::newRow("remove with two, then with one")
        << Entries{kAlpha, kBeta} << QStringList{"select 1", "remove", "select 0", "remove"}
        << QList<int>{AnswerOk} << QStringList{kConfirm, kLastOne}
        << QStringList{"Alpha"} << 0 << "Alpha" << "a text" << 0 << "Alpha"
        << false << Entries{kAlpha};
    // The refusal comes in place of the confirmation: kConfirm is not asked at all.
    QTest::newRow("remove with one entry")
        << Entries{kAlpha} << QStringList{"select 0", "remove"}
        << QList<int>() << QStringList{kLastOne}
        << QStringList{"Alpha"} << 0 << "Alpha" << "a text" << 0 << "Alpha"
        << true << Entries{kAlpha};
    // A pending new entry is all Remove takes, even beside a single stored entry.
    QTest::newRow("one entry, new, typed, remove: only the new one goes")
        << Entries{kAlpha} << QStringList{"select 0", "new", "name Cee", "text Third", "remove"}
        << QList<int>{AnswerOk} << QStringList{kConfirm}
        << QStringList{"Alpha"} << -1 << "" << "" << 0 << "Alpha"
        << true << Entries{kAlpha};
    // An untyped new entry is still confirmed before it goes. After that Alpha alone is left, and
    // removing it is refused.
    QTest::newRow("one entry, new, remove, then remove the entry itself")
        << Entries{kAlpha} << QStringList{"new", "remove", "select 0", "remove"}
        << QList<int>{AnswerOk} << QStringList{kConfirm, kLastOne}
        << QStringList{"Alpha"} << 0 << "Alpha" << "a text" << 0 << "Alpha"
        << true << Entries{kAlpha};
    // Cancel has to leave everything as it was, including the selected line and the current
    // position.
    QTest::newRow("remove, cancel")
        << Entries{kAlpha, kBeta, kGamma} << QStringList{"select 1", "remove"}
        << QList<int>{AnswerCancel} << QStringList{kConfirm}
        << QStringList{"Alpha", "Beta", "Gamma"} << 1 << "Beta" << "b text" << 1 << "Beta"
        << true << Entries{kAlpha, kBeta, kGamma};
    // The fields are blanked with mirroring off, so the first entry keeps its name and text.
    QTest::newRow("remove, OK: fields empty, first entry kept")
        << Entries{kAlpha, kBeta, kGamma} << QStringList{"select 2", "remove"}
        << QList<int>{AnswerOk} << QStringList{kConfirm}
        << QStringList{"Alpha", "Beta"} << -1 << "" << "" << -1 << ""
        << false << Entries{kAlpha, kBeta};
    // clang-format on
}

// Runs one row's steps, compares the state of the window while it is still open, and then closes
// it to compare what was stored.
void TestEditCommands::entryCommands()
{
    QFETCH(Entries, start);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, list);
    QFETCH(int, selected);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, bound);
    QFETCH(bool, untouched);
    QFETCH(Entries, stored);

    // Declared before the session, so it is destroyed after it and is still there if the session
    // closes windows on its way out.
    MessageRecorder rec(answers);
    EditSession session;
    QVERIFY(session.open(start));
    // Read after opening, so only what the steps write can count as a change.
    const QByteArray before = fixture::fileBytes(session.file);
    session.run(steps);

    // A failed QVERIFY returns from the test, which keeps the next line from using a null pointer.
    QVERIFY(session.edit());
    FrmEdit& edit = *session.edit();
    QCOMPARE(boxes(rec.asked), asked);
    QCOMPARE(lines(*edit.ui->List1), list);
    QCOMPARE(window_services::ListIndex(*edit.ui->List1), selected);
    QCOMPARE(edit.ui->Text1->text(), name);
    QCOMPARE(edit.ui->Text2->toPlainText(), text);
    // Positions count from zero, and -1 means no current entry: after "select 1" and "save" this
    // is 1, although ListIndex is already -1.
    QCOMPARE(edit.Data1.Recordset().AbsolutePosition(), position);
    QCOMPARE(edit.Textt1.text(), bound);
    // Works in both directions: a row with false also fails if the steps wrote nothing.
    QCOMPARE(fixture::fileBytes(session.file) == before, untouched);

    // Closing stores whatever is still pending, so a fault left in the bound fields shows.
    session.run({"ok"});
    // Read from the file and not from the window, which "ok" has closed by now.
    QCOMPARE(fixture::readEntries(session.file), stored);
}

void TestEditCommands::confirmationThroughRealMessageBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("OK") << int(QMessageBox::Ok) << QStringList{"Alpha"};
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringList{"Alpha", "Beta"};
}

// Uses no recorder, so Remove opens a real QMessageBox. That box runs its own event loop inside
// the click, and a timer has to answer it from there.
void TestEditCommands::confirmationThroughRealMessageBox()
{
    QFETCH(int, answer);
    QFETCH(QStringList, titles);

    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run({"select 1"});

    // The box may be gone when the click returns, so what it showed is copied out while it is
    // open.
    QString caption;
    QString prompt;
    QMessageBox::StandardButtons buttons;
    // Starts at a value the test does not expect. If the icon were never read, the comparison with
    // NoIcon would fail.
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool okIsDefault = false;
    bool answered = false;
    QTimer answerer;
    answerer.setInterval(10);
    // Polls every 10 ms, because the box appears only some time after the click has begun.
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        // Stopped before the box is answered, so that a further tick cannot act on it while it
        // closes.
        answerer.stop();
        caption = box->windowTitle();
        prompt = box->text();
        buttons = box->standardButtons();
        icon = box->icon();
        // Without the first check, a box with neither a default button nor an OK button would
        // pass, as null equals null.
        okIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Ok);
        // If the wanted button is missing, the box is rejected instead. Otherwise the click below
        // would never return; the comparison of the buttons then reports the failure.
        if (QAbstractButton* button = box->button(QMessageBox::StandardButton(answer))) {
            button->click();
        } else {
            box->reject();
        }
        answered = true;
    });
    answerer.start();
    // Returns only after the box has closed. The timer's function runs during this call, while the
    // locals it refers to are alive.
    QTest::mouseClick(session.edit()->ui->CmdRemove, Qt::LeftButton);
    // Ends the polling when no box came up at all.
    answerer.stop();

    // Checked first, so a box that never appeared is not reported as a wrong caption.
    QVERIFY(answered);
    QCOMPARE(caption, "Confirmation");
    QCOMPARE(prompt, "Are you sure?");
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(okIsDefault);
    // The same titles are expected in the list and in the file: with Cancel both keep Beta, with
    // OK both lose it.
    QCOMPARE(lines(*session.edit()->ui->List1), titles);
    QCOMPARE(fixture::readTitles(session.file), titles);
}

void TestEditCommands::closingStoresPendingWork_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Entries>("stored");

    // Typing goes at the end of the field, and the step's text starts after one space. The second
    // space in "name  more" is thus typed too: "Alpha" becomes "Alpha more".
    QTest::newRow("OK stores an edited name")
        << QStringList{"select 0", "name  more", "ok"} << Entries{{"Alpha more", "a text"}, kBeta};
    QTest::newRow("close box stores an edited text")
        << QStringList{"select 1", "text  more", "close box"}
        << Entries{kAlpha, {"Beta", "b text more"}};
    QTest::newRow("OK stores a typed new entry")
        << QStringList{"new", "name Cee", "text Third", "ok"}
        << Entries{kAlpha, kBeta, {"Cee", "Third"}};
    // A text alone is enough for a new entry to be stored, with an empty name.
    QTest::newRow("close box stores a new entry with only a text")
        << QStringList{"new", "text Third", "close box"} << Entries{kAlpha, kBeta, {"", "Third"}};
    // With neither field typed in, "new" must not leave an empty third entry behind.
    QTest::newRow("OK drops an untyped new entry")
        << QStringList{"new", "ok"} << Entries{kAlpha, kBeta};
    // "new" moves away from Alpha, and the edit made there has to survive although the new entry
    // is dropped.
    QTest::newRow("close box drops an untyped new entry, keeps the edit before it")
        << QStringList{"select 0", "name X", "new", "close box"}
        << Entries{{"AlphaX", "a text"}, kBeta};
}

void TestEditCommands::closingStoresPendingWork()
{
    QFETCH(QStringList, steps);
    QFETCH(Entries, stored);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run(steps);

    // Pending work is stored without asking; a box appears only when storing fails.
    QCOMPARE(boxes(rec.asked), QStringList());
    QVERIFY(!session.edit());
    QVERIFY(session.main() && session.main()->isVisible());
    QCOMPARE(fixture::readEntries(session.file), stored);
    // The main window has to list what was just stored, including a line for an entry with an
    // empty name.
    QCOMPARE(lines(*session.main()->ui->List1), titlesOf(stored));
}

// Without a current entry, typed text would have nowhere to go. Both fields therefore refuse it,
// first after opening and again after a Remove.
void TestEditCommands::fieldsReadOnlyWithoutEntry()
{
    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    FrmEdit& edit = *session.edit();
    // The keys are sent straight to the fields, so read-only alone has to stop them, wherever the
    // focus is.
    const auto typeIntoBoth = [&] {
        QTest::keyClicks(edit.ui->Text1, "lost");
        QTest::keyClicks(edit.ui->Text2, "lost");
    };

    QCOMPARE(QApplication::focusWidget(), edit.ui->CmdOK);
    QVERIFY(edit.ui->Text1->isReadOnly());
    QVERIFY(edit.ui->Text2->isReadOnly());
    typeIntoBoth();
    QCOMPARE(edit.ui->Text1->text(), "");
    QCOMPARE(edit.ui->Text2->toPlainText(), "");

    session.run({"select 0"});
    QVERIFY(!edit.ui->Text1->isReadOnly());
    QVERIFY(!edit.ui->Text2->isReadOnly());

    // The recorder was given no answers, and the removal is still expected to go through, so its
    // answer here has to count as OK.
    session.run({"remove"});
    QVERIFY(edit.ui->Text1->isReadOnly());
    QVERIFY(edit.ui->Text2->isReadOnly());
    typeIntoBoth();
    QCOMPARE(edit.ui->Text1->text(), "");
    QCOMPARE(edit.ui->Text2->toPlainText(), "");

    session.run({"ok"});
    QCOMPARE(boxes(rec.asked), QStringList{kConfirm});
    // Had "lost" reached a bound field after the Remove, closing would have stored it in Beta or
    // Gamma.
    QCOMPARE(fixture::readEntries(session.file), (Entries{kBeta, kGamma}));
}

void TestEditCommands::saveKeepsEntryCurrent_data()
{
    QTest::addColumn<QStringList>("editing");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<Entries>("stored");

    // "stored" includes what the test types after saving: "Beta more" gets "!" and "b text" gets
    // "?".
    QTest::newRow("edited entry") << QStringList{"select 1", "name  more"}
                                  << QStringList{"Alpha", "Beta more", "Gamma"} << 1
                                  << Entries{kAlpha, {"Beta more!", "b text?"}, kGamma};
    // The new entry goes last, at position 3 after three others. Its text was still empty at the
    // save, so it ends as "?" alone.
    QTest::newRow("new entry") << QStringList{"new", "name Cee"}
                               << QStringList{"Alpha", "Beta", "Gamma", "Cee"} << 3
                               << Entries{kAlpha, kBeta, kGamma, {"Cee!", "?"}};
}

// After Save Changes no line is selected, but the saved entry stays current and open to typing.
// The test types on and closes to see where the characters land.
void TestEditCommands::saveKeepsEntryCurrent()
{
    QFETCH(QStringList, editing);
    QFETCH(QStringList, list);
    QFETCH(int, position);
    QFETCH(Entries, stored);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    FrmEdit& edit = *session.edit();
    session.run(editing);
    session.run({"save"});

    QCOMPARE(lines(*edit.ui->List1), list);
    QCOMPARE(window_services::ListIndex(*edit.ui->List1), -1);
    QCOMPARE(edit.Data1.Recordset().AbsolutePosition(), position);
    QVERIFY(!edit.ui->Text1->isReadOnly());
    QVERIFY(!edit.ui->Text2->isReadOnly());

    // These characters must reach the entry just saved, and must neither be lost nor start another
    // one.
    session.run({"name !", "text ?", "ok"});
    QCOMPARE(boxes(rec.asked), QStringList());
    QCOMPARE(fixture::readEntries(session.file), stored);
}

void TestEditCommands::removeWithoutStoredEntryCurrent_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("untouched");
    QTest::addColumn<Entries>("stored");

    // The question is asked even though there is nothing to remove, and an OK then changes
    // nothing.
    QTest::newRow("no line selected since opening")
        << QStringList{"remove"} << QStringList{kConfirm} << true << Entries{kAlpha, kBeta, kGamma};
    // Only the first Remove takes an entry. The second finds none current, so Beta and Gamma both
    // stay.
    QTest::newRow("again after a remove")
        << QStringList{"select 0", "remove", "remove"} << QStringList{kConfirm, kConfirm} << false
        << Entries{kBeta, kGamma};
    // The file changes because "new" stores the edit to Alpha, not because of the Remove, which
    // drops only the unsaved Cee.
    QTest::newRow("new entry pending: only it goes")
        << QStringList{"select 0", "name  more", "new", "name Cee", "remove"}
        << QStringList{kConfirm} << false << Entries{{"Alpha more", "a text"}, kBeta, kGamma};
}

void TestEditCommands::removeWithoutStoredEntryCurrent()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, asked);
    QFETCH(bool, untouched);
    QFETCH(Entries, stored);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    const QByteArray before = fixture::fileBytes(session.file);
    session.run(steps);

    QCOMPARE(boxes(rec.asked), asked);
    QCOMPARE(fixture::fileBytes(session.file) == before, untouched);
    // Compared here and again after closing: the first shows what Remove did, the second that
    // nothing was left pending in the blank fields.
    QCOMPARE(fixture::readEntries(session.file), stored);
    QVERIFY(session.edit());
    QCOMPARE(lines(*session.edit()->ui->List1), titlesOf(stored));
    QCOMPARE(session.edit()->ui->Text1->text(), "");
    QCOMPARE(session.edit()->ui->Text2->toPlainText(), "");

    session.run({"ok"});
    QCOMPARE(fixture::readEntries(session.file), stored);
}

// The store waits 3 seconds for a busy file before it gives up: the one slow test here.
// Closing then asks whether to close without storing; Cancel keeps the window and the text.
void TestEditCommands::closingWhileFileBusyKeepsWindowOpen()
{
    // One answer for the one box expected. The second "ok" has to close without asking.
    MessageRecorder rec({AnswerCancel});
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run({"select 0", "name  more"});

    fixture::OtherProgram lock(session.file);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, while other connections can still read.
    // That is why readEntries works below with the lock held.
    QVERIFY(lock.exec("BEGIN IMMEDIATE"));
    session.run({"ok"});

    // The size is checked before the first box is read from the list.
    QCOMPARE(rec.asked.size(), 1);
    QCOMPARE(rec.asked[0].title, "Tovrel 95");
    QVERIFY2(rec.asked[0].prompt.contains("Another window or program is using the file"),
             qPrintable(rec.asked[0].prompt));
    QCOMPARE(rec.asked[0].buttons, int(window_services::OkCancel));
    FrmEdit* edit = session.edit();
    QVERIFY(edit && edit->isVisible());
    QVERIFY(!session.main());
    QCOMPARE(edit->ui->Text1->text(), "Alpha more");
    // The bound field has to keep the edit as well as the visible one, since the second "ok" must
    // still be able to store it.
    QCOMPARE(edit->Textt1.text(), "Alpha more");
    QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, kBeta}));

    // Has to come before the second "ok", which would otherwise wait for the file and fail again.
    lock.release();
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY(!session.edit());
    QVERIFY(session.main() && session.main()->isVisible());
    QCOMPARE(lines(*session.main()->ui->List1), (QStringList{"Alpha more", "Beta"}));
    QCOMPARE(fixture::readEntries(session.file), (Entries{{"Alpha more", "a text"}, kBeta}));
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
