/*
 * Starts the program in a working folder whose email.mdb is an Access file, and checks what
 * becomes of that file, of the other names in the folder and of the windows. A test lays the file
 * down first, then sets up the answers, through a MessageRecorder or through a timer that works
 * the real dialogs, and only then calls FrmLoad_Load, whose bool says whether the start went
 * through. Bytes and names to compare with are read before that call, since the start may change
 * them. Converted entries are compared with the rows that jet::Files gives for the same sample.
 */
#include "entry_file.h"
#include "entry_fixture.h"
#include "entry_transfer_dialogs.h"
#include "failing_vfs.h"
#include "forms.h"
#include "frm_main.h"
#include "jet_fixtures.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_main.h"

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <sqlite3.h>
#include <unistd.h>

using mainwin::WorkingFolder;
using window_services::MessageRequest;

// Makes the row list known to Qt's meta-type system, through which addColumn and QFETCH pass the
// cells of a data table.
Q_DECLARE_METATYPE(std::vector<jet::Row>)

class TestAccessStartup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function.
    // When the check here fails, the test body is not run for that row.
    void init() { QVERIFY(m_folder.enter()); }

    // Runs after a failed check too, as a failed QVERIFY or QCOMPARE simply returns from the test
    // function. The test's local Forms has been destroyed by then.
    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    // Both cells of a row must name the same sample: the first is placed as the entry file, the
    // second gives the rows that must come out of it.
    void okConvertsAndStarts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::vector<jet::Row>>("want");
        QTest::newRow("Jet 3") << "main-jet3.mdb" << m_jet.rows("main-jet3.mdb");
        QTest::newRow("Jet 4") << "main-jet4.mdb" << m_jet.rows("main-jet4.mdb");
        QTest::newRow("Jet 4, Main second, with a number field")
            << "main-extra-jet4.mdb" << m_jet.rows("main-extra-jet4.mdb");
    }

    // Follows an accepted conversion through to the window: one question, the old bytes under the
    // backup name, the new entries under the old name, then the titles in the list. The recorder
    // gets no answers here, and the test counts on the question then being taken as OK.
    void okConvertsAndStarts()
    {
        QFETCH(QString, file);
        QFETCH(std::vector<jet::Row>, want);
        placeAsEntryFile(file);
        // Has to be read now: after the start this path holds the converted file, and these bytes
        // are expected under the backup name.
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        // Declared before Forms, so the recorder is in place when the start asks its question, and
        // is destroyed after the forms.
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());

        QCOMPARE(rec.asked.size(), 1);
        // The size check above also guards this access, because at(0) must not be called on an
        // empty list.
        const MessageRequest& asked = rec.asked.at(0);
        QCOMPARE(asked.title, QStringLiteral("Tovrel 95"));
        QCOMPARE(asked.buttons, int(window_services::OkCancel));
        // Each part is looked for by itself, so the wording around it is free to change. The count
        // follows the sample: with 3 rows the question must hold "3 entries".
        for (const QString& part :
             {WorkingFolder::nativeEntryFile(), QStringLiteral("Microsoft Access database"),
              QStringLiteral("%1 entries").arg(want.size()), QStringLiteral("email.access.mdb")}) {
            QVERIFY2(asked.prompt.contains(part), qPrintable(asked.prompt));
        }

        // The whole list is compared, so one more name reported in the folder fails the test as
        // surely as a missing backup.
        QCOMPARE(WorkingFolder::names(),
                 (QStringList{QStringLiteral("email.access.mdb"), QStringLiteral("email.mdb")}));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")), original);
        // Vectors are equal only with the same length and order, so the conversion must also keep
        // the sequence of the rows.
        QVERIFY(fixture::readEntries(WorkingFolder::entryFile()) == want);

        // The same table as a new entry file gets.
        QTemporaryDir other;
        // Lies in a directory of its own, so that making the file to compare with adds no name to
        // the working folder.
        const QString fresh = other.filePath(QStringLiteral("email.mdb"));
        QVERIFY(!store::createEntryFile(fresh).isError());
        QCOMPARE(fixture::readSchema(WorkingFolder::entryFile()), fixture::readSchema(fresh));

        // Dereferenced without a check of its own; this leans on FrmLoad_Load having returned true
        // above.
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStringList titles;
        for (const jet::Row& row : want) {
            titles.append(row.first);
        }
        QCOMPARE(mainwin::lines(*main.ui->List1), titles);
        // Asked a second time once the window is up: no further message may have followed the
        // question, such as the one that tells of replaced characters.
        QCOMPARE(rec.asked.size(), 1);
    }

    void cancelEndsWithFileUntouched()
    {
        placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        // The scripted Cancel answers the conversion question, and FrmLoad_Load then has to return
        // false.
        MessageRecorder rec({window_services::AnswerCancel});
        {
            Forms forms;
            QVERIFY(!forms.FrmLoad_Load());
            // Looked at while Forms is still alive, so its destructor cannot be what took the
            // windows away.
            QCOMPARE(mainwin::visibleWindows(), QWidgetList());
        }
        QCOMPARE(rec.asked.size(), 1);
        QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), original);
    }

    // The question through the real box, answered OK by a click as a user answers it.
    void realBoxAnsweredOk()
    {
        placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
        QString title;
        QString text;
        QTimer answer;
        // FrmLoad_Load does not return while the box is open, so the click must come from a timer
        // that the box's own event loop keeps running. This test makes no MessageRecorder, which
        // leaves the question to the real QMessageBox.
        connect(&answer, &QTimer::timeout, this, [&] {
            // A tick that finds no modal message box does nothing, so it does not matter how long
            // the box takes to appear.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                // A check that fails in here leaves the lambda only, not the test function; the
                // failure is still recorded.
                QVERIFY(box->button(QMessageBox::Cancel));
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        // Must be started before FrmLoad_Load, which blocks until the box is answered.
        answer.start(10);
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        answer.stop();
        QCOMPARE(title, QStringLiteral("Tovrel 95"));
        const auto rows = m_jet.rows(QStringLiteral("main-jet4.mdb"));
        QVERIFY2(text.contains(QStringLiteral("%1 entries").arg(rows.size())), qPrintable(text));
        QCOMPARE(forms.frmMain.loaded()->ui->List1->count(), int(rows.size()));
        QVERIFY(QFile::exists(QStringLiteral("email.access.mdb")));
    }

    // With email.access.mdb and email.access.2.mdb both taken, the backup must become
    // email.access.3.mdb, and the two files already there must keep their bytes.
    void backupNameTakenGivesNextFreeName()
    {
        placeAsEntryFile(QStringLiteral("main-jet3.mdb"));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        fixture::writeFileBytes(QStringLiteral("email.access.mdb"), "someone else's file");
        fixture::writeFileBytes(QStringLiteral("email.access.2.mdb"), "and another");
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        // The question names the backup before the user agrees to it, so the free name has to be
        // found before asking, and it must be the name that is then used.
        QVERIFY2(rec.asked.at(0).prompt.contains(QStringLiteral("email.access.3.mdb")),
                 qPrintable(rec.asked.at(0).prompt));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")),
                 QByteArray("someone else's file"));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.2.mdb")),
                 QByteArray("and another"));
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.3.mdb")), original);
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 m_jet.rows(QStringLiteral("main-jet3.mdb")));
    }

    // The kind selects a branch of the set-up in the test below, so the strings must match those
    // compared there; a kind without a branch would place no file. The cause is a piece of text
    // that the last message must contain.
    void failureLeavesFolderAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("disk full") << "disk full"
                                   << "The disk is full.";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "cannot be made in the folder";
        QTest::newRow("no table Main") << "no table Main"
                                       << "has no table Main";
        QTest::newRow("ACE file without Main") << "ace"
                                               << "has no table Main";
        QTest::newRow("Main without Text") << "no field Text"
                                           << "has no text field Text";
        QTest::newRow("cut short") << "truncated"
                                   << "The file is cut short";
        QTest::newRow("encrypted, Access 2010") << "encrypted"
                                                << "encrypted with a password";
        QTest::newRow("first page damaged") << "bad first page"
                                            << "cannot be read";
    }

    // Sets up one obstacle by its kind, runs a start that has to fail, removes the obstacle, and
    // then makes the same checks for all kinds: the message, the unchanged bytes and the unchanged
    // names.
    void failureLeavesFolderAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        std::unique_ptr<FailingVfs> vfs;
        bool readOnlyFolder = false;
        if (kind == QLatin1String("disk full")) {
            placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
            vfs = std::make_unique<FailingVfs>();
            // Makes SQLite's writes to a database file end in SQLITE_FULL, so a full disk is met
            // without filling one.
            vfs->failWrites(FailingVfs::Target::Database, SQLITE_FULL);
        } else if (kind == QLatin1String("read-only folder")) {
            if (::geteuid() == 0) {
                QSKIP("a folder is never read-only to the superuser");
            }
            placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
            // Only noted here. The permissions change further down, after the file has been
            // written and its state read.
            readOnlyFolder = true;
        } else if (kind == QLatin1String("no table Main")) {
            placeAsEntryFile(QStringLiteral("nomain-jet4.mdb"));
        } else if (kind == QLatin1String("ace")) {
            placeAsEntryFile(QStringLiteral("calcFieldTestV2010.accdb"));
        } else if (kind == QLatin1String("no field Text")) {
            // The table is called Main and its columns are Title and Body, so the search for the
            // table succeeds and it is the field Text that is not found.
            const QJsonObject table{
                {QStringLiteral("name"), QStringLiteral("Main")},
                {QStringLiteral("columns"),
                 QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Title")},
                                        {QStringLiteral("type"), QStringLiteral("text")}},
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("Body")},
                                        {QStringLiteral("type"), QStringLiteral("memo")}}}},
                {QStringLiteral("rows"),
                 QJsonArray{QJsonArray{QStringLiteral("a"), QStringLiteral("b")}}}};
            QVERIFY(jet::writeAccess(
                WorkingFolder::entryFile(),
                QJsonDocument(QJsonObject{{QStringLiteral("tables"), QJsonArray{table}}})));
        } else if (kind == QLatin1String("truncated")) {
            // Takes 8 * 4096 = 32768 bytes off the end, eight pages of a Jet 4 file. The first
            // page stays as it was, so the file still looks like an Access file when it is opened.
            const QByteArray whole = m_jet.bytes(QStringLiteral("main-jet4.mdb"));
            fixture::writeFileBytes(WorkingFolder::entryFile(),
                                    whole.left(whole.size() - 8 * 4096));
        } else if (kind == QLatin1String("encrypted")) {
            QVERIFY(jet::writeAccess(
                WorkingFolder::entryFile(), m_jet.layout(QStringLiteral("main-jet4.mdb")), 4,
                {QStringLiteral("--ace"), QStringLiteral("--encrypted"), QStringLiteral("agile")}));
        } else if (kind == QLatin1String("bad first page")) {
            QByteArray whole = m_jet.bytes(QStringLiteral("main-jet4.mdb"));
            // Writing to this QByteArray detaches it, so the bytes that m_jet may keep for other
            // rows do not change with it.
            whole[0x14] = char(0x7f); // the version byte
            fixture::writeFileBytes(WorkingFolder::entryFile(), whole);
        }
        // Read after the set-up and before the start: this damaged or unsuitable file is what must
        // still be there afterwards.
        const QByteArray before = fixture::fileBytes(WorkingFolder::entryFile());
        const QStringList namesBefore = WorkingFolder::names();
        if (readOnlyFolder) {
            // Read and execute without write: the files inside can still be opened, but no name
            // can be made, renamed or removed. It comes last because the entry file itself could
            // not be created in such a folder.
            QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadUser | QFile::ExeUser);
        }
        MessageRecorder rec;
        bool started = true;
        {
            Forms forms;
            started = forms.FrmLoad_Load();
        }
        // Both obstacles go before the first check. A failed check returns at once, and the folder
        // would then stay read-only for cleanup.
        vfs.reset();
        if (readOnlyFolder) {
            QFile::setPermissions(QDir::currentPath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!started);
        QVERIFY(!rec.asked.isEmpty());
        // The last message is taken and not the first, because a failure met while copying comes
        // after the conversion question.
        const MessageRequest& told = rec.asked.last();
        QCOMPARE(told.title, QStringLiteral("Tovrel 95"));
        QCOMPARE(told.buttons, int(window_services::OkOnly));
        QVERIFY2(told.prompt.contains(WorkingFolder::nativeEntryFile()), qPrintable(told.prompt));
        QVERIFY2(told.prompt.contains(cause), qPrintable(told.prompt));
        // The program ends once this is answered, and says so, as at every failed start.
        QVERIFY2(told.prompt.endsWith(QStringLiteral("\n\nTovrel 95 will now close.")),
                 qPrintable(told.prompt));
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), before);
        QCOMPARE(WorkingFolder::names(), namesBefore);
    }

    // A start after a kill between the steps: the folder holds the Access file under one name
    // or two, and perhaps a stray temporary file; the program starts and converts again.
    void startAfterKilledConversionWorks()
    {
        placeAsEntryFile(QStringLiteral("main-jet4.mdb"));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        // Killed after the hard link was made, before the rename.
        QCOMPARE(::link("email.mdb", "email.access.mdb"), 0);
        // SQLite names a rollback journal after its database with "-journal" added, so a stopped
        // conversion can leave two stray names, and both have to go.
        fixture::writeFileBytes(QStringLiteral(".email-Ab12Cd.new"), "half a file");
        fixture::writeFileBytes(QStringLiteral(".email-Ab12Cd.new-journal"), "its journal");
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 m_jet.rows(QStringLiteral("main-jet4.mdb")));
        // The link left by the stopped conversion is the backup; no second one is made.
        QVERIFY2(rec.asked.at(0).prompt.contains(QStringLiteral("email.access.mdb")),
                 qPrintable(rec.asked.at(0).prompt));
        // The stray temporary file and its journal are gone: nothing is left beside it.
        QCOMPARE(WorkingFolder::names(),
                 (QStringList{QStringLiteral("email.access.mdb"), QStringLiteral("email.mdb")}));
        // After the link both names stand for one file. Had the start written into email.mdb in
        // place, the backup would have changed with it; equal bytes show that the name was given
        // to a new file instead.
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")), original);
    }

    // A database password is asked for in a box whose field shows no character; a wrong one
    // is refused and asked for again; Cancel closes the program with the file as it was.
    void passwordAskedThroughRealBox_data()
    {
        QTest::addColumn<QStringList>("typed"); // one answer a box; empty: Cancel
        QTest::addColumn<bool>("starts");
        QTest::newRow("right at once") << QStringList{QStringLiteral("Geheim 7")} << true;
        // The first answer differs from the password only in the case of one letter, so upper and
        // lower case must be told apart.
        QTest::newRow("wrong, then right")
            << QStringList{QStringLiteral("geheim 7"), QStringLiteral("Geheim 7")} << true;
        QTest::newRow("wrong, then Cancel")
            << QStringList{QStringLiteral("Geheim"), QString()} << false;
        QTest::newRow("Cancel") << QStringList{QString()} << false;
    }

    void passwordAskedThroughRealBox()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, starts);
        const QString password = QStringLiteral("Geheim 7");
        fixture::writeFileBytes(
            WorkingFolder::entryFile(),
            jet::withJet4Password(m_jet.bytes(QStringLiteral("main-jet4.mdb")), password));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        QStringList prompts;
        QList<QLineEdit::EchoMode> echo;
        QTimer answer;
        // A tick deals with one box at most: it notes the label and the echo mode, takes one
        // answer off the list and types it. "Wrong, then right" therefore needs two boxes to use
        // up its two answers.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* field = box ? box->findChild<QLineEdit*>(QStringLiteral("password")) : nullptr;
            // Between two boxes, or with another kind of modal window up, no answer is used.
            if (!field || typed.isEmpty()) {
                return;
            }
            prompts.append(box->findChild<QLabel*>()->text());
            echo.append(field->echoMode());
            const QString next = typed.takeFirst();
            if (next.isEmpty()) {
                QTest::keyClick(field, Qt::Key_Escape);
                return;
            }
            QTest::keyClicks(field, next);
            QTest::keyClick(field, Qt::Key_Return);
        });
        answer.start(10);
        MessageRecorder rec;
        bool started = false;
        {
            Forms forms;
            started = forms.FrmLoad_Load();
        }
        answer.stop();
        QCOMPARE(started, starts);
        // Answers left over would mean that the program asked fewer times than the row expects.
        QVERIFY(typed.isEmpty());
        for (const QLineEdit::EchoMode mode : echo) {
            QCOMPARE(mode, QLineEdit::Password);
        }
        QVERIFY2(prompts.first().contains(WorkingFolder::nativeEntryFile()) &&
                     prompts.first().contains(QStringLiteral("password")),
                 qPrintable(prompts.first()));
        // With a single box mid(1) is empty and nothing is checked; from the second box on, the
        // label must say that the last answer was wrong.
        for (const QString& again : prompts.mid(1)) {
            QVERIFY2(again.contains(QStringLiteral("is not the password")), qPrintable(again));
        }
        // Nothing the program showed or wrote holds the password.
        for (const MessageRequest& asked : rec.asked) {
            QVERIFY(!asked.prompt.contains(password));
        }
        const QByteArray stored = fixture::fileBytes(WorkingFolder::entryFile());
        QVERIFY(!stored.contains(password.toUtf8()));
        if (!starts) {
            // The password comes before the conversion question, so after Cancel the recorder must
            // not have seen a message at all.
            QVERIFY(rec.asked.isEmpty());
            QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
            QCOMPARE(stored, original);
            return;
        }
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 m_jet.rows(QStringLiteral("main-jet4.mdb")));
        // The backup is the file still under its password, byte for byte, and not an unlocked
        // copy.
        QCOMPARE(fixture::fileBytes(QStringLiteral("email.access.mdb")), original);
    }

    // Cancel in the progress dialog, by its button or by Escape: the program closes as after
    // Cancel in the question, the Access file as it was, nothing beside it.
    void cancelWhileCopying_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel clicked") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelWhileCopying()
    {
        QFETCH(bool, escape);
        QJsonArray rows;
        for (int i = 0; i < 1000; ++i) {
            rows.append(QJsonArray{QStringLiteral("Entry %1").arg(i), QStringLiteral("Text")});
        }
        QVERIFY(jet::writeAccess(WorkingFolder::entryFile(), QJsonDocument(rows)));
        const QByteArray original = fixture::fileBytes(WorkingFolder::entryFile());
        // Shown at the first step, as a long copy shows it after a moment.
        setCopyProgressDelay(0);
        bool cancelled = false;
        QString label;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            // Goes through the top-level windows and picks the dialog by its type, so it is found
            // whether or not it is the active modal window.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(window);
                if (!progress || !progress->isVisible() || cancelled) {
                    continue;
                }
                // Set before the key or click is sent, so that a tick arriving while it is being
                // handled finds the work done.
                cancelled = true;
                label = progress->labelText();
                if (escape) {
                    QTest::keyClick(progress, Qt::Key_Escape);
                } else {
                    auto* button = progress->findChild<QPushButton*>();
                    QCOMPARE(button->text(), QStringLiteral("Cancel"));
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        // A zero interval fires whenever the event loop has nothing else to do, so the dialog is
        // met as soon as the copy lets events through.
        user.start(0);
        MessageRecorder rec;
        bool started = true;
        {
            Forms forms;
            started = forms.FrmLoad_Load();
            QCOMPARE(mainwin::visibleWindows(), QWidgetList());
        }
        user.stop();
        // Put back ahead of the checks that follow, since a failed check would return past this
        // line and later tests would run with the zero delay.
        setCopyProgressDelay(-1);
        // Without this check the test could not tell a cancelled copy from a start in which the
        // dialog never came up.
        QVERIFY(cancelled);
        QVERIFY2(label.contains(QStringLiteral("Copying")), qPrintable(label));
        QVERIFY(!started);
        // The question only: no message about a failure follows.
        QCOMPARE(rec.asked.size(), 1);
        QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), original);
    }

    // Half UTF-16 pairs are stored as U+FFFD, and the program says how many after copying.
    void replacedCharactersAreTold()
    {
        QVERIFY(jet::writeAccess(WorkingFolder::entryFile(),
                                 QJsonDocument(QJsonArray{QJsonArray{
                                     QStringLiteral("Name"), QStringLiteral("x\u4e01\u4e01y")}})));
        QByteArray bytes = fixture::fileBytes(WorkingFolder::entryFile());
        // U+4E01 lies in the file as the bytes 01 4E, low byte first. Changing 4E to DC turns it
        // into U+DC01, the second half of a pair with no first half before it. The length stays
        // the same, so nothing else in the file moves; both characters are changed, hence "2
        // characters" below.
        bytes.replace(QByteArray("\x01\x4e", 2), QByteArray("\x01\xdc", 2));
        fixture::writeFileBytes(WorkingFolder::entryFile(), bytes);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QCOMPARE(rec.asked.size(), 2);
        const QString told = rec.asked.at(1).prompt;
        QCOMPARE(rec.asked.at(1).buttons, int(window_services::OkOnly));
        for (const QString& part : {QStringLiteral("2 characters"), QStringLiteral("\ufffd")}) {
            QVERIFY2(told.contains(part), qPrintable(told));
        }
        QCOMPARE(
            fixture::readEntries(WorkingFolder::entryFile()),
            (std::vector<jet::Row>{{QStringLiteral("Name"), QStringLiteral("x\ufffd\ufffdy")}}));
    }

private:
    // Lays an Access file down as the working folder's email.mdb, writable as a user's own
    // file is.
    void placeAsEntryFile(const QString& name)
    {
        // Writing the bytes, and not copying the file, keeps the permissions of the sample out of
        // the working folder.
        fixture::writeFileBytes(WorkingFolder::entryFile(), m_jet.bytes(name));
    }

    // One test object serves the whole run, so this is shared by the tests, which take bytes and
    // rows from it and change only their own copies.
    jet::Files m_jet;
    WorkingFolder m_folder;
};

// Makes a QApplication, which the windows and dialogs of these tests need.
QTEST_MAIN(TestAccessStartup)
#include "tst_access_startup.moc"
