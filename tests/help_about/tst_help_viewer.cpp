/*
 * Tests the help viewer in two ways: as a HelpViewerWindow built in the test process, and as the
 * separate tovrel95-help program run through QProcess. The in-process tests put a small page on
 * disk, or use the help in the resources, hand the window its paths and read back its browser,
 * note and actions. The program tests see only whether the process stays up, its exit code and its
 * error output. Tests that need files make their own temporary folder, so they share no state and
 * do not depend on each other's order.
 */
#include "entry_fixture.h"
#include "help_test_support.h"
#include "help_viewer_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// A help file with a link far enough down that following it must scroll, and text that is
// only right when the file is read as UTF-8 HTML.
const char kFixtureHelp[] =
    "<html><head><meta charset=\"utf-8\"><title>Fixture help</title></head><body>\n"
    "<h1>Fixture</h1><p><a href=\"#far\">Go far</a></p>\n"
    "<p style=\"margin-bottom: 3000px\">Entr\xc3\xa9"
    "es &amp; more</p>\n"
    "<h2><a name=\"far\">Far section</a></h2><p>The end.</p>\n"
    "</body></html>\n";

// The viewer is looked for beside the test executable, not in the current folder or on the PATH.
// applicationDirPath() needs the application object, which QTEST_MAIN creates before the first
// test.
QString viewerProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tovrel95-help"));
}

// Every internal link of a document, and every anchor it names.
void collectLinks(const QTextDocument& document, QStringList& hrefs, QSet<QString>& names)
{
    // Character formats belong to fragments, the runs of equally formatted text inside a block,
    // hence the two loops. A link whose text changes format partway is appended once for each
    // piece, so hrefs can hold repeats. It keeps document order, while names keeps neither order
    // nor repeats.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // True for a link as well as for a named target, so one fragment can yield an href,
            // names or both.
            if (format.isAnchor()) {
                if (format.anchorHref().startsWith(QLatin1Char('#'))) {
                    // Dropping the '#' gives the form the names have: "#far" becomes "far". Links
                    // to other pages fail the test above and are left out.
                    hrefs.append(format.anchorHref().mid(1));
                }
                for (const QString& name : format.anchorNames()) {
                    names.insert(name);
                }
            }
        }
    }
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot named before the suffix, which then runs once for each
// row.
class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void showsHelpFileAsHtml_data();
    void showsHelpFileAsHtml();
    void unopenableHelpFileIsNamedAndBuiltInHelpShown_data();
    void unopenableHelpFileIsNamedAndBuiltInHelpShown();
    void linksBackAndForward();
    void shippedHelpLinksLeadToItsSections();
    void helpInTheDesktopsLanguage_data();
    void helpInTheDesktopsLanguage();
    void translatedHelpKeepsEveryAnchor();
    void realViewerStaysUp_data();
    void realViewerStaysUp();
    void realViewerTakesExactlyOneFile_data();
    void realViewerTakesExactlyOneFile();
};

void TestHelpViewer::showsHelpFileAsHtml_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("relative");

    QTest::newRow("absolute path") << "help" << false;
    QTest::newRow("relative to the working folder") << "help" << true;
    // The '#' matters as much as the shell characters: in a path parsed as a URL it would begin
    // the fragment and cut the file name off.
    QTest::newRow("folder with blanks and shell characters") << "a b;$(x)&'q' #1" << false;
}

void TestHelpViewer::showsHelpFileAsHtml()
{
    QFETCH(QString, folder);
    QFETCH(bool, relative);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkdir(folder));
    const QString dir = QDir(temp.path()).filePath(folder);
    const QString path = QDir(dir).filePath(QStringLiteral("email.hlp"));
    fixture::writeFileBytes(path, kFixtureHelp);
    // Declared after temp and so destroyed before it: the previous folder is current again by the
    // time the temporary one is removed.
    const CurrentFolder cwd(dir);
    QVERIFY(cwd.entered());

    HelpViewerWindow window(relative ? QStringLiteral("email.hlp") : path);

    QCOMPARE(window.windowTitle(), QStringLiteral("Tovrel 95 Help"));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.note()->isHidden());
    // The source is the full file URL in every row, even when the window was given only
    // "email.hlp".
    QCOMPARE(window.browser()->source(), QUrl::fromLocalFile(path));
    QTextDocument* document = window.browser()->document();
    QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Fixture help"));
    const QString text = document->toPlainText();
    // The bytes C3 A9 become the single character U+00E9 only when decoded as UTF-8, and "&amp;"
    // becomes "&" only when parsed as HTML, so this one text checks both.
    QVERIFY2(text.contains(QStringLiteral("Entr\u00e9es & more")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("<h1>")), "read as HTML, not as plain text");
}

// Each row sets up two places, the help file asked for and the installed one, and says which page
// must appear. In rows where noted is false the cause is not compared with anything.
void TestHelpViewer::unopenableHelpFileIsNamedAndBuiltInHelpShown_data()
{
    QTest::addColumn<QString>("name");      // inside a fresh temporary folder
    QTest::addColumn<QString>("make");      // what is there under that name
    QTest::addColumn<QString>("installed"); // what is there as the installed help
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("noted");    // whether the note names the file and the cause
    QTest::addColumn<QString>("shown"); // "installed" or "built in"

    // These texts are compared with the note in full, so a change of wording in the viewer has to
    // be made here too.
    const QString missing = QStringLiteral("The file does not exist.");
    const QString folder = QStringLiteral("This is a folder, not a file.");
    const QString unreadable = QStringLiteral("The file cannot be read: Permission denied.");
    // Without the installed help the built-in one is shown, and the note says why.
    QTest::newRow("missing") << "email.hlp"
                             << "nothing"
                             << "nothing" << missing << true << "built in";
    QTest::newRow("missing, blanks and shell characters")
        << "a b;$(x)&'q'.hlp"
        << "nothing"
        << "nothing" << missing << true << "built in";
    QTest::newRow("dangling link") << "email.hlp"
                                   << "dangling link"
                                   << "nothing" << missing << true << "built in";
    QTest::newRow("folder") << "email.hlp"
                            << "folder"
                            << "nothing" << folder << true << "built in";
    QTest::newRow("no read permission") << "email.hlp"
                                        << "unreadable file"
                                        << "nothing" << unreadable << true << "built in";
    QTest::newRow("missing, installed help a folder") << "email.hlp"
                                                      << "nothing"
                                                      << "folder" << missing << true << "built in";
    // A folder without a help file of its own gets the installed help, and no word about it.
    QTest::newRow("missing, installed help") << "email.hlp"
                                             << "nothing"
                                             << "file" << missing << false << "installed";
    QTest::newRow("dangling link, installed help") << "email.hlp"
                                                   << "dangling link"
                                                   << "file" << missing << false << "installed";
    // A help file that is there but cannot serve is named, over the installed help.
    QTest::newRow("folder, installed help") << "email.hlp"
                                            << "folder"
                                            << "file" << folder << true << "installed";
    QTest::newRow("no read permission, installed help")
        << "email.hlp"
        << "unreadable file"
        << "file" << unreadable << true << "installed";
}

void TestHelpViewer::unopenableHelpFileIsNamedAndBuiltInHelpShown()
{
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(QString, installed);
    QFETCH(QString, cause);
    QFETCH(bool, noted);
    QFETCH(QString, shown);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("asked")));
    QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("usr/share/tovrel95")));
    const QString path = QDir(temp.path()).filePath(QStringLiteral("asked/") + name);
    // "nothing" matches no branch here or for the installed help, which leaves the path absent.
    if (make == QLatin1String("dangling link")) {
        // The target "gone" is never created, so the link exists while opening it fails as for a
        // missing file.
        QVERIFY(QFile::link(QDir(temp.path()).filePath(QStringLiteral("gone")), path));
    } else if (make == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (make == QLatin1String("unreadable file")) {
        fixture::writeFileBytes(path, kFixtureHelp);
        // Only the owner's write permission is left, so the file is there but an ordinary user
        // cannot open it for reading.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Permission bits do not stop root. The viewer would then open the file and the expected
        // note would be wrong, so the row is skipped when the test itself can read it.
        if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            QSKIP("This user reads files without read permission (root).");
        }
    }
    const QString installedPath =
        QDir(temp.path()).filePath(QStringLiteral("usr/share/tovrel95/email.hlp"));
    if (installed == QLatin1String("file")) {
        fixture::writeFileBytes(installedPath, kFixtureHelp);
    } else if (installed == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(installedPath));
    }

    HelpViewerWindow window(path, installedPath);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // isVisible() is true only once the window itself is shown, hence show() and the wait before
    // it.
    QCOMPARE(window.note()->isVisible(), noted);
    if (noted) {
        // The note has four lines. For the row "folder, installed help" they are the opening
        // sentence, the path, "This is a folder, not a file." and the sentence about the installed
        // help.
        QCOMPARE(
            window.note()->text(),
            QStringLiteral("Tovrel 95 could not open the help file\n") + path +
                QStringLiteral("\n") + cause +
                (shown == QLatin1String("installed")
                     ? QStringLiteral("\nShown below is the help installed with Tovrel 95.")
                     : QStringLiteral("\nShown below is the help built into the help viewer.")));
    }
    QTextDocument* document = window.browser()->document();
    // The document titles tell the pages apart: the fixture written as installed help is called
    // "Fixture help", the built-in page "Tovrel 95 Help".
    if (shown == QLatin1String("installed")) {
        QCOMPARE(window.browser()->source(), QUrl::fromLocalFile(installedPath));
        QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Fixture help"));
    } else {
        QCOMPARE(window.browser()->source(), QUrl(QStringLiteral("qrc:/help/email.hlp")));
        QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Tovrel 95 Help"));
    }
    // The window keeps its own title whichever page is loaded, even over a page titled "Fixture
    // help".
    QCOMPARE(window.windowTitle(), QStringLiteral("Tovrel 95 Help"));
}

void TestHelpViewer::linksBackAndForward()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("email.hlp"));
    fixture::writeFileBytes(path, kFixtureHelp);

    HelpViewerWindow window(path);
    // At 400 pixels high the window cannot show the far section, which lies below a margin of 3000
    // pixels, so reaching it has to move the scroll bar.
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTextBrowser* browser = window.browser();
    QVERIFY(!window.backAction()->isEnabled());
    QVERIFY(!window.forwardAction()->isEnabled());

    // Click the link where it is drawn.
    QTextCursor link = browser->document()->find(QStringLiteral("Go far"));
    QVERIFY(!link.isNull());
    // find() returns the text as a selection. Setting the position drops the selection and puts
    // the cursor after "Go", inside the link and not on its edge. cursorRect() answers in viewport
    // coordinates, which is why the click goes to the viewport.
    link.setPosition(link.selectionStart() + 2);
    const QPoint at = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    // QTRY_COMPARE keeps the event loop running until the values match or time runs out, so the
    // checks after it see the finished jump.
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("far"));
    QVERIFY2(browser->verticalScrollBar()->value() > 0, "the far section is scrolled to");
    QVERIFY(window.backAction()->isEnabled());

    window.backAction()->trigger();
    // The first page was opened without a fragment, so an empty one means the history is back at
    // its start. That is also why back is disabled again below.
    QTRY_COMPARE(browser->source().fragment(), QString());
    QCOMPARE(browser->source().path(), QUrl::fromLocalFile(path).path());
    QVERIFY(window.forwardAction()->isEnabled());
    QVERIFY(!window.backAction()->isEnabled());

    window.forwardAction()->trigger();
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("far"));

    // The same two steps once more, now by keyboard.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(browser->source().fragment(), QString());
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("far"));
}

// The help the program ships, read from the built-in copy, which is the same file.
void TestHelpViewer::shippedHelpLinksLeadToItsSections()
{
    HelpViewerWindow window(QString{}, QString{});
    // Makes sure which page is loaded before its links are judged.
    QCOMPARE(window.browser()->source(), HelpViewerWindow::builtInHelp());

    QStringList hrefs;
    QSet<QString> names;
    collectLinks(*window.browser()->document(), hrefs, names);
    // With no links found the loop below would pass without checking anything, so a minimum is
    // required first.
    QVERIFY2(hrefs.size() >= 8, "a table of contents of internal links");
    for (const QString& href : hrefs) {
        QVERIFY2(names.contains(href), qPrintable(QStringLiteral("#%1 leads nowhere").arg(href)));
    }
}

// The column shown serves twice: as the path below the installed folder and as the text of the
// page, since each file written by the test contains its own relative name.
void TestHelpViewer::helpInTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a language whose help is there") << "de"
                                                    << "de/email.hlp";
    QTest::newRow("one whose help is not") << "fr"
                                           << "email.hlp";
    QTest::newRow("English") << ""
                             << "email.hlp";
    QTest::newRow("a folder in the help's place") << "ja"
                                                  << "email.hlp";
}

// With no help of the working folder's own, the installed help in the desktop's language is
// shown where there is one, and the English one otherwise.
void TestHelpViewer::helpInTheDesktopsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QTemporaryDir installed;
    QVERIFY(installed.isValid());
    QDir folder(installed.path());
    // mkpath makes ja/email.hlp itself a folder, so something of the right name exists there but
    // cannot serve as a page. The de folder has to exist before the loop, because opening a file
    // does not create its folder.
    QVERIFY(folder.mkpath(QStringLiteral("de")) && folder.mkpath(QStringLiteral("ja/email.hlp")));
    for (const char* name : {"email.hlp", "de/email.hlp"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<html><body><p>") + name + "</p></body></html>");
    }

    const QString english = folder.filePath(QStringLiteral("email.hlp"));
    // The folder "none" is never made, so the file asked for is missing and the second argument
    // decides what is shown. For "de" the source must be de/email.hlp and the page must read
    // "de/email.hlp".
    HelpViewerWindow window(folder.filePath(QStringLiteral("none/email.hlp")),
                            HelpViewerWindow::helpInLanguage(english, language));
    QCOMPARE(window.browser()->source(), QUrl::fromLocalFile(folder.filePath(shown)));
    QCOMPARE(window.browser()->toPlainText(), shown);
    QVERIFY(window.note()->isHidden());
}

// A translated help is the English one in other words: the same sections, reached by the
// same links, so that a link of the program or of another page finds its place in every
// language.
void TestHelpViewer::translatedHelpKeepsEveryAnchor()
{
    const auto linksOf = [](const QString& path, QStringList& hrefs, QSet<QString>& names) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        collectLinks(document, hrefs, names);
    };
    QStringList englishHrefs;
    QSet<QString> englishNames;
    linksOf(QStringLiteral(":/help/email.hlp"), englishHrefs, englishNames);
    // Each folder below :/help counts as a language and must hold an email.hlp, so a new
    // translation is covered without a change here.
    const QStringList languages = QDir(QStringLiteral(":/help")).entryList(QDir::Dirs);
    for (const QString& language : languages) {
        QStringList hrefs;
        QSet<QString> names;
        linksOf(QStringLiteral(":/help/%1/email.hlp").arg(language), hrefs, names);
        // The lists must agree in order and in repeats. As collectLinks adds one entry per
        // fragment, a translation that sets part of a link's text in another format would differ
        // here. The names are sets, for which order does not matter.
        QCOMPARE(hrefs, englishHrefs);
        QCOMPARE(names, englishNames);
        QFile file(QStringLiteral(":/help/%1/email.hlp").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Its language said, as HTML writes it (pt-BR) or as the catalogues do (pt_BR).
        const QByteArray text = file.readAll();
        const QByteArray code = language.toUtf8();
        // A folder pt_BR is satisfied by lang="pt_BR" or lang="pt-BR". The closing quote is part
        // of the search, so a page marked pt-BR would not pass for pt. replace() changes the array
        // it is called on, hence the copy.
        QVERIFY2(text.contains("<html lang=\"" + code + '"') ||
                     text.contains("<html lang=\"" + QByteArray(code).replace('_', '-') + '"'),
                 qPrintable(language));
    }
}

void TestHelpViewer::realViewerStaysUp_data()
{
    QTest::addColumn<bool>("fileExists");

    QTest::newRow("help file") << true;
    QTest::newRow("missing help file") << false;
}

void TestHelpViewer::realViewerStaysUp()
{
    QFETCH(bool, fileExists);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("a b;$(x)")));
    const QString path = QDir(temp.path()).filePath(QStringLiteral("a b;$(x)/email.hlp"));
    if (fileExists) {
        fixture::writeFileBytes(path, kFixtureHelp);
    }

    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child process needs no display with the offscreen platform. The rest of the environment
    // is passed on unchanged.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(environment);
    // The path goes in an argument list without a shell, so "a b;$(x)/email.hlp" arrives as a
    // single argument with nothing expanded.
    viewer.start(viewerProgram(), {path});
    QVERIFY2(viewer.waitForStarted(), qPrintable(viewer.errorString()));
    // A viewer that could not show its window, or refused its argument, would end by itself.
    QVERIFY2(!viewer.waitForFinished(1500), viewer.readAllStandardError().constData());
    viewer.kill();
    // Waiting after kill() lets the process end before its QProcess is destroyed, and the error
    // output read next is then complete.
    QVERIFY(viewer.waitForFinished());
    const QByteArray errors = viewer.readAllStandardError();
    // QTextBrowser warns with these words when it cannot load its source. They must not appear for
    // the missing file either.
    QVERIFY2(!errors.contains("No document for"), errors.constData());
}

// The names need not exist as files, as only the number of arguments is under test.
void TestHelpViewer::realViewerTakesExactlyOneFile_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("none") << QStringList{};
    QTest::newRow("two") << QStringList{QStringLiteral("a.hlp"), QStringLiteral("b.hlp")};
}

void TestHelpViewer::realViewerTakesExactlyOneFile()
{
    QFETCH(QStringList, arguments);

    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(environment);
    viewer.start(viewerProgram(), arguments);
    // The 30 seconds are only an upper limit. A viewer that accepted the arguments and stayed open
    // would fail here.
    QVERIFY(viewer.waitForFinished(30000));
    // Checked before the exit code, which means something only if the process did not crash.
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 2);
    QVERIFY(viewer.readAllStandardError().contains("Usage: tovrel95-help FILE"));
}

// Supplies main() with the application object the windows need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
