// Every way out of the edit window works, whatever happened to the file meanwhile: an entry
// changed elsewhere, a file that cannot be written, a busy file. Nothing typed is written
// over another's work, nothing is lost without the user's word, and every message is true.

#include "edit_session.h"
#include "failing_vfs.h"
#include "frm_main.h"
#include "list_box.h"
#include "message_recorder.h"
#include "sqlite_db.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtTest>
#include <cerrno>
#include <optional>
#include <unistd.h>

using namespace edit_test;
using window_services::AnswerCancel;
using window_services::AnswerOk;

namespace {

// Lets the event loop wait for the user, as it does between two of the user's actions.
void waitForUser()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestEditWaysOut : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void changedElsewhere_data();
    void changedElsewhere();
    void changedElsewhereWhileShown_data();
    void changedElsewhereWhileShown();
    void removeOnlyWhatWasShown();
    void storeThatCannotWork_data();
    void storeThatCannotWork();
    void retryWorksOnceCauseIsGone();
    void unwritableFileSaidAtOpening_data();
    void unwritableFileSaidAtOpening();
    void permissionsSaidAtOpening_data();
    void permissionsSaidAtOpening();
    void closingThroughRealBox();
    void lockedWhenClosing_data();
    void lockedWhenClosing();
    void removeUnderLockSaysWhatIsTrue_data();
    void removeUnderLockSaysWhatIsTrue();
    void mainWindowShowsOnlyWithItsList();
    void editWindowOpensOnlyWithItsList();
    void oneLockWaitPerClick();
};

void TestEditWaysOut::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditWaysOut::changedElsewhere_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("said");
    QTest::addColumn<Entries>("meanwhile");
    QTest::addColumn<QStringList>("recover");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closing");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<Entries>("stored");

    // What the other program did to the entry being edited, what the message says of it and
    // the entries it left; then one of the ways out the message names, or closing, which asks
    // first. The first answer is the message's; `asked` holds the boxes after it, to the
    // letter, and `closing` says that the one box after it asked to close without storing.
    const QString changed = "UPDATE Main SET Text = 'their text' WHERE Title = 'Alpha'";
    const QString changedSaid = "changed or replaced by another window or program";
    const fixture::Entry theirs{"Alpha", "their text"};
    const Entries changedLeft{theirs, kBeta, kGamma};
    const QString removed = "DELETE FROM Main WHERE Title = 'Alpha'";
    const QString removedSaid = "removed by another window or program";
    const Entries removedLeft{kBeta, kGamma};
    // clang-format off
    QTest::newRow("changed, New keeps the typed text as a new entry")
        << changed << changedSaid << changedLeft
        << QStringList{"new", "ok"} << QList<int>{AnswerOk} << QStringList() << false << true
        << Entries{theirs, kBeta, kGamma, {"Alpha more", "a text"}};
    QTest::newRow("changed, Remove discards it and removes nothing")
        << changed << changedSaid << changedLeft
        << QStringList{"remove", "ok"} << QList<int>{AnswerOk, AnswerOk} << QStringList{kConfirm}
        << false << true << changedLeft;
    QTest::newRow("changed, closing, Cancel: the window stays")
        << changed << changedSaid << changedLeft
        << QStringList{"ok"} << QList<int>{AnswerOk, AnswerCancel} << QStringList() << true
        << false << changedLeft;
    QTest::newRow("changed, closing, OK: closed without storing")
        << changed << changedSaid << changedLeft
        << QStringList{"close box"} << QList<int>{AnswerOk, AnswerOk} << QStringList() << true
        << true << changedLeft;
    QTest::newRow("removed, Remove discards it")
        << removed << removedSaid << removedLeft
        << QStringList{"remove", "ok"} << QList<int>{AnswerOk, AnswerOk} << QStringList{kConfirm}
        << false << true << removedLeft;
    QTest::newRow("removed, New takes it into a new entry")
        << removed << removedSaid << removedLeft
        << QStringList{"new", "ok"} << QList<int>{AnswerOk} << QStringList() << false << true
        << Entries{kBeta, kGamma, {"Alpha more", "a text"}};
    // clang-format on
}

// Another copy of the program stored its own text in, or removed, the entry this window is
// editing.
void TestEditWaysOut::changedElsewhere()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, said);
    QFETCH(Entries, meanwhile);
    QFETCH(QStringList, recover);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, closing);
    QFETCH(bool, closed);
    QFETCH(Entries, stored);

    MessageRecorder rec(answers);
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    session.run({"select 0", "name  more"});
    fixture::execSql(session.file, elsewhere);
    session.run({"select 1"});

    QCOMPARE(rec.asked.size(), 1);
    QCOMPARE(rec.asked[0].title, "Tovrel 95");
    QVERIFY2(rec.asked[0].prompt.contains(said), qPrintable(rec.asked[0].prompt));
    QVERIFY(session.edit());
    FrmEdit& edit = *session.edit();
    QCOMPARE(edit.ui->Text1->text(), "Alpha more");
    QCOMPARE(edit.ui->Text2->toPlainText(), "a text");
    QCOMPARE(window_services::ListIndex(*edit.ui->List1), 0);
    // Nothing typed went into the entry whose line was clicked.
    QCOMPARE(fixture::readEntries(session.file), meanwhile);

    session.run(recover);
    const QStringList more = boxes(rec.asked).mid(1);
    if (closing) {
        // The box names the file by its full path, so its words are looked for in it.
        QCOMPARE(more.size(), 1);
        const window_services::MessageRequest box = rec.asked.last();
        QCOMPARE(box.title, "Tovrel 95");
        QCOMPARE(box.buttons, int(window_services::OkCancel));
        QVERIFY2(box.prompt.contains("without storing"), qPrintable(box.prompt));
    } else {
        QCOMPARE(more, asked);
    }
    QCOMPARE(!session.edit(), closed);
    if (!closed) {
        QCOMPARE(session.edit()->ui->Text1->text(), "Alpha more");
        QVERIFY(!session.main() || !session.main()->isVisible());
    } else {
        QVERIFY(session.main() && session.main()->isVisible());
        QCOMPARE(lines(*session.main()->ui->List1), titlesOf(stored));
    }
    QCOMPARE(fixture::readEntries(session.file), stored);
}

void TestEditWaysOut::changedElsewhereWhileShown_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<Entries>("stored");

    const QStringList saved{"select 1", "name  mine", "save"};
    const Entries theirs{kAlpha, {"theirs", "b text"}, kGamma};
    const QString changed = "changed or replaced by another window or program";
    const QString notRemoved = "did not remove the entry";
    // The entry stays current after Save Changes, showing what was stored: that is what
    // another copy's change is found against.
    QTest::newRow("saved, typed on: stored")
        << saved << false << QStringList{"name !", "select 0"} << QStringList()
        << Entries{kAlpha, {"Beta mine!", "b text"}, kGamma};
    QTest::newRow("saved, changed elsewhere, typed on: not stored")
        << saved << true << QStringList{"name !", "select 0"} << QStringList{changed} << theirs;
    QTest::newRow("saved, changed elsewhere, removed: not removed")
        << saved << true << QStringList{"remove"} << QStringList{kConfirm, notRemoved} << theirs;
    QTest::newRow("saved, removed: removed") << saved << false << QStringList{"remove"}
                                             << QStringList{kConfirm} << Entries{kAlpha, kGamma};
    // However often it is asked, a confirmed Remove that removes nothing says so.
    QTest::newRow("changed elsewhere, removed twice")
        << QStringList{"select 1"} << true << QStringList{"remove", "remove"}
        << QStringList{kConfirm, notRemoved, kConfirm, notRemoved} << theirs;
}

void TestEditWaysOut::changedElsewhereWhileShown()
{
    QFETCH(QStringList, before);
    QFETCH(bool, elsewhere);
    QFETCH(QStringList, then);
    QFETCH(QStringList, said);
    QFETCH(Entries, stored);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    session.run(before);
    QCOMPARE(boxes(rec.asked), QStringList());
    if (elsewhere) {
        fixture::execSql(session.file, "UPDATE Main SET Title = 'theirs' WHERE rowid = 2");
    }
    const QString shown = session.edit()->ui->Text1->text();

    session.run(then);
    const QStringList asked = boxes(rec.asked);
    QCOMPARE(asked.size(), said.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        QVERIFY2(asked[i].contains(said[i]), qPrintable(asked[i]));
    }
    if (then.first().startsWith("name") && !said.isEmpty()) {
        // Nothing typed is lost: it stays in the fields.
        QCOMPARE(session.edit()->ui->Text1->text(), shown + "!");
    }
    QCOMPARE(fixture::readEntries(session.file), stored);
}

// A line selected while another program kept even readers out: the fields show nothing of
// the entry, so Remove removes nothing until the entry has been shown.
void TestEditWaysOut::removeOnlyWhatWasShown()
{
    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    {
        fixture::OtherProgram lock(session.file);
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        waitForUser();
        session.run({"select 1"});
    }
    QCOMPARE(rec.asked.size(), 1);
    QCOMPARE(session.edit()->ui->Text1->text(), "");

    waitForUser();
    session.run({"remove"});
    QCOMPARE(rec.asked.size(), 2);
    QVERIFY2(rec.asked[1].prompt.contains("did not remove"), qPrintable(rec.asked[1].prompt));
    QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, kBeta, kGamma}));

    session.run({"select 1"});
    QCOMPARE(session.edit()->ui->Text1->text(), "Beta");
    session.run({"remove"});
    QCOMPARE(boxes(rec.asked).mid(2), QStringList{kConfirm});
    QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, kGamma}));
}

void TestEditWaysOut::storeThatCannotWork_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("journalErrno");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("lost");

    const QString plain = "CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, "
                          "Text TEXT)";
    const QString two = "; INSERT INTO Main (Title, Text) VALUES ('Alpha', 'a text'), "
                        "('Beta', 'b text')";
    const QStringList edit{"select 0", "name  more"};
    const QStringList add{"new", "name Cee"};
    QTest::newRow("folder takes no writing, edited entry")
        << plain + two << edit << EACCES << "does not let Tovrel 95 write in it"
        << "what you typed into \"Alpha more\" is lost";
    QTest::newRow("file system turned read-only, new entry")
        << plain + two << add << EROFS << "The file system that holds the file is read-only"
        << "the new entry \"Cee\" is lost";
    QTest::newRow("a NOT NULL field without a default, new entry")
        << plain.chopped(1) + ", Owner TEXT NOT NULL); INSERT INTO Main (Title, Text, Owner) "
                              "VALUES ('Alpha', 'a text', 'me'), ('Beta', 'b text', 'me')"
        << add << 0 << "Main.Owner"
        << "the new entry \"Cee\" is lost";
    QTest::newRow("a trigger keeps the entry, edited entry")
        << plain + two +
               "; CREATE TRIGGER keep BEFORE UPDATE ON Main BEGIN SELECT RAISE(IGNORE); END"
        << edit << 0 << "The file refused the change"
        << "what you typed into \"Alpha more\"";
}

// Waiting will not help: closing asks whether to close without storing, and says what goes.
void TestEditWaysOut::storeThatCannotWork()
{
    QFETCH(QString, schema);
    QFETCH(QStringList, steps);
    QFETCH(int, journalErrno);
    QFETCH(QString, cause);
    QFETCH(QString, lost);

    MessageRecorder rec({AnswerCancel, AnswerOk});
    EditSession session;
    fixture::execSql(session.file, schema);
    const Entries before = fixture::readEntries(session.file);
    FailingVfs vfs;
    QVERIFY(session.start());
    session.run(steps);
    if (journalErrno != 0) {
        vfs.failJournalOpen(journalErrno);
    }

    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    const window_services::MessageRequest box = rec.asked[0];
    QCOMPARE(box.buttons, int(window_services::OkCancel));
    QCOMPARE(box.title, "Tovrel 95");
    for (const QString& said : {cause, lost, QString("Close the edit window without storing")}) {
        QVERIFY2(box.prompt.contains(said), qPrintable(box.prompt));
    }
    for (const char* untrue : {"Try again", "unable to open", "Remove"}) {
        QVERIFY2(!box.prompt.contains(untrue), qPrintable(box.prompt));
    }
    QVERIFY(session.edit() && session.edit()->isVisible());
    QVERIFY(session.edit()->ui->Text1->text().endsWith(steps.last().section(' ', 1).trimmed()));

    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 2);
    QVERIFY(!session.edit());
    QVERIFY(session.main() && session.main()->isVisible());
    QCOMPARE(lines(*session.main()->ui->List1), (QStringList{"Alpha", "Beta"}));
    vfs.stopFailing();
    QCOMPARE(fixture::readEntries(session.file), before);
}

// The file is deleted while the user types, then put back: the retry must reach the file
// that is there now, not the connection to the one deleted.
void TestEditWaysOut::retryWorksOnceCauseIsGone()
{
    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run({"select 1", "text  more"});
    const QString away = session.file + ".away";
    QVERIFY(QFile::copy(session.file, away));
    QVERIFY(QFile::remove(session.file));

    session.run({"save"});
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY2(rec.asked[0].prompt.contains("deleted, renamed or replaced"),
             qPrintable(rec.asked[0].prompt));
    QVERIFY(!rec.asked[0].prompt.contains("read-only"));
    QVERIFY(!rec.asked[0].prompt.contains("Try again"));
    QCOMPARE(session.edit()->ui->Text2->toPlainText(), "b text more");

    QVERIFY(QFile::rename(away, session.file));
    session.run({"save", "ok"});
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY(session.main() && session.main()->isVisible());
    QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, {"Beta", "b text more"}}));
}

void TestEditWaysOut::unwritableFileSaidAtOpening_data()
{
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<int>("journalErrno");
    QTest::addColumn<QString>("cause");

    QTest::newRow("read-only file") << true << 0 << "The file is read-only.";
    QTest::newRow("read-only file system")
        << false << EROFS << "The file system that holds the file is read-only.";
    QTest::newRow("folder takes no writing")
        << false << EACCES << "The folder that holds the file does not let Tovrel 95 write in it.";
}

void TestEditWaysOut::unwritableFileSaidAtOpening()
{
    QFETCH(bool, readOnlyFile);
    QFETCH(int, journalErrno);
    QFETCH(QString, cause);

    MessageRecorder rec;
    EditSession session;
    fixture::writeEntryFile(session.file, {kAlpha, kBeta});
    const QByteArray bytes = fixture::fileBytes(session.file);
    FailingVfs vfs;
    vfs.openReadOnly(readOnlyFile);
    if (journalErrno != 0) {
        vfs.failJournalOpen(journalErrno);
    }
    QVERIFY(session.start());

    QCOMPARE(rec.asked.size(), 1);
    QVERIFY2(rec.asked[0].prompt.contains("cannot store changes in it"),
             qPrintable(rec.asked[0].prompt));
    QVERIFY2(rec.asked[0].prompt.contains(cause), qPrintable(rec.asked[0].prompt));
    FrmEdit& edit = *session.edit();
    for (QPushButton* button : {edit.ui->CmdNew, edit.ui->CmdRemove, edit.ui->CmdSave}) {
        QVERIFY(!button->isEnabled());
    }
    session.run({"select 1"});
    QCOMPARE(edit.ui->Text1->text(), "Beta");
    QVERIFY(edit.ui->Text1->isReadOnly());
    QVERIFY(edit.ui->Text2->isReadOnly());
    session.run({"name x", "text y"});
    QCOMPARE(edit.ui->Text1->text(), "Beta");
    QCOMPARE(edit.ui->Text2->toPlainText(), "b text");

    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY(session.main() && session.main()->isVisible());
    // Quick copy goes on working.
    QGuiApplication::clipboard()->setText("sentinel");
    doubleClickLine(*session.main()->ui->List1, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), "b text");
    QCOMPARE(rec.asked.size(), 1);
    vfs.stopFailing();
    QCOMPARE(fixture::fileBytes(session.file), bytes);
}

void TestEditWaysOut::permissionsSaidAtOpening_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("cause");

    QTest::newRow("file made read-only") << false << "The file is read-only.";
    QTest::newRow("folder made read-only")
        << true << "The folder that holds the file does not let Tovrel 95 write in it.";
}

// The same with real permissions, which bind every user but root.
void TestEditWaysOut::permissionsSaidAtOpening()
{
    QFETCH(bool, folder);
    QFETCH(QString, cause);
    if (::geteuid() == 0) {
        QSKIP("root may write whatever the permissions say");
    }

    MessageRecorder rec;
    EditSession session;
    fixture::writeEntryFile(session.file, {kAlpha, kBeta});
    const QString path = folder ? QFileInfo(session.file).absolutePath() : session.file;
    const QFile::Permissions before = QFile::permissions(path);
    QVERIFY(QFile::setPermissions(path, before & ~(QFile::WriteOwner | QFile::WriteUser |
                                                   QFile::WriteGroup | QFile::WriteOther)));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(path, before); });
    QVERIFY(session.start());

    QCOMPARE(rec.asked.size(), 1);
    QVERIFY2(rec.asked[0].prompt.contains(cause), qPrintable(rec.asked[0].prompt));
    session.run({"select 0", "name x"});
    QCOMPARE(session.edit()->ui->Text1->text(), "Alpha");
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY(session.main() && session.main()->isVisible());
}

// The question on closing, through the real box: Esc keeps the window and what is typed.
void TestEditWaysOut::closingThroughRealBox()
{
    FailingVfs vfs;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run({"select 0", "name  more"});
    vfs.failJournalOpen(EACCES);

    QString prompt;
    QStringList buttons;
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        answerer.stop();
        prompt = box->text();
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(button->text());
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answerer.start();
    QTest::mouseClick(session.edit()->ui->CmdOK, Qt::LeftButton);
    answerer.stop();

    QVERIFY2(prompt.contains("what you typed into \"Alpha more\" is lost"), qPrintable(prompt));
    QCOMPARE(buttons.size(), 2);
    QVERIFY(session.edit() && session.edit()->isVisible());
    QCOMPARE(session.edit()->ui->Text1->text(), "Alpha more");
    vfs.stopFailing();

    MessageRecorder rec;
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 0);
    QCOMPARE(fixture::readEntries(session.file), (Entries{{"Alpha more", "a text"}, kBeta}));
}

void TestEditWaysOut::lockedWhenClosing_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closed");

    // The closing question comes after the one wait for the lock; under an exclusive lock the
    // main window's list cannot be read either, and a second question offers to end.
    QTest::newRow("write lock, OK, closed without storing")
        << QByteArray("BEGIN IMMEDIATE") << "ok" << QList<int>{AnswerOk} << true;
    QTest::newRow("write lock, close box, Cancel: the window and the text stay")
        << QByteArray("BEGIN IMMEDIATE") << "close box" << QList<int>{AnswerCancel} << false;
    QTest::newRow("exclusive lock, OK, list unreadable, Cancel: the window and the text stay")
        << QByteArray("BEGIN EXCLUSIVE") << "ok" << QList<int>{AnswerOk, AnswerCancel} << false;
}

// Another program holds the file for as long as it likes while the user closes the edit
// window with a change typed: the user is never kept in, and nothing goes without a word.
void TestEditWaysOut::lockedWhenClosing()
{
    QFETCH(QByteArray, lock);
    QFETCH(QString, way);
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);

    MessageRecorder rec(answers);
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run({"select 0", "name  more"});
    fixture::OtherProgram other(session.file);
    QVERIFY(other.exec(lock.constData()));
    waitForUser();

    session.run({way});
    QCOMPARE(rec.asked.size(), answers.size());
    const window_services::MessageRequest box = rec.asked[0];
    QCOMPARE(box.title, "Tovrel 95");
    QCOMPARE(box.buttons, int(window_services::OkCancel));
    for (const char* said :
         {"Another window or program is using the file", "Close the edit window without storing",
          "what you typed into \"Alpha more\" is lost", "try again in a moment"}) {
        QVERIFY2(box.prompt.contains(said), qPrintable(box.prompt));
    }
    if (answers.size() > 1) {
        QCOMPARE(rec.asked[1].buttons, int(window_services::OkCancel));
        QVERIFY2(rec.asked[1].prompt.contains("Close Tovrel 95 now?"),
                 qPrintable(rec.asked[1].prompt));
    }
    QCOMPARE(!session.edit(), closed);
    if (closed) {
        QVERIFY(session.main() && session.main()->isVisible());
        QCOMPARE(lines(*session.main()->ui->List1), (QStringList{"Alpha", "Beta"}));
        other.release();
        QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, kBeta}));
        return;
    }
    // The window stays as it was: what is typed is still there to store once the file is free.
    QVERIFY(!session.main() || !session.main()->isVisible());
    QCOMPARE(session.edit()->ui->Text1->text(), "Alpha more");
    QCOMPARE(session.edit()->Textt1.text(), "Alpha more");
    other.release();
    waitForUser();
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), answers.size());
    QVERIFY(session.main() && session.main()->isVisible());
    QCOMPARE(fixture::readEntries(session.file), (Entries{{"Alpha more", "a text"}, kBeta}));
}

void TestEditWaysOut::removeUnderLockSaysWhatIsTrue_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("typed");

    QTest::newRow("write lock, nothing typed") << QByteArray("BEGIN IMMEDIATE") << "";
    QTest::newRow("exclusive lock, nothing typed") << QByteArray("BEGIN EXCLUSIVE") << "";
    QTest::newRow("write lock, a name typed") << QByteArray("BEGIN IMMEDIATE") << " more";
}

// Remove confirmed while another program holds the file removes nothing, and says that:
// nothing was stored or not stored, and only what was typed is said to be kept.
void TestEditWaysOut::removeUnderLockSaysWhatIsTrue()
{
    QFETCH(QByteArray, lock);
    QFETCH(QString, typed);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta, kGamma}));
    session.run({"select 1"});
    if (!typed.isEmpty()) {
        session.run({"name " + typed});
    }
    fixture::OtherProgram other(session.file);
    QVERIFY(other.exec(lock.constData()));
    waitForUser();

    session.run({"remove"});
    QCOMPARE(boxes(rec.asked).size(), 2);
    QCOMPARE(boxes(rec.asked)[0], kConfirm);
    const QString said = rec.asked[1].prompt;
    QVERIFY2(said.startsWith("Tovrel 95 did not remove the entry from"), qPrintable(said));
    QVERIFY2(said.contains("Another window or program is using the file"), qPrintable(said));
    QVERIFY2(said.contains("Try again in a moment"), qPrintable(said));
    QVERIFY2(!said.contains("store"), qPrintable(said));
    QCOMPARE(said.contains("What you typed is kept in the fields"), !typed.isEmpty());
    QCOMPARE(session.edit()->ui->Text1->text(), "Beta" + typed);
    other.release();
    QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, kBeta, kGamma}));

    // Once the file is free, Remove removes the entry shown.
    waitForUser();
    session.run({"remove"});
    QCOMPARE(boxes(rec.asked).mid(2), QStringList{kConfirm});
    QCOMPARE(fixture::readEntries(session.file), (Entries{kAlpha, kGamma}));
}

// Under another program's exclusive lock the main window's list cannot be read when the edit
// window closes: the main window never shows an empty list, and Cancel keeps the edit window.
void TestEditWaysOut::mainWindowShowsOnlyWithItsList()
{
    MessageRecorder rec({AnswerCancel});
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    fixture::OtherProgram lock(session.file);
    QVERIFY(lock.exec("BEGIN EXCLUSIVE"));

    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    const QString said = rec.asked[0].prompt;
    QVERIFY2(said.contains("Another window or program is using the file"), qPrintable(said));
    QVERIFY2(said.contains("Try again in a moment"), qPrintable(said));
    QVERIFY2(!said.contains("will now close"), qPrintable(said));
    QVERIFY(session.edit() && session.edit()->isVisible());
    QVERIFY(!session.main() || !session.main()->isVisible());

    lock.release();
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY(!session.edit());
    QVERIFY(session.main() && session.main()->isVisible());
    QCOMPARE(lines(*session.main()->ui->List1), (QStringList{"Alpha", "Beta"}));
}

void TestEditWaysOut::editWindowOpensOnlyWithItsList()
{
    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    session.run({"ok"});
    FrmMain* main = session.main();
    QVERIFY(main && main->isVisible());
    fixture::OtherProgram lock(session.file);
    QVERIFY(lock.exec("BEGIN EXCLUSIVE"));

    main->ui->edit->trigger();
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY2(!rec.asked[0].prompt.contains("will now close"), qPrintable(rec.asked[0].prompt));
    QVERIFY(main->isVisible());
    QCOMPARE(lines(*main->ui->List1), (QStringList{"Alpha", "Beta"}));
    QVERIFY(!session.edit() || !session.edit()->isVisible());

    lock.release();
    main->ui->edit->trigger();
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY(session.edit() && session.edit()->isVisible());
    QCOMPARE(lines(*session.edit()->ui->List1), (QStringList{"Alpha", "Beta"}));
}

// One click under an exclusive lock reads the entry's name and text and mirrors them: each
// would wait out the busy timeout. The click waits once; the next click, after the program
// has waited for the user again, waits once more.
void TestEditWaysOut::oneLockWaitPerClick()
{
    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({kAlpha, kBeta}));
    fixture::OtherProgram lock(session.file);
    QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
    waitForUser();

    const int before = store::lockWaitsRunOut();
    session.run({"select 1"});
    QCOMPARE(store::lockWaitsRunOut() - before, 1);
    QCOMPARE(rec.asked.size(), 1);
    QVERIFY2(rec.asked[0].prompt.contains("Try again in a moment"),
             qPrintable(rec.asked[0].prompt));
    QVERIFY(session.edit()->ui->Text1->isReadOnly());

    waitForUser();
    session.run({"select 0"});
    QCOMPARE(store::lockWaitsRunOut() - before, 2);
    QCOMPARE(rec.asked.size(), 2);

    lock.release();
    session.run({"select 1"});
    QCOMPARE(session.edit()->ui->Text1->text(), "Beta");
    QVERIFY(!session.edit()->ui->Text1->isReadOnly());
}

QTEST_MAIN(TestEditWaysOut)
#include "tst_edit_ways_out.moc"
