#include "end_requests.h"
#include "entry_fixture.h"
#include "forms.h"
#include "frm_main.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "recovery_file.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

using mainwin::WorkingFolder;
using Entries = std::vector<fixture::Entry>;

namespace {

const fixture::Entry kB{"B", "b"};

// Opens the edit window from the main window's menu and clicks the first line, as the user
// does before typing; null when the window did not come.
FrmEdit* openEditWindow(Forms& forms)
{
    forms.frmMain.loaded()->ui->edit->trigger();
    FrmEdit* edit = forms.frmEdit.loaded();
    if (!edit || !QTest::qWaitForWindowActive(edit)) {
        return nullptr;
    }
    window_services::ListBox& list = *edit->ui->List1;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(0).center());
    return edit;
}

// The entries in the recovery file beside the entry file, read as the program reads them.
Entries recovered()
{
    Entries found;
    for (const store::KeptEntry& entry :
         store::readRecoveryFile(store::recoveryFilePath(WorkingFolder::entryFile())).entries) {
        found.emplace_back(entry.title, entry.text);
    }
    return found;
}

// What the program writes to the standard error while it lives: the one place it can tell
// anything once it is made to end.
class StandardError {
public:
    StandardError()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (m_file.open()) {
            ::dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~StandardError() { restore(); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

    QString read()
    {
        restore();
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

// How the program ends, run through the application's own event loop as main() runs it.
class TestProgramEnd : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.enter());
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("a")}});
    }

    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    // Exit leaves the loop at once: no window closes, so the hidden edit window's close
    // handler, which would bring the main window back, never runs, not even while the
    // program's windows are destroyed afterwards.
    void exitEndsWithoutCloseHandlers()
    {
        MessageRecorder rec;
        std::optional<Forms> forms(std::in_place);
        QVERIFY(forms->FrmLoad_Load());
        QPointer<FrmMain> main = forms->frmMain.loaded();
        QPointer<FrmEdit> edit = forms->frmEdit.loaded();
        QVERIFY(edit);
        QVERIFY(!edit->isVisible());
        int handedBack = 0;
        QObject watcher;
        connect(edit, &FrmEdit::returnToMain, &watcher, [&handedBack] { ++handedBack; });
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

        QTimer::singleShot(0, main->ui->exit, &QAction::trigger);
        QCOMPARE(mainwin::runEventLoop(), 0);

        QCOMPARE(handedBack, 0);
        QCOMPARE(lastClosed.count(), 0);
        QCOMPARE(forms->frmMain.loaded(), main.data());
        QVERIFY(!edit->isVisible());
        forms.reset();
        QVERIFY(edit.isNull());
        QCOMPARE(handedBack, 0);
        QCOMPARE(rec.asked.size(), 0);
    }

    // The edit window is loaded but hidden from start-up on; it must not keep a program
    // without a visible window alive.
    void closeBoxWithHiddenEditWindowEnds()
    {
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain* main = forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QVERIFY(forms.frmEdit.isLoaded());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

        QTimer::singleShot(0, main, [main] { main->windowHandle()->close(); });
        QCOMPARE(mainwin::runEventLoop(), 0);

        QCOMPARE(lastClosed.count(), 1);
        QCOMPARE(mainwin::visibleWindows(), QWidgetList());
        QVERIFY(!forms.frmMain.isLoaded());
        QCOMPARE(rec.asked.size(), 0);
    }

    void openAboutKeepsProgramUntilClosed()
    {
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain* main = forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool aboutShown = false;
        qsizetype endedWhileAboutOpen = -1;

        QTimer::singleShot(0, main, [&] {
            main->ui->about->trigger();
            FrmAbout* about = forms.frmAbout.loaded();
            aboutShown = about && about->isVisible();
            main->windowHandle()->close();
            // A quit, had the close asked for one, is delivered here.
            QCoreApplication::processEvents();
            endedWhileAboutOpen = lastClosed.count();
            if (about) {
                about->windowHandle()->close();
            }
        });
        QCOMPARE(mainwin::runEventLoop(), 0);

        QVERIFY(aboutShown);
        QCOMPARE(endedWhileAboutOpen, 0);
        QCOMPARE(lastClosed.count(), 1);
        QCOMPARE(mainwin::visibleWindows(), QWidgetList());
        QCOMPARE(rec.asked.size(), 0);
    }

    void endSignalStoresTypedText_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<Entries>("stored");
        QTest::addColumn<Entries>("kept");
        QTest::addColumn<QString>("said");

        const Entries typed{{"A typed", "a"}, kB};
        const Entries untouched{{"A", "a"}, kB};
        const Entries inRecovery{{"A typed", "a"}};
        const QString keptSaid = "It is kept in";
        // clang-format off
        QTest::newRow("SIGTERM") << SIGTERM << QByteArray() << "" << typed << Entries() << "";
        QTest::newRow("SIGHUP") << SIGHUP << QByteArray() << "" << typed << Entries() << "";
        QTest::newRow("SIGINT") << SIGINT << QByteArray() << "" << typed << Entries() << "";
        // The store waits for the lock once, fails, and the program ends all the same; the
        // file is left as it is and what was typed goes to the recovery file.
        QTest::newRow("SIGTERM, write lock held")
            << SIGTERM << QByteArray("BEGIN IMMEDIATE") << "" << untouched << inRecovery
            << keptSaid;
        QTest::newRow("SIGHUP, exclusive lock held")
            << SIGHUP << QByteArray("BEGIN EXCLUSIVE") << "" << untouched << inRecovery
            << keptSaid;
        // Another program's work stays; what was typed becomes a new entry, as New makes it.
        QTest::newRow("SIGINT, entry changed elsewhere")
            << SIGINT << QByteArray() << "UPDATE Main SET Text = 'theirs' WHERE Title = 'A'"
            << Entries{{"A", "theirs"}, kB, {"A typed", "a"}} << Entries() << "as a new entry";
        QTest::newRow("SIGTERM, entry removed elsewhere")
            << SIGTERM << QByteArray() << "DELETE FROM Main WHERE Title = 'A'"
            << Entries{kB, {"A typed", "a"}} << Entries() << "as a new entry";
        // clang-format on
    }

    // Asked to end from outside while a change is typed but not stored: the program ends
    // without asking anything, and what was typed is in the file or in the recovery file.
    void endSignalStoresTypedText()
    {
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, lock);
        QFETCH(QString, elsewhere);
        QFETCH(Entries, stored);
        QFETCH(Entries, kept);
        QFETCH(QString, said);

        QVERIFY(QFile::remove(WorkingFolder::entryFile()));
        fixture::writeEntryFile(WorkingFolder::entryFile(), {{"A", "a"}, kB});
        MessageRecorder rec;
        window_services::EndRequests ending({SIGTERM, SIGHUP, SIGINT});
        QVERIFY(ending.isListening());
        std::optional<Forms> forms(std::in_place);
        forms->EndWhenAsked(ending);
        QVERIFY(forms->FrmLoad_Load());
        FrmEdit* edit = openEditWindow(*forms);
        QVERIFY(edit);
        QTest::keyClicks(edit->ui->Text1, " typed");
        QCOMPARE(edit->Textt1.text(), "A typed");

        fixture::OtherProgram other(WorkingFolder::entryFile());
        if (!lock.isEmpty()) {
            QVERIFY(other.exec(lock.constData()));
        }
        if (!elsewhere.isEmpty()) {
            fixture::execSql(WorkingFolder::entryFile(), elsewhere);
        }
        StandardError err;
        QTimer::singleShot(0, [signalNumber] { ::raise(signalNumber); });
        QCOMPARE(mainwin::runEventLoop(), 0);
        other.release();

        QCOMPARE(rec.asked.size(), 0);
        forms.reset();
        const QString told = err.read();
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), stored);
        QCOMPARE(recovered(), kept);
        QCOMPARE(WorkingFolder::names(),
                 (kept.empty() ? QStringList{"email.mdb"}
                               : QStringList{"email.mdb", "email.recovered.jsonl"}));
        if (!kept.empty()) {
            // An entry may hold a secret: the file is its owner's alone.
            QCOMPARE(QFile::permissions(store::recoveryFilePath(WorkingFolder::entryFile())),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        }
        if (said.isEmpty()) {
            QCOMPARE(told, QString());
        } else {
            QVERIFY2(told.contains(said), qPrintable(told));
            QVERIFY2(!told.contains("kept in the fields"), qPrintable(told));
        }
    }

    void keptTextComesBackAtNextStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK adds it") << int(window_services::AnswerOk);
        QTest::newRow("Cancel keeps it for the next start") << int(window_services::AnswerCancel);
    }

    // What could not be stored at the end comes back whole at the next start, at the user's
    // word: line breaks of either kind, no-break spaces and separators included.
    void keptTextComesBackAtNextStart()
    {
        QFETCH(int, answer);
        const QString text = QStringLiteral("Dear Sir,\r\nline\u00a0two\u2028three");
        const Entries before{{"A", text}, kB};
        QVERIFY(QFile::remove(WorkingFolder::entryFile()));
        fixture::writeEntryFile(WorkingFolder::entryFile(), before);
        {
            MessageRecorder rec;
            window_services::EndRequests ending({SIGTERM});
            Forms forms;
            forms.EndWhenAsked(ending);
            QVERIFY(forms.FrmLoad_Load());
            FrmEdit* edit = openEditWindow(forms);
            QVERIFY(edit);
            edit->ui->Text2->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit->ui->Text2, " typed");
            fixture::OtherProgram other(WorkingFolder::entryFile());
            QVERIFY(other.exec("BEGIN IMMEDIATE"));
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
            QCOMPARE(mainwin::runEventLoop(), 0);
            QCOMPARE(rec.asked.size(), 0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Entries typed{{"A", text + " typed"}};
        QCOMPARE(recovered(), typed);
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), before);

        // Two starts: the second finds the file emptied, or asks once more.
        for (int start = 0; start < 2; ++start) {
            MessageRecorder rec({answer});
            Forms forms;
            QVERIFY(forms.FrmLoad_Load());
            const bool added = answer == window_services::AnswerOk;
            QCOMPARE(rec.asked.size(), added && start > 0 ? 0 : 1);
            FrmMain* main = forms.frmMain.loaded();
            if (!rec.asked.isEmpty()) {
                const window_services::MessageRequest box = rec.asked[0];
                QCOMPARE(box.buttons, int(window_services::OkCancel));
                QVERIFY2(box.prompt.contains("\"A\""), qPrintable(box.prompt));
                QVERIFY2(box.prompt.contains(WorkingFolder::nativeEntryFile().chopped(3) +
                                             "recovered.jsonl"),
                         qPrintable(box.prompt));
            }
            if (added) {
                Entries now = before;
                now.insert(now.end(), typed.begin(), typed.end());
                QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), now);
                QCOMPARE(mainwin::lines(*main->ui->List1), (QStringList{"A", "B", "A"}));
                QCOMPARE(WorkingFolder::names(), QStringList{"email.mdb"});
            } else {
                QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), before);
                QCOMPARE(mainwin::lines(*main->ui->List1), (QStringList{"A", "B"}));
                QCOMPARE(recovered(), typed);
            }
        }
    }

    void offerFitsOnTheScreen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::newRow("300 entries") << 300 << "Reply";
        QTest::newRow("a name of 5,000 characters") << 2 << QString("word ").repeated(1000);
        QTest::newRow("a name without a space") << 2 << QString(3000, QLatin1Char('x'));
        QTest::newRow("a name of 200 lines") << 1 << QString("line\n").repeated(200);
    }

    // The real box, on the screen the program has: its frame and its buttons are on the
    // screen whatever it names, and Cancel is there to be clicked.
    void offerFitsOnTheScreen()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFile file(store::recoveryFilePath(WorkingFolder::entryFile()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < count; ++i) {
            file.write(QJsonDocument(QJsonObject{{"Title", name}, {"Text", "t"}})
                           .toJson(QJsonDocument::Compact) +
                       '\n');
        }
        file.close();

        QRect frame;
        QRect screen;
        QList<QRect> buttons;
        bool cancelled = false;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                return;
            }
            look.stop();
            frame = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            QAbstractButton* cancel = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
                if (box->buttonRole(button) == QMessageBox::RejectRole) {
                    cancel = button;
                }
            }
            if (cancel) {
                QTest::mouseClick(cancel, Qt::LeftButton);
                cancelled = true;
            }
        });
        look.start(20);
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());

        QVERIFY(cancelled);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        QCOMPARE(buttons.size(), 2);
        for (const QRect& button : buttons) {
            QVERIFY(screen.contains(button));
        }
        QCOMPARE(store::readRecoveryFile(file.fileName()).entries.size(), std::size_t(count));
    }

    // The file takes only some of the kept entries: those are added, the others stay kept,
    // and the message says which happened to how many.
    void keptEntriesTheFileRefusesStayKept()
    {
        const QString recovery = store::recoveryFilePath(WorkingFolder::entryFile());
        QCOMPARE(store::keepInRecoveryFile(recovery, {"taken", "t"}), QString());
        QCOMPARE(store::keepInRecoveryFile(recovery, {"refused", "r"}), QString());
        fixture::execSql(WorkingFolder::entryFile(),
                         "CREATE TRIGGER keep BEFORE INSERT ON Main WHEN NEW.Title = 'refused' "
                         "BEGIN SELECT RAISE(ABORT, 'no such entries here'); END");

        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());

        QCOMPARE(rec.asked.size(), 2);
        QVERIFY2(rec.asked[0].prompt.contains("\"taken\"\n\"refused\""),
                 qPrintable(rec.asked[0].prompt));
        const QString said = rec.asked[1].prompt;
        for (const char* part : {"no such entries here", "1 of the 2 are added"}) {
            QVERIFY2(said.contains(part), qPrintable(said));
        }
        QVERIFY2(!said.contains("kept in the fields"), qPrintable(said));
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (Entries{{"A", "a"}, {"taken", "t"}}));
        QCOMPARE(mainwin::lines(*forms.frmMain.loaded()->ui->List1), (QStringList{"A", "taken"}));
        QCOMPARE(recovered(), (Entries{{"refused", "r"}}));
    }

    void keptInSecondPlaceWhenNothingBesideTakesIt_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("secondBlocked");
        QTest::newRow("the recovery name is a folder") << "folder" << false;
        QTest::newRow("the recovery name is another user's file") << "another's" << false;
        QTest::newRow("the working folder is read-only") << "read-only" << false;
        QTest::newRow("the second place is taken too") << "folder" << true;
    }

    // Neither the entry file nor the recovery file beside it can take what was typed when the
    // program is made to end: it goes to the user's data folder, the standard error says where
    // (once), and the next start in this working folder offers it back from there.
    void keptInSecondPlaceWhenNothingBesideTakesIt()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, secondBlocked);
        const bool root = ::geteuid() == 0;
        if (blocked == "read-only" && root) {
            QSKIP("root may write whatever the permissions say");
        }
        if (blocked == "another's" && !root) {
            QSKIP("only root can give a file to another user");
        }
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", dataHomeBefore);
            QFile::setPermissions(QDir::currentPath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (secondBlocked) {
            QFile inTheWay(dataHome.filePath("tovrel95"));
            QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        }
        const QString besideName = "email.recovered.jsonl";
        if (blocked == "folder") {
            QVERIFY(QDir::current().mkdir(besideName));
        } else if (blocked == "another's") {
            QFile theirs(besideName);
            QVERIFY(theirs.open(QIODevice::WriteOnly));
            theirs.close();
            QVERIFY(QFile::setPermissions(besideName, QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadOther | QFile::WriteOther));
            QCOMPARE(::chown(qPrintable(besideName), 65534, 65534), 0);
        }
        const QStringList namesBefore = WorkingFolder::names();
        QString told;
        {
            MessageRecorder rec;
            window_services::EndRequests ending({SIGTERM});
            std::optional<Forms> forms(std::in_place);
            forms->EndWhenAsked(ending);
            QVERIFY(forms->FrmLoad_Load());
            FrmEdit* edit = openEditWindow(*forms);
            QVERIFY(edit);
            edit->ui->Text2->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit->ui->Text2, " typed");
            fixture::OtherProgram other(WorkingFolder::entryFile());
            if (blocked == "read-only") {
                QVERIFY(
                    QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::ExeOwner));
            } else {
                QVERIFY(other.exec("BEGIN IMMEDIATE"));
            }
            StandardError err;
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
            QCOMPARE(mainwin::runEventLoop(), 0);
            forms.reset();
            told = err.read();
            QCOMPARE(rec.asked.size(), 0);
        }
        QVERIFY(QFile::setPermissions(QDir::currentPath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(WorkingFolder::names(), namesBefore);
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()), (Entries{{"A", "a"}}));

        QCOMPARE(told.count("could not store"), 1);
        if (secondBlocked) {
            QVERIFY2(told.contains("What you typed is lost."), qPrintable(told));
            return;
        }
        const QString folder = dataHome.filePath("tovrel95/recovered");
        const QStringList second = QDir(folder).entryList(QDir::Files);
        QCOMPARE(second.size(), 1);
        const QString secondFile = QDir(folder).filePath(second[0]);
        QCOMPARE(QFile::permissions(secondFile),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(store::readRecoveryFile(secondFile).entries,
                 (std::vector<store::KeptEntry>{{"A", "a typed"}}));
        QVERIFY2(told.contains("It is kept in " + QDir::toNativeSeparators(secondFile)),
                 qPrintable(told));
        QVERIFY2(!told.contains("is lost"), qPrintable(told));

        // The next start here finds it there, and OK adds it.
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        QCOMPARE(rec.asked.size(), 1);
        QVERIFY2(rec.asked[0].prompt.contains(QDir::toNativeSeparators(secondFile)),
                 qPrintable(rec.asked[0].prompt));
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (Entries{{"A", "a"}, {"A", "a typed"}}));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(WorkingFolder::names(), namesBefore);
    }

    // Another program keeps the file to itself while the user closes the edit window with a
    // change typed: after the one wait the user may close without storing, and with the list
    // unreadable too, end the program, rather than wait for as long as the lock lasts.
    void exclusiveLockNeverKeepsUserIn()
    {
        MessageRecorder rec({window_services::AnswerOk, window_services::AnswerOk});
        std::optional<Forms> forms(std::in_place);
        QVERIFY(forms->FrmLoad_Load());
        FrmEdit* edit = openEditWindow(*forms);
        QVERIFY(edit);
        QTest::keyClicks(edit->ui->Text1, " typed");
        fixture::OtherProgram other(WorkingFolder::entryFile());
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));

        QTimer::singleShot(0, edit->ui->CmdOK, &QPushButton::click);
        QCOMPARE(mainwin::runEventLoop(), 0);
        other.release();

        QCOMPARE(rec.asked.size(), 2);
        QVERIFY2(rec.asked[0].prompt.contains("what you typed into \"A typed\" is lost"),
                 qPrintable(rec.asked[0].prompt));
        QVERIFY2(rec.asked[1].prompt.contains("Close Tovrel 95 now?"),
                 qPrintable(rec.asked[1].prompt));
        QCOMPARE(mainwin::visibleWindows(), QWidgetList());
        forms.reset();
        // The user let the change go: nothing of it is stored, nor kept for later.
        QCOMPARE(fixture::readTitles(WorkingFolder::entryFile()), QStringList{"A"});
        QCOMPARE(WorkingFolder::names(), QStringList{"email.mdb"});
    }

    void logoutStoresTypedText_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("file free: stored") << false;
        QTest::newRow("write lock held: kept for the next start") << true;
    }

    // The desktop's logout asks the program to commit its data: what is typed is stored then,
    // or kept in the recovery file, and the session, not the program, decides when it ends.
    void logoutStoresTypedText()
    {
        QFETCH(bool, locked);
        auto* session = qApp->findChild<QSessionManager*>();
        if (!session) {
            QSKIP("this Qt has no session management");
        }
        MessageRecorder rec;
        window_services::EndRequests ending({SIGTERM});
        std::optional<Forms> forms(std::in_place);
        forms->EndWhenAsked(ending);
        QVERIFY(forms->FrmLoad_Load());
        FrmEdit* edit = openEditWindow(*forms);
        QVERIFY(edit);
        edit->ui->Text2->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit->ui->Text2, " at logout");
        fixture::OtherProgram other(WorkingFolder::entryFile());
        if (locked) {
            QVERIFY(other.exec("BEGIN IMMEDIATE"));
        }

        emit qGuiApp->commitDataRequest(*session);

        const Entries typed{{"A", "a at logout"}};
        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (locked ? Entries{{"A", "a"}} : typed));
        QCOMPARE(recovered(), locked ? typed : Entries());
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->ui->Text2->toPlainText(), "a at logout");
        QCOMPARE(rec.asked.size(), 0);

        // Then the session ends the program: what is kept is kept once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCOMPARE(mainwin::runEventLoop(), 0);
        forms.reset();
        QCOMPARE(recovered(), locked ? typed : Entries());
    }

    // The entry file is gone when the edit window closes: the main window would have no
    // list to show, so the program says it ends, and ends.
    void fileGoneWhenEditWindowClosesEnds()
    {
        MessageRecorder rec;
        std::optional<Forms> forms(std::in_place);
        QVERIFY(forms->FrmLoad_Load());
        forms->frmMain.loaded()->ui->edit->trigger();
        QPointer<FrmEdit> edit = forms->frmEdit.loaded();
        QVERIFY(edit && edit->isVisible());
        QVERIFY(QFile::remove(WorkingFolder::entryFile()));

        QTimer::singleShot(0, edit->ui->CmdOK, &QPushButton::click);
        QCOMPARE(mainwin::runEventLoop(), 1);

        QCOMPARE(rec.asked.size(), 1);
        QVERIFY2(rec.asked[0].prompt.contains("The file does not exist."),
                 qPrintable(rec.asked[0].prompt));
        QVERIFY2(rec.asked[0].prompt.endsWith("Tovrel 95 will now close."),
                 qPrintable(rec.asked[0].prompt));
        QVERIFY(!forms->frmMain.loaded() || !forms->frmMain.loaded()->isVisible());
        forms.reset();
        QVERIFY(!QFile::exists(WorkingFolder::entryFile()));
    }

private:
    WorkingFolder m_folder;
};

QTEST_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
