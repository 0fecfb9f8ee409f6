#include "end_requests.h"
#include "entry_fixture.h"
#include "forms.h"
#include "frm_main.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QFile>
#include <QPointer>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <optional>
#include <sqlite3.h>

using mainwin::WorkingFolder;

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
        QTest::addColumn<bool>("fileBusy");
        QTest::addColumn<QString>("stored");

        QTest::newRow("SIGTERM") << SIGTERM << false << "A typed";
        QTest::newRow("SIGHUP") << SIGHUP << false << "A typed";
        QTest::newRow("SIGINT") << SIGINT << false << "A typed";
        // The store waits for the lock, fails, and the program ends all the same.
        QTest::newRow("SIGTERM, file busy: nothing stored") << SIGTERM << true << "A";
    }

    // Asked to end from outside while a change is typed but not stored: the change is stored
    // as closing the edit window stores it, and the program ends without asking anything.
    void endSignalStoresTypedText()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, fileBusy);
        QFETCH(QString, stored);

        MessageRecorder rec;
        window_services::EndRequests ending({SIGTERM, SIGHUP, SIGINT});
        QVERIFY(ending.isListening());
        std::optional<Forms> forms(std::in_place);
        forms->EndWhenAsked(ending);
        QVERIFY(forms->FrmLoad_Load());
        forms->frmMain.loaded()->ui->edit->trigger();
        FrmEdit* edit = forms->frmEdit.loaded();
        QVERIFY(edit && QTest::qWaitForWindowActive(edit));
        window_services::ListBox& list = *edit->ui->List1;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(0).center());
        QTest::keyClicks(edit->ui->Text1, " typed");
        QCOMPARE(edit->Textt1.text(), "A typed");

        sqlite3* other = nullptr;
        if (fileBusy) {
            QCOMPARE(sqlite3_open(WorkingFolder::entryFile().toUtf8().constData(), &other),
                     SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        QTimer::singleShot(0, [signalNumber] { ::raise(signalNumber); });
        QCOMPARE(mainwin::runEventLoop(), 0);
        sqlite3_close(other);

        QCOMPARE(rec.asked.size(), 0);
        forms.reset();
        QCOMPARE(fixture::readTitles(WorkingFolder::entryFile()), QStringList{stored});
        QCOMPARE(WorkingFolder::names(), QStringList{"email.mdb"});
    }

    // The desktop's logout asks the program to commit its data: what is typed is stored then,
    // and the session, not the program, decides when it ends.
    void logoutStoresTypedText()
    {
        auto* session = qApp->findChild<QSessionManager*>();
        if (!session) {
            QSKIP("this Qt has no session management");
        }
        MessageRecorder rec;
        window_services::EndRequests ending({SIGTERM});
        Forms forms;
        forms.EndWhenAsked(ending);
        QVERIFY(forms.FrmLoad_Load());
        forms.frmMain.loaded()->ui->edit->trigger();
        FrmEdit* edit = forms.frmEdit.loaded();
        QVERIFY(edit && QTest::qWaitForWindowActive(edit));
        window_services::ListBox& list = *edit->ui->List1;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(0).center());
        edit->ui->Text2->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit->ui->Text2, " at logout");

        emit qGuiApp->commitDataRequest(*session);

        QCOMPARE(fixture::readEntries(WorkingFolder::entryFile()),
                 (std::vector<fixture::Entry>{{"A", "a at logout"}}));
        QVERIFY(edit->isVisible());
        QCOMPARE(rec.asked.size(), 0);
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
