#include "end_requests.h"
#include "entry_fixture.h"
#include "entry_folder.h"
#include "forms.h"
#include "frm_main.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "recovery_file.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <optional>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using mainwin::WorkingFolder;
using Entries = std::vector<fixture::Entry>;

namespace {

const Entries kTwo{{"A", "a"}, {"B", "b"}};

// Opens the edit window from the main window's menu and clicks line `line`, as the user
// does before typing; null when the window did not come.
FrmEdit* openEditWindow(Forms& forms, int line = 0)
{
    forms.frmMain.loaded()->ui->edit->trigger();
    FrmEdit* edit = forms.frmEdit.loaded();
    if (!edit || !QTest::qWaitForWindowActive(edit)) {
        return nullptr;
    }
    window_services::ListBox& list = *edit->ui->List1;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(line).center());
    return edit;
}

QString allAsked(const MessageRecorder& rec)
{
    QStringList prompts;
    for (const window_services::MessageRequest& asked : rec.asked) {
        prompts.append(asked.prompt);
    }
    return prompts.join(QStringLiteral("\n---\n"));
}

// A WAL-mode entry file as another program leaves it: `log` says what lies beside it.
void writeWalFile(const QString& path, const QString& log)
{
    fixture::writeEntryFile(path, kTwo);
    fixture::execSql(path, QStringLiteral("PRAGMA journal_mode = WAL"));
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    if (log == QLatin1String("log left, not yet in the file")) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    } else if (log == QLatin1String("log left, in the file")) {
        int persist = 1;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    const int rc = sqlite3_exec(db, "INSERT INTO Main (Title, Text) VALUES ('C', 'c')", nullptr,
                                nullptr, nullptr);
    if (log == QLatin1String("log left, in the file")) {
        sqlite3_exec(db, "PRAGMA wal_checkpoint(FULL)", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
    // Nobody has the file open now: the index is what a read-only folder cannot give.
    QFile::remove(path + QStringLiteral("-shm"));
    QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size() > 0, log.startsWith("log left"));
}

// Makes the working folder read-only for this process as a read-only medium or share is:
// for the superuser, whom folder permissions do not stop, by a read-only mount of it in a
// mount namespace of the test's own; for anyone else by taking away the write permission.
// Empty, or what the machine lacks.
QString makeFolderReadOnly(bool& mounted)
{
    mounted = false;
    const QString folder = QDir::currentPath();
    if (::geteuid() != 0) {
        return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0
                   ? QString()
                   : QStringLiteral("needs a folder whose permissions can be changed");
    }
    static const bool ownNamespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!ownNamespace) {
        return QStringLiteral("needs a mount namespace of its own for a read-only folder");
    }
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
        return QStringLiteral("needs bind mounts for a read-only folder");
    }
    mounted = true;
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0) {
        return QStringLiteral("needs read-only bind mounts for a read-only folder");
    }
    // The working folder is now the read-only one laid over it.
    QDir::setCurrent(folder);
    return {};
}

void makeFolderWritable(bool mounted)
{
    const QByteArray path = QFile::encodeName(QDir::currentPath());
    if (mounted) {
        QDir::setCurrent(QDir::tempPath());
        ::umount2(path.constData(), MNT_DETACH);
        QDir::setCurrent(QString::fromLocal8Bit(path));
    } else {
        ::chmod(path.constData(), 0700);
    }
}

} // namespace

// A collection kept where other programs write too: read-only media and shares, folders a
// sync client copies between computers, network file systems.
class TestSharedFolders : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(mainwin::enterWithClipboard(m_folder)); }

    void cleanup()
    {
        store::setFolderKindProbe({});
        mainwin::leaveAndCheckWindows(m_folder);
    }

    void readOnlyWalFileServes_data()
    {
        QTest::addColumn<QString>("log");
        QTest::newRow("taken into the file, no log left") << "no log";
        QTest::newRow("taken into the file, log left") << "log left, in the file";
        QTest::newRow("log left that the file lacks") << "log left, not yet in the file";
    }

    // A WAL-mode file in a folder that takes no writing has no index beside it and none can
    // be made: the list shows every entry, quick copy works, the edit window says that
    // nothing can be changed, and the folder stays as it was.
    void readOnlyWalFileServes()
    {
        QFETCH(QString, log);
        writeWalFile(WorkingFolder::entryFile(), log);
        const QStringList names = WorkingFolder::names();
        const QByteArray bytes = fixture::fileBytes(WorkingFolder::entryFile());
        bool mounted = false;
        const QString lacking = makeFolderReadOnly(mounted);
        auto writable = qScopeGuard([&] { makeFolderWritable(mounted); });
        if (!lacking.isEmpty()) {
            QSKIP(qPrintable(lacking));
        }

        MessageRecorder rec;
        {
            Forms forms;
            QVERIFY2(forms.FrmLoad_Load(), qPrintable(allAsked(rec)));
            QCOMPARE(rec.asked.size(), 0);
            FrmMain& main = *forms.frmMain.loaded();
            QCOMPARE(mainwin::lines(*main.ui->List1), (QStringList{"A", "B", "C"}));
            mainwin::doubleClickLine(*main.ui->List1, 2);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("c"));

            FrmEdit* edit = openEditWindow(forms, 2);
            QVERIFY(edit);
            QCOMPARE(rec.asked.size(), 1);
            QVERIFY2(rec.asked[0].prompt.contains("cannot store changes in it"),
                     qPrintable(rec.asked[0].prompt));
            QVERIFY2(rec.asked[0].prompt.contains(
                         ::geteuid() == 0
                             ? "The file system that holds the file is read-only."
                             : "The folder that holds the file does not let Tovrel 95 write"),
                     qPrintable(rec.asked[0].prompt));
            QCOMPARE(edit->ui->Text2->toPlainText(), QStringLiteral("c"));
            QVERIFY(edit->ui->Text1->isReadOnly());
            QVERIFY(!edit->ui->CmdSave->isEnabled());
            edit->close();
            QVERIFY(forms.frmMain.loaded() && forms.frmMain.loaded()->isVisible());
        }
        QCOMPARE(WorkingFolder::names(), names);
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()), bytes);
    }

    void conflictCopyOffered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("offered");

        const int ok = window_services::AnswerOk;
        const int cancel = window_services::AnswerCancel;
        QTest::newRow("Dropbox") << "email (Ann's conflicted copy 2024-05-02).mdb" << ok << true;
        QTest::newRow("Dropbox, second copy")
            << "email (Ann's conflicted copy 2024-05-02 (1)).mdb" << ok << true;
        QTest::newRow("Nextcloud") << "email (conflicted copy 2024-05-02 101500).mdb" << ok << true;
        QTest::newRow("Nextcloud, ownCloud, older")
            << "email_conflict-20240502-101500.mdb" << ok << true;
        QTest::newRow("Syncthing")
            << "email.sync-conflict-20240502-101500-ABCDEFG.mdb" << ok << true;
        QTest::newRow("Cancel") << "email.sync-conflict-20240502-101500-ABCDEFG.mdb" << cancel
                                << true;
        QTest::newRow("a copy the user made") << "email (copy).mdb" << ok << false;
        QTest::newRow("another collection's conflict")
            << "notes (Ann's conflicted copy 2024-05-02).mdb" << ok << false;
        QTest::newRow("a backup") << "email.mdb.sync-conflict-20240502-101500-ABCDEFG" << ok
                                  << false;
    }

    // A sync client's conflict copy beside the entry file is named once at start, with the
    // offer to import it; its entries that are here already are not added twice, and the
    // copy itself is never touched.
    void conflictCopyOffered()
    {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(bool, offered);
        fixture::writeEntryFile(WorkingFolder::entryFile(), kTwo);
        const QString copy = QDir::current().filePath(name);
        fixture::writeEntryFile(copy, {{"A", "a"}, {"B", "b changed elsewhere"}, {"C", "c"}});
        const QByteArray copyBytes = fixture::fileBytes(copy);

        MessageRecorder rec({answer});
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        const Entries imported{{"A", "a"}, {"B", "b"}, {"B", "b changed elsewhere"}, {"C", "c"}};
        const bool adds = offered && answer == window_services::AnswerOk;
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), adds ? imported : kTwo);
        QCOMPARE(rec.asked.size(), offered ? (adds ? 2 : 1) : 0);
        if (offered) {
            QVERIFY2(rec.asked[0].prompt.contains(QDir::toNativeSeparators(copy)),
                     qPrintable(rec.asked[0].prompt));
            QVERIFY2(rec.asked[0].prompt.contains("sync client"), qPrintable(rec.asked[0].prompt));
            QCOMPARE(rec.asked[0].buttons, int(window_services::OkCancel));
        }
        if (adds) {
            QVERIFY2(rec.asked[1].prompt.contains("Added: 2 entries") &&
                         rec.asked[1].prompt.contains("not added again: 1 entry"),
                     qPrintable(rec.asked[1].prompt));
            QCOMPARE(mainwin::lines(*forms.frmMain.loaded()->ui->List1),
                     (QStringList{"A", "B", "B", "C"}));
        }
        QCOMPARE(fixture::fileBytes(copy), copyBytes);
    }

    void replacedFileNoticedBeforeWrite_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::addColumn<QString>("then");
        QTest::addColumn<Entries>("copied");
        QTest::addColumn<Entries>("stored");

        const Entries copied{{"A", "a"}, {"B", "b"}, {"C", "c"}};
        const Entries into{{"A typed", "a"}, {"B", "b"}, {"C", "c"}};
        // The copy brought in changed the entry that was typed into: theirs stays, and what
        // was typed becomes a new entry, as New makes it.
        const Entries theirs{{"A", "a theirs"}, {"B", "b"}};
        const Entries beside{{"A", "a theirs"}, {"B", "b"}, {"A typed", "a"}};
        for (const bool wal : {false, true}) {
            const char* mode = wal ? "WAL, " : "rollback journal, ";
            QTest::newRow(QByteArray(mode).append("Save Changes"))
                << wal << "save" << copied << into;
            QTest::newRow(QByteArray(mode).append("end signal"))
                << wal << "signal" << copied << into;
            QTest::newRow(QByteArray(mode).append("end signal, entry changed in the copy"))
                << wal << "signal" << theirs << beside;
        }
    }

    // A sync client renames a copy from another computer over the open file between typing
    // and storing: nothing goes into the old file, which nobody reads any more; Save Changes
    // says so and keeps the text, and the next store, or the end, puts it in the new file.
    void replacedFileNoticedBeforeWrite()
    {
        QFETCH(bool, wal);
        QFETCH(QString, then);
        QFETCH(Entries, copied);
        QFETCH(Entries, stored);
        const QString file = WorkingFolder::entryFile();
        fixture::writeEntryFile(file, kTwo);
        if (wal) {
            fixture::execSql(file, QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        const QString incoming = QDir::current().filePath(QStringLiteral(".incoming"));
        fixture::writeEntryFile(incoming, copied);
        // The old file stays reachable under a second name, to show what was written there.
        const QString old = QDir::current().filePath(QStringLiteral("old.mdb"));
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(old).constData()),
                 0);

        MessageRecorder rec;
        window_services::EndRequests ending({SIGTERM, SIGHUP, SIGINT});
        std::optional<Forms> forms(std::in_place);
        forms->EndWhenAsked(ending);
        QVERIFY(forms->FrmLoad_Load());
        FrmEdit* edit = openEditWindow(*forms);
        QVERIFY(edit);
        QTest::keyClicks(edit->ui->Text1, " typed");
        QVERIFY(::rename(QFile::encodeName(incoming).constData(),
                         QFile::encodeName(file).constData()) == 0);

        if (then == QLatin1String("save")) {
            QTest::mouseClick(edit->ui->CmdSave, Qt::LeftButton);
            QCOMPARE(rec.asked.size(), 1);
            QVERIFY2(rec.asked[0].prompt.contains("put another file in its place") &&
                         rec.asked[0].prompt.contains("kept in the fields"),
                     qPrintable(rec.asked[0].prompt));
            QCOMPARE(edit->ui->Text1->text(), QStringLiteral("A typed"));
            QCOMPARE(fixture::readEntries(file), copied);
            // Saved again, it goes into the file that is there now.
            QTest::mouseClick(edit->ui->CmdSave, Qt::LeftButton);
            QVERIFY2(rec.asked.size() == 1, qPrintable(allAsked(rec)));
            QCOMPARE(mainwin::lines(*edit->ui->List1), (QStringList{"A typed", "B", "C"}));
            forms.reset();
        } else {
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
            QCOMPARE(mainwin::runEventLoop(), 0);
            forms.reset();
            QVERIFY2(rec.asked.isEmpty(), qPrintable(allAsked(rec)));
            QVERIFY(!QFile::exists(store::recoveryFilePath(file)));
        }
        QCOMPARE(fixture::readEntries(file), stored);
        QCOMPARE(fixture::readEntries(old), kTwo);
    }

    void networkFolderSaidOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("NFS") << int(store::FolderKind::Nfs) << "(NFS)";
        QTest::newRow("SMB") << int(store::FolderKind::Smb) << "(SMB/CIFS)";
        QTest::newRow("FUSE") << int(store::FolderKind::Fuse) << "(FUSE)";
        QTest::newRow("local") << int(store::FolderKind::Local) << "";
    }

    // Where locks may not hold, the edit window says so the first time it opens, once, and
    // everything works as usual.
    void networkFolderSaidOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, said);
        store::setFolderKindProbe([kind](const QString&) { return store::FolderKind(kind); });
        fixture::writeEntryFile(WorkingFolder::entryFile(), kTwo);
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QCOMPARE(rec.asked.size(), 0);
        for (int opening = 0; opening < 2; ++opening) {
            FrmEdit* edit = openEditWindow(forms, 1);
            QVERIFY(edit);
            QTest::keyClicks(edit->ui->Text1, QString::number(opening));
            edit->close();
        }
        QCOMPARE(rec.asked.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty()) {
            QVERIFY2(rec.asked[0].prompt.contains(said) &&
                         rec.asked[0].prompt.contains(WorkingFolder::nativeEntryFile()) &&
                         rec.asked[0].prompt.contains("works as usual"),
                     qPrintable(rec.asked[0].prompt));
            QCOMPARE(rec.asked[0].buttons, int(window_services::OkOnly));
        }
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (Entries{{"A", "a"}, {"B01", "b"}}));
    }

    // The file system's own answer: a folder here is local, and a FUSE mount of one, where
    // the machine can make one, is FUSE; a first start there makes a file with a rollback
    // journal, says so when the edit window opens, and stores as anywhere else.
    void folderKindOfRealFileSystems()
    {
        QCOMPARE(store::folderKind(WorkingFolder::entryFile()), store::FolderKind::Local);
        QCOMPARE(store::folderKind(QDir::currentPath()), store::FolderKind::Local);

        const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
        if (bindfs.isEmpty() || !QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
            QSKIP("needs bindfs and /dev/fuse for a FUSE mount");
        }
        const QString below = QDir::current().filePath(QStringLiteral("below"));
        const QString fuse = QDir::current().filePath(QStringLiteral("fuse"));
        QVERIFY(QDir().mkpath(below) && QDir().mkpath(fuse));
        if (QProcess::execute(bindfs, {below, fuse}) != 0) {
            QSKIP("needs a FUSE mount that bindfs can make here");
        }
        auto unmount = qScopeGuard([&] {
            QDir::setCurrent(QDir::tempPath());
            if (QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), fuse}) !=
                0) {
                QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), fuse});
            }
        });
        QVERIFY(QDir::setCurrent(fuse));
        QCOMPARE(store::folderKind(QDir::currentPath()), store::FolderKind::Fuse);

        MessageRecorder rec;
        {
            Forms forms;
            QVERIFY(forms.FrmLoad_Load());
            QCOMPARE(store::folderKind(WorkingFolder::entryFile()), store::FolderKind::Fuse);
            QCOMPARE(rec.asked.size(), 0);
            FrmEdit* edit = openEditWindow(forms);
            QVERIFY(edit);
            QCOMPARE(rec.asked.size(), 1);
            QVERIFY2(rec.asked[0].prompt.contains("(FUSE)"), qPrintable(rec.asked[0].prompt));
            QTest::keyClicks(edit->ui->Text1, " here");
            QTest::mouseClick(edit->ui->CmdSave, Qt::LeftButton);
            QCOMPARE(rec.asked.size(), 1);
        }
        QCOMPARE(fixture::readTitles(WorkingFolder::entryFile()).value(0),
                 QStringLiteral("Welcome to Tovrel 95 here"));
        QCOMPARE(fixture::fileBytes(WorkingFolder::entryFile()).mid(18, 2), QByteArray("\1\1"));
        QCOMPARE(WorkingFolder::names(), QStringList{QStringLiteral("email.mdb")});
    }

private:
    WorkingFolder m_folder;
};

QTEST_MAIN(TestSharedFolders)
#include "tst_shared_folders.moc"
