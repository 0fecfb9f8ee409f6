/*
 * Tests the About window on its own and as the running program opens it, then the icon the program
 * draws for its windows. The layout tests build FrmAbout directly. The others start the program
 * through Forms in a temporary working folder, open the window from a menu action, and follow it
 * through forms.frmAbout. A check that fails returns from its test at once, so windows and folders
 * are held by local objects whose destructors tidy up. After that, cleanup waits until no About
 * window is visible, so that no test starts with one left over.
 */
#include "frm_about.h"
#include "message_recorder.h"
#include "program_icon.h"
#include "started_program.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Looks through the application's top-level widgets rather than asking Forms, so a second About
// window that Forms does not know of would be found too. Hidden ones are left out.
QList<FrmAbout*> visibleAboutWindows()
{
    QList<FrmAbout*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<FrmAbout*>(widget); about && about->isVisible()) {
            found.append(about);
        }
    }
    return found;
}

} // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void window();
    void labelsKeepTheirPlaces_data();
    void labelsKeepTheirPlaces();
    void showsEntryFileInUse_data();
    void showsEntryFileInUse();
    void modelessAndBroughtForward_data();
    void modelessAndBroughtForward();
    void keepsProgramRunningWhileOnlyItIsOpen();
    void iconDrawsEverySize_data();
    void iconDrawsEverySize();
};

// Qt Test runs this after each test function and each data row, when the test's locals are already
// gone. The check retries while events are processed, which gives a window still closing time to
// disappear.
void TestFrmAbout::cleanup() { QTRY_COMPARE(visibleAboutWindows().size(), 0); }

void TestFrmAbout::window()
{
    const auto about = std::make_unique<FrmAbout>();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));

    QCOMPARE(about->windowTitle(), QStringLiteral("Tovrel 95 - About"));
    // pos() includes the window frame while size() leaves it out, so the two values describe
    // different rectangles.
    QCOMPARE(about->pos(), QPoint(160, 159));
    QCOMPARE(about->size(), QSize(441, 191));
    QVERIFY(!about->windowIcon().isNull());
    QVERIFY(!about->isModal());
    // Sizable, and a title bar that the platform fills with minimize and maximize buttons.
    QVERIFY(about->minimumSize() != about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    // Without CustomizeWindowHint the platform picks the title bar buttons itself. With it, only
    // the buttons asked for appear, so both hints must then be set.
    QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint) ||
            (flags.testFlag(Qt::WindowMinimizeButtonHint) &&
             flags.testFlag(Qt::WindowMaximizeButtonHint)));
    QVERIFY(about->findChildren<QAbstractButton*>().isEmpty());

    const auto* label1 = about->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label1);
    QVERIFY(label1->font().bold());
    // The prefix is 12 characters long, so a longer text means that something follows it.
    QVERIFY2(label1->text().startsWith(QStringLiteral("Tovrel 95 - ")) &&
                 label1->text().size() > 12,
             qPrintable(label1->text()));
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6"}) {
        const auto* label = about->findChild<QLabel*>(QLatin1String(name));
        // The label's name is the failure message, to tell which turn of the loop failed. A
        // missing label ends the test here, before the next line uses the pointer.
        QVERIFY2(label && !label->text().trimmed().isEmpty(), name);
        QVERIFY2(!label->font().bold(), name);
    }
}

void TestFrmAbout::labelsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("centred");

    QTest::newRow("Label1") << "Label1" << QRect(0, 0, 325, 17) << false;
    QTest::newRow("Label2") << "Label2" << QRect(0, 16, 313, 29) << false;
    // The four centred lines start 12 pixels apart and are 13 high, so neighbours share one pixel
    // row. From top to bottom their order is 3, 6, 5, 4.
    QTest::newRow("Label3") << "Label3" << QRect(92, 92, 241, 13) << true;
    QTest::newRow("Label6") << "Label6" << QRect(92, 104, 241, 13) << true;
    QTest::newRow("Label5") << "Label5" << QRect(92, 116, 241, 13) << true;
    QTest::newRow("Label4") << "Label4" << QRect(92, 128, 241, 13) << true;
    QTest::newRow("Label7") << "Label7" << QRect(0, 152, 441, 13) << false;
}

void TestFrmAbout::labelsKeepTheirPlaces()
{
    QFETCH(QString, label);
    QFETCH(QRect, place);
    QFETCH(bool, centred);

    const auto about = std::make_unique<FrmAbout>();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    const auto* shown = about->findChild<QLabel*>(label);
    QVERIFY(shown);
    QCOMPARE(shown->geometry(), place);
    QCOMPARE(shown->alignment().testFlag(Qt::AlignHCenter), centred);
    // Nothing of the text is cut off.
    if (shown->wordWrap()) {
        // Wrapped text grows downwards, so its height at the label's width decides whether it
        // fits. Unwrapped text has to fit in both directions, hence the two checks in the other
        // branch.
        QVERIFY(shown->heightForWidth(place.width()) <= place.height());
    } else {
        QVERIFY2(shown->fontMetrics().horizontalAdvance(shown->text()) <= place.width(),
                 qPrintable(shown->text()));
        QVERIFY(shown->fontMetrics().height() <= place.height());
    }

    // The labels must stay put however the window is sized. At 200 by 100, Label7 at y 152 lies
    // wholly below the visible area and still keeps its place.
    about->resize(800, 500);
    QTRY_COMPARE(about->size(), QSize(800, 500));
    QCOMPARE(shown->geometry(), place);
    about->resize(200, 100);
    QTRY_COMPARE(about->size(), QSize(200, 100));
    QCOMPARE(shown->geometry(), place);
}

void TestFrmAbout::showsEntryFileInUse_data()
{
    QTest::addColumn<QString>("folder"); // made inside a fresh temporary folder
    QTest::addColumn<bool>("byMouse");   // Help > About by mouse, else Alt+H, Down, Enter

    QTest::newRow("plain folder, mouse") << "data" << true;
    QTest::newRow("blanks and shell characters, keys") << "a b;$(x)&'q' #1" << false;
    QTest::newRow("not ASCII, mouse")
        << QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c \u2713") << true;
    // A name of 120 characters with another folder inside it; mkpath makes both levels.
    QTest::newRow("longer than the field, keys")
        << QString(120, QLatin1Char('x')) + "/deeper" << false;
}

// The About window names the file the program has open, whole, and lets it be copied.
void TestFrmAbout::showsEntryFileInUse()
{
    QFETCH(QString, folder);
    QFETCH(bool, byMouse);

    // Declaration order matters here, because destruction runs backwards: the forms go first, then
    // the message recorder, then the former current folder is restored, and only then is the
    // temporary folder removed.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkpath(folder));
    const QString dir = QDir(temp.path()).filePath(folder);
    const CurrentFolder cwd(dir);
    QVERIFY(cwd.entered());
    MessageRecorder boxes;
    Forms forms;
    QVERIFY(forms.FrmLoad_Load());
    FrmMain& main = forms.frmMain.get();
    // The Alt+H used below is a shortcut, which works only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&main));

    QMenuBar* bar = main.menuBar();
    QAction* help = bar->actions().at(2);
    if (byMouse) {
        // actionGeometry is given in the bar's own coordinates, which is also what mouseClick
        // expects.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
        QTRY_VERIFY(help->menu()->isVisible());
        QTest::mouseClick(help->menu(), Qt::LeftButton, {},
                          help->menu()->actionGeometry(main.ui->about).center());
    } else {
        QTest::keyClick(&main, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->menu()->isVisible());
        QTest::keyClick(help->menu(), Qt::Key_Down);
        QTest::keyClick(help->menu(), Qt::Key_Return);
    }
    // loaded() is used only once isLoaded() holds, and the check is retried because the menu
    // events may take a moment to act.
    QTRY_VERIFY(forms.frmAbout.isLoaded() && forms.frmAbout.loaded()->isVisible());
    FrmAbout& about = *forms.frmAbout.loaded();
    QTRY_COMPARE(QApplication::activeWindow(), &about);

    const auto* caption = about.findChild<QLabel*>(QStringLiteral("Label7"));
    auto* path = about.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(caption && path);
    QCOMPARE(caption->text(), QStringLiteral("Entry file in use:"));
    QCOMPARE(caption->buddy(), path);
    QVERIFY(path->isVisible() && path->isReadOnly());
    QCOMPARE(path->geometry(), QRect(0, 167, 441, 20));
    // The folder as the system reports it (links resolved), as the windows open the file in.
    const QString expected =
        QDir::toNativeSeparators(QFileInfo(temp.path()).canonicalFilePath() + QLatin1Char('/') +
                                 folder + QStringLiteral("/email.mdb"));
    // With a temporary folder /tmp/abc and the row "data", this is /tmp/abc/data/email.mdb, with
    // backslashes on Windows.
    QCOMPARE(path->text(), expected);
    // Opens the very text on display, so a shortened or altered path would fail here.
    QVERIFY2(QFileInfo(path->text()).isFile(), "the entry file made on start is there");
    QCOMPARE(path->cursorPosition(), 0); // a long path shows its start

    // Copied whole, however long, through the keys a person would use.
    QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
    path->setFocus();
    QTRY_VERIFY(path->hasFocus());
    QTest::keyClick(path, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(path, Qt::Key_C, Qt::ControlModifier);
    // The sentinel put on the clipboard beforehand ensures that only a copy made by these keys can
    // match.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), expected);
    // The whole text is still selected, so an editable field would be emptied by this key.
    QTest::keyClick(path, Qt::Key_Delete);
    QCOMPARE(path->text(), expected);
    QCOMPARE(boxes.asked.size(), 0);
    forms.frmAbout.Unload();
}

void TestFrmAbout::modelessAndBroughtForward_data()
{
    QTest::addColumn<bool>("fromEdit");

    QTest::newRow("from the main window") << false;
    QTest::newRow("from the edit window") << true;
}

// Runs the same steps from either window: caller is the window the action belongs to, about is
// that window's own menu action.
void TestFrmAbout::modelessAndBroughtForward()
{
    QFETCH(bool, fromEdit);

    MessageRecorder boxes;
    StartedProgram program;
    QVERIFY(program.start());
    QWidget* caller = &program.main();
    QAction* about = program.main().ui->about;
    if (fromEdit) {
        program.main().ui->edit->trigger();
        FrmEdit* edit = program.forms.frmEdit.loaded();
        caller = edit;
        about = edit->ui->about;
    }
    // The caller must be active first, so that the later change of active window shows the About
    // window coming forward.
    QVERIFY(QTest::qWaitForWindowActive(caller));

    about->trigger();
    // A QPointer turns null when its window is deleted. If the second trigger replaced the window,
    // the comparison below would fail even if the new one had the same address.
    const QPointer<FrmAbout> first = program.forms.frmAbout.loaded();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    // Modeless: nothing blocks the caller, which can take the focus back.
    QVERIFY(caller->isEnabled());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    caller->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), caller);

    // The About window is now behind the caller. Triggering again must bring back that same window
    // and must not add another.
    about->trigger();
    QCOMPARE(program.forms.frmAbout.loaded(), first.data());
    QCOMPARE(visibleAboutWindows(), QList<FrmAbout*>{first.data()});
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    QVERIFY(caller->isVisible());
    QCOMPARE(boxes.asked.size(), 0);
}

// Run in the application's own event loop, which ends when the last window closes.
void TestFrmAbout::keepsProgramRunningWhileOnlyItIsOpen()
{
    MessageRecorder boxes;
    StartedProgram program;
    QVERIFY(program.start());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    // Starts at -1 so that a callback that never ran cannot be mistaken for a count of 0.
    int closedWithMain = -1;
    bool aboutOpenAlone = false;
    // The timer fires only once exec() below is running. The lambdas capture locals by reference,
    // which holds because exec() returns before those locals go.
    QTimer::singleShot(0, this, [&] {
        program.main().ui->about->trigger();
        program.main().close();
        closedWithMain = int(lastClosed.size());
        // Waits for another turn of the loop, which comes only if closing the main window has not
        // ended it. Unloading the About window then closes the last one, and the loop ends with
        // code 0.
        QTimer::singleShot(0, this, [&] {
            const FrmAbout* about = program.forms.frmAbout.loaded();
            aboutOpenAlone = about && about->isVisible() && !program.main().isVisible();
            program.forms.frmAbout.Unload();
        });
    });
    QTimer bound; // only a bound, should the loop not end by itself
    bound.setSingleShot(true);
    // Exit code 99 makes a timeout differ from the normal 0, so the check on exec() fails instead
    // of the test hanging.
    connect(&bound, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    bound.start(30000);

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(closedWithMain, 0);
    QVERIFY(aboutOpenAlone);
    QCOMPARE(lastClosed.size(), 1);
}

void TestFrmAbout::iconDrawsEverySize_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("drawnFrom");
    QTest::newRow("16, shipped") << 16 << 16;
    QTest::newRow("48, shipped") << 48 << 48;
    QTest::newRow("256, shipped, never offered to a title bar") << 256 << 256;
    QTest::newRow("20, from the next larger") << 20 << 24;
    QTest::newRow("100, from the next larger") << 100 << 128;
    QTest::newRow("400, from the largest") << 400 << 256;
}

// The pictures are decoded only when a size is asked for, so a size must still come from the
// right picture the first time it is asked, in any order.
void TestFrmAbout::iconDrawsEverySize()
{
    QFETCH(int, asked);
    QFETCH(int, drawnFrom);
    const QImage shipped(QStringLiteral(":/icons/tovrel95-%1.png").arg(drawnFrom));
    QVERIFY(!shipped.isNull());
    // A new icon for each row, so no size drawn earlier can influence this one.
    const QImage drawn = ProgramIcon().pixmap(QSize(asked, asked)).toImage();
    // Pictures are scaled down but never up: 20 drawn from 24 gives 20, while 400 drawn from 256
    // stays 256.
    const int side = std::min(asked, drawnFrom);
    QCOMPARE(drawn.size(), QSize(side, side));
    // Pixels are compared only where no scaling takes place. Both sides are converted to one
    // format first, since the file and the pixmap may store them differently.
    if (asked == drawnFrom) {
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Asked of an icon that has drawn nothing yet, so the sizes must be known before any pixmap is
    // requested.
    const QList<QSize> offered = ProgramIcon().availableSizes();
    QVERIFY(offered.contains(QSize(16, 16)) && offered.contains(QSize(48, 48)));
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestFrmAbout)
#include "tst_frm_about.moc"
