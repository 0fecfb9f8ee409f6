#include "entry_file.h"
#include "entry_fixture.h"
#include "forms.h"
#include "frm_main.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <sqlite3.h>
#include <sys/file.h>

using mainwin::kClipboardBefore;
using mainwin::WorkingFolder;

namespace {

// Builds one 4096-byte block of zeros that carries only the marks of a Jet header. The text is
// exactly 15 characters and replaces 15 bytes, at offsets 4 to 18, so the block keeps its size.
QByteArray accessHeader()
{
    QByteArray bytes(4096, '\0');
    bytes[1] = '\x01';
    bytes.replace(4, 15, "Standard Jet DB");
    return bytes;
}

// Lays down an entry file that cannot serve, as named by a row of the refusal table.
void makeUnusableFile(const QString& kind, const QString& path)
{
    // The kinds must match the first column of the refusal table letter for letter; the last
    // branch fails the test for a name that none of the others takes.
    if (kind == QLatin1String("text")) {
        fixture::writeFileBytes(path, "Dear Sir,\nthank you for your letter.\n");
    } else if (kind == QLatin1String("zero bytes")) {
        fixture::writeFileBytes(path, {});
    } else if (kind == QLatin1String("access")) {
        fixture::writeFileBytes(path, accessHeader());
    } else if (kind == QLatin1String("folder")) {
        // Here the name is relative and path is not used, so the current folder must be the one
        // that holds the entry file.
        QVERIFY(QDir::current().mkdir(QStringLiteral("email.mdb")));
    } else if (kind == QLatin1String("no table Main")) {
        // Both fields are there under their right names, so only the missing table Main can be the
        // cause of the refusal.
        fixture::execSql(path, QStringLiteral("CREATE TABLE Entries (Title TEXT, Text TEXT); "
                                              "INSERT INTO Entries VALUES ('a', 'b')"));
    } else if (kind == QLatin1String("no field Text")) {
        fixture::execSql(path, QStringLiteral("CREATE TABLE Main (Title TEXT, Body TEXT); "
                                              "INSERT INTO Main VALUES ('a', 'b')"));
    } else if (kind == QLatin1String("damaged index")) {
        // The file is created whole first, then the root page of MainTitles is spoiled. The table
        // itself is left alone, so the damage shows only when something reads through that index.
        QVERIFY(!store::createEntryFile(path).isError());
        fixture::spoilRootPage(path, QStringLiteral("MainTitles"));
    } else if (kind == QLatin1String("damaged table")) {
        fixture::writeEntryFile(path, {{QStringLiteral("a"), QStringLiteral("b")}});
        fixture::spoilRootPage(path, QStringLiteral("Main"));
    } else if (kind == QLatin1String("WAL, no rowid")) {
        // SQLite records WAL mode in the file itself, so it outlasts this connection. WITHOUT
        // ROWID requires a primary key, hence the key on Title.
        fixture::execSql(path, QStringLiteral("PRAGMA journal_mode = WAL; CREATE TABLE Main "
                                              "(Title TEXT PRIMARY KEY, Text TEXT) WITHOUT ROWID; "
                                              "INSERT INTO Main VALUES ('a', 'b')"));
    } else if (kind == QLatin1String("WAL, damaged table")) {
        QVERIFY(!store::createEntryFile(path).isError());
        // The switch to WAL comes while the file is still whole, because it goes through SQLite;
        // the page is spoiled afterwards. What is spoiled is MainTitles, as for "damaged index".
        fixture::execSql(path, QStringLiteral("PRAGMA journal_mode = WAL"));
        fixture::spoilRootPage(path, QStringLiteral("MainTitles"));
    } else if (kind == QLatin1String("dangling link")) {
        // The link is made at path and points to a name that no row creates, so the folder has an
        // entry there but opening it finds no file.
        QVERIFY(QFile::link(QStringLiteral("elsewhere.mdb"), path));
    } else {
        QFAIL("unknown kind of file");
    }
}

// Another program that stores in a WAL-mode file and ends without copying its log into the
// file, as one killed or set up so does: what it stored is in the log beside the file alone.
void leaveInLog(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error here and not a new, empty database.
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    // SQLite normally copies the log into the file and deletes it when the last connection closes.
    // This switch must be set before the close, or no log would be left to test with.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The result is kept and checked only after the close, since a failing QCOMPARE returns at
    // once and would leave the connection open.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the test function, so no test runs outside its working
    // folder.
    void init() { QVERIFY(mainwin::enterWithClipboard(m_folder)); }

    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    void missingFileIsCreatedWithStarterEntry()
    {
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());

        QCOMPARE(rec.asked.size(), 0);
        // The exact list also shows that no journal or other helper file is left beside the new
        // entry file.
        QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
        const std::vector<fixture::Entry> stored = fixture::readEntries(WorkingFolder::entryFile());
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored.at(0).first, QStringLiteral("Welcome to Tovrel 95"));
        QVERIFY(stored.at(0).second.contains(QStringLiteral("Double-click")));

        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(mainwin::lines(*main.ui->List1),
                 QStringList{QStringLiteral("Welcome to Tovrel 95")});
        mainwin::doubleClickLine(*main.ui->List1, 0);
        // The comparison is retried while events run, so the text need not be on the clipboard the
        // moment the double-click returns.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), stored.at(0).second);
    }

    // The first start writes the first entry in the language it speaks, and a start in
    // another language later leaves it as it was written.
    void firstEntryIsInTheLanguageOfTheFirstStart()
    {
        const QString catalogues = QStringLiteral(TOVREL_FIRST_ENTRY_CATALOGUES);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("first_entry_de"), catalogues));
        QVERIFY(QCoreApplication::installTranslator(&german));
        {
            Forms forms;
            const bool loaded = forms.FrmLoad_Load();
            QCoreApplication::removeTranslator(&german);
            QVERIFY(loaded);
        }
        const std::vector<fixture::Entry> written =
            fixture::readEntries(WorkingFolder::entryFile());
        QCOMPARE(written.size(), std::size_t(1));
        QCOMPARE(written.at(0).first, QStringLiteral("Willkommen bei Tovrel 95"));
        QCOMPARE(written.at(0).second,
                 QStringLiteral("Dies ist Ihr erster Textbaustein.\n\nDoppelklick kopiert."));

        QTranslator french;
        QVERIFY(french.load(QStringLiteral("first_entry_fr"), catalogues));
        QVERIFY(QCoreApplication::installTranslator(&french));
        Forms forms;
        const bool loaded = forms.FrmLoad_Load();
        QCoreApplication::removeTranslator(&french);
        QVERIFY(loaded);
        QCOMPARE(mainwin::lines(*forms.frmMain.loaded()->ui->List1),
                 QStringList{QStringLiteral("Willkommen bei Tovrel 95")});
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), written);
    }

    // What an export killed half way left in the working folder goes at the next start; a file
    // another copy of the program is still writing there stays.
    void startClearsAwayWhatAKilledExportLeft()
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("a")}});
        fixture::writeFileBytes(QStringLiteral(".export-Ab12Cd.new"), "half a file");
        fixture::writeFileBytes(QStringLiteral(".export-Ab12Cd.new-journal"), "its journal");
        fixture::writeFileBytes(QStringLiteral(".export-Ef34Gh.new"), "being written");
        QFile held(QStringLiteral(".export-Ef34Gh.new"));
        QVERIFY(held.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QCOMPARE(rec.asked.size(), 0);
        QCOMPARE(WorkingFolder::names(),
                 (QStringList{QStringLiteral(".export-Ef34Gh.new"), QStringLiteral("email.mdb")}));
    }

    void unusableFileIsRefusedUntouched_data()
    {
        // The kind chooses the branch in makeUnusableFile(); the cause is a part of the message
        // and not the whole of it. "The file is damaged (" stops at the bracket, so the detail
        // after it may vary.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("text file") << "text"
                                   << "The file is not an SQLite database.";
        QTest::newRow("zero bytes") << "zero bytes"
                                    << "The file is empty (0 bytes) and holds no entries.";
        QTest::newRow("Access header") << "access"
                                       << "This is a Microsoft Access database.";
        QTest::newRow("folder") << "folder"
                                << "This is a folder, not a file.";
        QTest::newRow("no table Main")
            << "no table Main"
            << "The database has no table Main, so it holds no tovrel entries.";
        QTest::newRow("Main without Text") << "no field Text"
                                           << "Table Main lacks the field Text.";
        // A file that is simply missing is created at start-up, but a link whose target is missing
        // is refused, and nothing may be created at the target either.
        QTest::newRow("link to nothing") << "dangling link"
                                         << "The file does not exist.";
        // Found only by reading the names, which start-up does once, for the main window.
        QTest::newRow("program's file, names damaged") << "damaged index"
                                                       << "The file is damaged (";
        QTest::newRow("other tool's file, table damaged") << "damaged table"
                                                          << "The file is damaged (";
        // Refused only once the file is open: it is still in the mode it was.
        QTest::newRow("WAL mode, table without rowid") << "WAL, no rowid"
                                                       << "rowid";
        QTest::newRow("WAL mode, names damaged") << "WAL, damaged table"
                                                 << "The file is damaged (";
    }

    void unusableFileIsRefusedUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QString file = WorkingFolder::entryFile();
        makeUnusableFile(kind, file);
        const QByteArray bytesBefore = fixture::fileBytes(file);
        const QStringList namesBefore = WorkingFolder::names();
        MessageRecorder rec;

        {
            // The forms live in their own block so that they are destroyed before the file is
            // compared; a write made while they close would be caught as well.
            Forms forms;
            QVERIFY(!forms.FrmLoad_Load());
            QCOMPARE(mainwin::visibleWindows(), QWidgetList());
            QCOMPARE(rec.asked.size(), 1);
        }

        const window_services::MessageRequest& asked = rec.asked.at(0);
        QCOMPARE(asked.title, QStringLiteral("Tovrel 95"));
        QCOMPARE(asked.buttons, int(window_services::OkOnly));
        QVERIFY2(asked.prompt.contains(WorkingFolder::nativeEntryFile()), qPrintable(asked.prompt));
        QVERIFY2(asked.prompt.contains(cause), qPrintable(asked.prompt));
        QVERIFY2(asked.prompt.contains(QStringLiteral("The file has not been changed.")),
                 qPrintable(asked.prompt));
        QCOMPARE(fixture::fileBytes(file), bytesBefore);
        // Together with the bytes this covers traces beside the file, such as a log or journal
        // left by opening it.
        QCOMPARE(WorkingFolder::names(), namesBefore);
    }

    // The same refusal through the real message box, answered the way a user would.
    void refusalShowsRealMessageBox()
    {
        makeUnusableFile(QStringLiteral("text"), WorkingFolder::entryFile());
        QString title;
        QString text;
        int buttons = 0;
        QTimer answer;
        // The message box runs its own event loop inside FrmLoad_Load(), so the test cannot go on
        // to answer it; the timer fires within that loop. Ticks before the box is up find no
        // active message box and do nothing.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                buttons = int(box->buttons().size());
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(10);

        Forms forms;
        QVERIFY(!forms.FrmLoad_Load());

        QCOMPARE(title, QStringLiteral("Tovrel 95"));
        QCOMPARE(buttons, 1);
        QVERIFY2(text.contains(WorkingFolder::nativeEntryFile()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("The file is not an SQLite database.")),
                 qPrintable(text));
        QCOMPARE(mainwin::visibleWindows(), QWidgetList());
    }

    // The first Edit Tovrels lists the file as it is then: what another program changed
    // after start-up shows, in the file's order.
    void firstEditShowsFileAsItIsThen()
    {
        const QString file = WorkingFolder::entryFile();
        // The new file already holds the welcome entry, which is why that title comes first in the
        // lists expected below.
        QVERIFY(!store::createEntryFile(file).isError());
        fixture::execSql(file, QStringLiteral("INSERT INTO Main (Title, Text) VALUES "
                                              "('Zweite Grüße', '2'), ('Third', '3')"));
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QStringList atStart = {QStringLiteral("Welcome to Tovrel 95"),
                                     QStringLiteral("Zweite Grüße"), QStringLiteral("Third")};
        QCOMPARE(mainwin::lines(*main.ui->List1), atStart);

        fixture::execSql(file, QStringLiteral("UPDATE Main SET Title = 'Second' WHERE "
                                              "Title = 'Zweite Grüße'; DELETE FROM Main WHERE "
                                              "Title = 'Third'; INSERT INTO Main (Title, Text) "
                                              "VALUES ('Fourth', '4')"));
        // The main window still shows the titles read at start-up, so the new ones found below can
        // only come from opening the edit window.
        QCOMPARE(mainwin::lines(*main.ui->List1), atStart);
        QMenuBar* bar = main.menuBar();
        // The click goes to the place of the action on the menu bar, the user's own way in, which
        // is why the window had to be exposed first.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(main.ui->edit).center());

        FrmEdit* edit = forms.frmEdit.loaded();
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(mainwin::lines(*edit->ui->List1),
                 (QStringList{QStringLiteral("Welcome to Tovrel 95"), QStringLiteral("Second"),
                              QStringLiteral("Fourth")}));
        QCOMPARE(rec.asked.size(), 0);
    }

    // A file another program keeps in WAL mode is used in that mode: reading it, copying from
    // it and opening the edit window write nothing, and a log that program left beside the
    // file, with entries not yet copied into it, stays too.
    void walFileStaysAsItIs_data()
    {
        QTest::addColumn<bool>("leftInLog");
        QTest::newRow("log empty") << false;
        QTest::newRow("log left with an entry") << true;
    }

    void walFileStaysAsItIs()
    {
        QFETCH(bool, leftInLog);
        const QString file = WorkingFolder::entryFile();
        fixture::writeEntryFile(file, {{QStringLiteral("Filed"), QStringLiteral("in the file")}});
        fixture::execSql(file, QStringLiteral("PRAGMA journal_mode = WAL"));
        QStringList expected{QStringLiteral("Filed")};
        if (leftInLog) {
            // This entry exists only in the log, so it appears in the lists only if the program
            // reads the log along with the file.
            leaveInLog(file, "INSERT INTO Main (Title, Text) VALUES ('Logged', 'in the log')");
            expected.append(QStringLiteral("Logged"));
        }
        const QByteArray bytesBefore = fixture::fileBytes(file);
        const QByteArray logBefore = fixture::fileBytes(file + QStringLiteral("-wal"));
        const QStringList namesBefore = WorkingFolder::names();
        MessageRecorder rec;
        {
            Forms forms;
            QVERIFY(forms.FrmLoad_Load());
            FrmMain& main = *forms.frmMain.loaded();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QCOMPARE(mainwin::lines(*main.ui->List1), expected);
            mainwin::doubleClickLine(*main.ui->List1, int(expected.size()) - 1);
            QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                         leftInLog ? QStringLiteral("in the log") : QStringLiteral("in the file"));
            QMenuBar* bar = main.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(main.ui->edit).center());
            FrmEdit* edit = forms.frmEdit.loaded();
            QVERIFY(edit && edit->isVisible());
            QCOMPARE(mainwin::lines(*edit->ui->List1), expected);
            QTest::mouseClick(edit->ui->CmdOK, Qt::LeftButton);
            QVERIFY(forms.frmMain.loaded());
        }
        // Objects released with deleteLater() wait for an event loop that is not running here.
        // They are deleted now, so that the comparisons below see the file after the last of them
        // is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rec.asked.size(), 0);

        const QByteArray bytesAfter = fixture::fileBytes(file);
        QVERIFY(bytesAfter == bytesBefore);
        // Bytes 18 and 19 of the header say 2 for WAL mode, 1 for a rollback journal.
        QCOMPARE(int(bytesAfter.at(18)), 2);
        QCOMPARE(int(bytesAfter.at(19)), 2);
        QVERIFY(fixture::fileBytes(file + QStringLiteral("-wal")) == logBefore);
        QCOMPARE(WorkingFolder::names(), namesBefore);
        // Reading through the database comes last: an ordinary connection may copy the log into
        // the file as it closes, which would upset the byte comparisons above.
        QCOMPARE(fixture::readTitles(file), expected);
    }

    void emptyMainGivesEmptyWorkingWindow()
    {
        // Unlike the file of zero bytes, which is refused, this is a proper database whose table
        // Main has no rows, and it must open without a message.
        fixture::writeEntryFile(WorkingFolder::entryFile(), {});
        const QByteArray bytesBefore = fixture::fileBytes(WorkingFolder::entryFile());
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.ui->List1->count(), 0);
        QCOMPARE(forms.frmEdit.loaded()->ui->List1->count(), 0);

        window_services::ListBox& list = *main.ui->List1;
        // With no lines there is no line to aim at, so the clicks go to the middle of the empty
        // list. Neither they nor Return may copy anything, raise a message or close the window.
        const QPoint inside = list.viewport()->rect().center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, inside);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, inside);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);

        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
        QCOMPARE(rec.asked.size(), 0);
        QVERIFY(main.isVisible());
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()).size(), std::size_t(0));
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), bytesBefore);
    }

private:
    WorkingFolder m_folder;
};

// The class is declared in a source file, so the moc output has to be included after it for its
// meta-object to be built.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
