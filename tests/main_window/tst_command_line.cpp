/*
 * Starts the built programs as separate processes with a chosen environment, and compares their
 * error output, their exit codes and what they leave in the folder they run in. The data tables
 * give arguments and display settings as lists; environmentWith turns the settings into an
 * environment, and run starts the program and waits for it to end. The tests of programs that keep
 * running or are started by a command drive a QProcess themselves. A new temporary folder is made
 * before each row and removed after it.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// The built programs as a person starts them from a terminal: where there is no display, and
// with arguments they do not take. Each runs in an empty folder of its own, which must stay
// empty when the program refuses to start.
namespace {

// Ends in a line break and is compared whole for the programs, so a second line on the error
// output fails the test.
const QString NoDisplay =
    QStringLiteral("Tovrel 95 needs a graphical desktop session (X11 or Wayland).\n");

// The programs are expected beside the test's own binary. A QCoreApplication must exist before
// this is called, as applicationDirPath needs it.
QString builtProgram(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// A display number with no X server behind it on this machine.
QString deadDisplay()
{
    // Takes the first number from 90 up that has neither a socket nor a lock file. If X90 exists
    // and 91 has neither, the result is ":91".
    for (int number = 90;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
}

// The defaults describe a program that did not end. run() returns them as they are in that case,
// so finished has to be checked before the other fields mean anything.
struct Ran {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString err;
};

// The test's own environment (its home, its XDG folders) with the display settings changed:
// an empty value takes the variable away.
QProcessEnvironment environmentWith(const QStringList& settings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dropped first, so the desktop on which the tests run cannot give the program a display that
    // the row does not name.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : settings) {
        // Split at the first equals sign: "DISPLAY=:90" gives the name DISPLAY and the value
        // ":90". A later equals sign stays in the value.
        const qsizetype equals = setting.indexOf(u'=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return env;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }

    // Destroying the QTemporaryDir removes the folder with whatever a program left in it.
    void cleanup() { m_folder.reset(); }

    void noDisplaySaysSoInOneLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("settings");
        const QString dead = QStringLiteral("DISPLAY=") + deadDisplay();
        const QStringList none;
        const QStringList help{QStringLiteral("email.hlp")};
        const QStringList window{QStringLiteral("12345")};
        QTest::newRow("no display at all") << "tovrel95" << none << none;
        QTest::newRow("DISPLAY with no server") << "tovrel95" << none << QStringList{dead};
        QTest::newRow("X11 asked for, no DISPLAY")
            << "tovrel95" << none << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
        QTest::newRow("-platform xcb, no DISPLAY")
            << "tovrel95" << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
            << none;
        QTest::newRow("Wayland socket with no compositor, then X11 with no server")
            << "tovrel95" << none
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=tovrel95-no-compositor"), dead};
        QTest::newRow("Wayland asked for, no compositor")
            << "tovrel95" << none
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                           QStringLiteral("WAYLAND_DISPLAY=tovrel95-no-compositor")};
        // Both faults at once: the missing display is reported, with code 1, and not the
        // arguments, which would give code 2.
        QTest::newRow("arguments too, no display")
            << "tovrel95" << QStringList{QStringLiteral("--help")} << none;
        QTest::newRow("help viewer, no display") << "tovrel95-help" << help << none;
        QTest::newRow("help viewer, DISPLAY with no server")
            << "tovrel95-help" << help << QStringList{dead};
        QTest::newRow("clipboard keeper, no display") << "tovrel95-clipboard" << window << none;
        QTest::newRow("clipboard keeper, DISPLAY with no server")
            << "tovrel95-clipboard" << window << QStringList{dead};
    }

    void noDisplaySaysSoInOneLine()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, settings);
        const Ran ran = run(program, arguments, environmentWith(settings));
        QVERIFY2(ran.finished, "the program did not end");
        QCOMPARE(ran.status, QProcess::NormalExit);
        // Compared ahead of the exit code, so a failure shows first what the program printed.
        QCOMPARE(ran.err, NoDisplay);
        QCOMPARE(ran.code, 1);
        QCOMPARE(entriesOfFolder(), QStringList());
    }

    void argumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named"); // as the line names them
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "--help";
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "--version";
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << "-h";
        QTest::newRow("a file name") << QStringList{QStringLiteral("email.mdb")} << "email.mdb";
        // The line is still printed, with nothing after the colon and the blank.
        QTest::newRow("an empty argument") << QStringList{QString()} << "";
        QTest::newRow("two") << QStringList{QStringLiteral("--help"), QStringLiteral("Ünïcode")}
                             << "--help Ünïcode";
        // Qt takes -style and -platform with their values out of the argument list, so --version
        // alone is left to be refused.
        QTest::newRow("beside Qt's own options")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                           QStringLiteral("--version"), QStringLiteral("-platform"),
                           QStringLiteral("offscreen")}
            << "--version";
    }

    void argumentsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        // The offscreen platform needs no server, so the refusal cannot be mistaken for a missing
        // display.
        const Ran ran = run(QStringLiteral("tovrel95"), arguments,
                            environmentWith({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
        QVERIFY2(ran.finished, "the program did not end");
        QCOMPARE(ran.status, QProcess::NormalExit);
        // Both values go in with one call to arg, so a percent sign and digit inside an argument
        // would not be taken for a place to fill.
        QCOMPARE(ran.err, QStringLiteral("tovrel95 %1 takes no arguments: %2\n")
                              .arg(QStringLiteral(TOVREL95_VERSION), named));
        QCOMPARE(ran.code, 2);
        QCOMPARE(entriesOfFolder(), QStringList());
    }

    // Qt's own options are Qt's: the program starts with them as without them, and where the
    // display comes from the environment or from -platform alike.
    void qtsOwnOptionsStillStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("settings");
        const QString offscreen = QStringLiteral("QT_QPA_PLATFORM=offscreen");
        QTest::newRow("none") << QStringList() << QStringList{offscreen};
        QTest::newRow("-platform offscreen, no display variables")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << QStringList();
        QTest::newRow("-platform offscreen over a dead DISPLAY")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << QStringList{QStringLiteral("DISPLAY=") + deadDisplay()};
        QTest::newRow("-style Fusion -reverse")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                           QStringLiteral("-reverse")}
            << QStringList{offscreen};
    }

    // Does not use run(), which waits for the end: here the program has to stay up until it is
    // told to stop.
    void qtsOwnOptionsStillStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, settings);
        QProcess program;
        program.setWorkingDirectory(m_folder->path());
        program.setProcessEnvironment(environmentWith(settings));
        program.setStandardInputFile(QProcess::nullDevice());
        program.start(builtProgram(QStringLiteral("tovrel95")), arguments);
        QVERIFY(program.waitForStarted());
        // The first start in a folder makes the entry file before the window shows.
        QTRY_VERIFY_WITH_TIMEOUT(entriesOfFolder().contains(QStringLiteral("email.mdb")), 10000);
        QCOMPARE(program.state(), QProcess::Running);
        // Sends SIGTERM on Unix. A program that simply died of it would be reported as CrashExit,
        // so NormalExit with code 0 shows that it closed by itself.
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    }

    // ./run and `make run` say it before they install or build anything.
    void runSaysSoBeforeBuilding_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        const QString source = QStringLiteral(TOVREL_SOURCE_DIR);
        QTest::newRow("./run") << QStringLiteral("sh") << QStringList{source + "/run"} << 1;
        // make's own line on the failed step follows.
        QTest::newRow("make run") << QStringLiteral("make")
                                  << QStringList{QStringLiteral("-s"), QStringLiteral("-C"), source,
                                                 QStringLiteral("run")}
                                  << 2;
    }

    void runSaysSoBeforeBuilding()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        // Points the build into the temporary folder, so that anything built would show up in the
        // check of its entries at the end.
        arguments.append(QStringLiteral("BUILD_DIR=") + m_folder->path() + "/build");
        QProcess process;
        process.setWorkingDirectory(m_folder->path());
        process.setProcessEnvironment(environmentWith({}));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(command, arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), code);
        // Only the beginning is compared, because make adds a line about the failed step.
        QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).startsWith(NoDisplay));
        QCOMPARE(entriesOfFolder(), QStringList());
    }

private:
    Ran run(const QString& name, const QStringList& arguments, const QProcessEnvironment& env)
    {
        QProcess program;
        program.setWorkingDirectory(m_folder->path());
        program.setProcessEnvironment(env);
        // An empty standard input, so a program that reads from it meets the end at once and does
        // not wait for the terminal.
        program.setStandardInputFile(QProcess::nullDevice());
        program.start(builtProgram(name), arguments);
        Ran ran;
        // A program that does not start or is still running after 20 seconds is killed and waited
        // for, so the QProcess is not destroyed while its child runs.
        if (!program.waitForStarted() || !program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            return ran;
        }
        ran.finished = true;
        ran.status = program.exitStatus();
        ran.code = program.exitCode();
        ran.err = QString::fromLocal8Bit(program.readAllStandardError());
        return ran;
    }

    QStringList entriesOfFolder() const
    {
        // Hidden files count too, and System brings in links that point to nothing, so such
        // leftovers do not pass for an empty folder.
        return QDir(m_folder->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    std::optional<QTemporaryDir> m_folder;
};

// A QCoreApplication is enough and needs no display, so the test itself also runs where the
// programs refuse to.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
