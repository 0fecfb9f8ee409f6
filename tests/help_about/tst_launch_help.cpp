/*
 * Tests LaunchHelp from both sides: what it asks to have started, and what the user sees when the
 * start fails. The first test changes the current folder, calls LaunchHelp and examines the single
 * request that ProgramRecorder caught. The second gives the recorder a failure text and runs the
 * real event loop, where a repeating timer answers the message box and exit codes tell how the
 * loop ended. The order matters there: the timers have to be set up before exec, because
 * LaunchHelp is called from inside the loop.
 */
#include "help_test_support.h"
#include "launch_help.h"
#include "message_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using window_services::WindowStyle;

class TestLaunchHelp : public QObject {
    Q_OBJECT

private slots:
    void startsViewerOnHelpFileOfWorkingFolder_data();
    void startsViewerOnHelpFileOfWorkingFolder();
    void viewerThatCannotStartIsReportedAndProgramGoesOn();
};

void TestLaunchHelp::startsViewerOnHelpFileOfWorkingFolder_data()
{
    QTest::addColumn<QString>("folder"); // made inside a fresh temporary folder; "/" is the root
    QTest::addColumn<QString>("expectedTail");

    QTest::newRow("plain folder") << "data"
                                  << "/data/email.hlp";
    QTest::newRow("blanks and shell characters") << "a b;$(x)&'q'"
                                                 << "/a b;$(x)&'q'/email.hlp";
    QTest::newRow("quotes, backslash, glob and newline") << "\"x\" \\ *?\nz"
                                                         << "/\"x\" \\ *?\nz/email.hlp";
    QTest::newRow("root folder keeps the doubled separator") << "/"
                                                             << "//email.hlp";
}

void TestLaunchHelp::startsViewerOnHelpFileOfWorkingFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, expectedTail);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString expected = expectedTail;
    // The root row keeps "/" as it is. Joining that folder, "/" and "email.hlp" gives
    // "//email.hlp", which is the expected text without any prefix.
    if (folder != QLatin1String("/")) {
        QVERIFY(QDir(temp.path()).mkdir(folder));
        folder = QDir(temp.path()).filePath(folder);
        // The current folder as the system reports it, symbolic links resolved.
        expected = QFileInfo(temp.path()).canonicalFilePath() + expectedTail;
    }
    const CurrentFolder cwd(folder);
    QVERIFY(cwd.entered());

    MessageRecorder boxes;
    ProgramRecorder starter;
    help_about::LaunchHelp();

    QCOMPARE(starter.started.size(), 1);
    const window_services::ProgramRequest& request = starter.started.first();
    QVERIFY2(QFileInfo(request.program).isAbsolute(), qPrintable(request.program));
    QCOMPARE(
        request.program,
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tovrel95-help")));
    QVERIFY2(QFileInfo(request.program).isExecutable(), "the viewer is built beside the program");
    // The path is a single argument with no quoting added, even where the folder name holds
    // quotes, blanks or a newline.
    QCOMPARE(request.arguments, QStringList{expected});
    QCOMPARE(request.style, WindowStyle::Maximized);
    QCOMPARE(boxes.asked.size(), 0);
}

// Through the real message box and the real event loop: the cause is shown once under the
// program's title, and the loop keeps running afterwards, the window still open.
void TestLaunchHelp::viewerThatCannotStartIsReportedAndProgramGoesOn()
{
    ProgramRecorder starter(QStringLiteral("The program tovrel95-help was not found."));
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList titles;
    QStringList texts;
    QTimer answer;
    answer.setInterval(10);
    // The message box runs its own nested loop inside LaunchHelp, and this timer keeps firing
    // there. Until a box is up, activeModalWidget gives null and the tick does nothing. Each box
    // answered adds an entry, so a second box would make the lists below differ.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titles.append(box->windowTitle());
            texts.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();

    bool openAfterwards = false;
    QTimer::singleShot(0, this, [&] {
        help_about::LaunchHelp();
        // Read once LaunchHelp has returned, so after the box was closed.
        openAfterwards = window.isVisible();
        // The exit is left to a later turn of the loop, so code 7 comes back only if the loop goes
        // on after LaunchHelp. A loop ended by an ordinary quit would return 0, and the time limit
        // returns 99.
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(7); });
    });
    QTimer bound; // only a bound, should no box ever appear
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    bound.start(30000);
    QCOMPARE(QApplication::exec(), 7);

    QCOMPARE(titles, QStringList{QStringLiteral("Tovrel 95")});
    QCOMPARE(texts, QStringList{QStringLiteral("Tovrel 95 could not open its help.\n\n"
                                               "The program tovrel95-help was not found.")});
    QVERIFY(openAfterwards);
    QCOMPARE(starter.started.size(), 1);
}

QTEST_MAIN(TestLaunchHelp)
#include "tst_launch_help.moc"
