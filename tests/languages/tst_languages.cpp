// Every window, box, dialog and menu the user can meet, walked under every catalogue the build
// has (and English, with none): no text is cut off, no two controls of a window or items of a
// menu share an access key, every control that has one in English has one in each language,
// and, under the pseudo-language, every word of the program's own is marked, so that nothing
// escapes translation.

#include "entry_fixture.h"
#include "entry_transfer_dialogs.h"
#include "forms.h"
#include "frm_edit.h"
#include "frm_main.h"
#include "help_viewer_window.h"
#include "jet_fixtures.h"
#include "program_style.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"
#include "window_walk.h"

#include <QDirIterator>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <map>

namespace {

using Seen = std::function<void(QWidget&)>;

// Marks every text of the program's own and makes it a third longer, as the pseudo-language
// does: for the checks of length and access keys where the build has made no pseudo
// catalogue. Qt's own words (contexts of Qt's classes) it leaves to Qt's catalogues.
class LongerTexts : public QTranslator {
public:
    // An empty result tells Qt that this translator has nothing for the text, so Qt asks the next
    // installed one and at last shows the source text. That is how words under a context such as
    // "QFileDialog" pass through untouched. The count `n` can be ignored, because Qt puts the
    // number in place of %n after the translator has answered.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty() || QRegularExpression(QStringLiteral("^Q[A-Z]"))
                                  .match(QString::fromLatin1(context))
                                  .hasMatch()) {
            return {};
        }
        // Padded in words of four, as a longer sentence breaks into lines.
        QString padding;
        // The padding is a third of the length, rounded down, but at least one character, so that
        // even "OK" grows. "Open" becomes "⟦Open~⟧", and a text of 24 characters gets the eight
        // characters "~~~~ ~~~".
        for (qsizetype i = 0; i < std::max<qsizetype>(1, text.size() / 3); ++i) {
            padding += i % 5 == 4 ? u' ' : u'~';
        }
        return u'\u27E6' + text + padding + u'\u27E7';
    }
    // A QTranslator counts as empty until a catalogue is loaded into it. This one computes its
    // texts and loads nothing, so it has to say for itself that it has content.
    bool isEmpty() const override { return false; }
};

// The catalogues the build has made: the program's by language code, the pseudo-language's
// among them as "pseudo".
std::map<QString, QString> builtCatalogues()
{
    std::map<QString, QString> found;
    // The part captured is the language code: "tovrel95_de.qm" gives "de".
    const QRegularExpression name(QStringLiteral("^tovrel95_(.+)\\.qm$"));
    for (const QString& root : {QStringLiteral(TOVREL_BUILD_DIR), QStringLiteral(":/")}) {
        QDirIterator files(root, {QStringLiteral("tovrel95_*.qm")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
            if (match.hasMatch()) {
                // emplace keeps the first path found for a code, so a catalogue in the build
                // folder wins over one of the same name in the resources, which are searched
                // second.
                found.emplace(match.captured(1), path);
            }
        }
    }
    return found;
}

// The language a row runs in, installed for as long as it lives: the program's catalogue
// and Qt's own one for that language, as the program loads them.
class Language {
public:
    // "en" installs nothing, "long" installs LongerTexts alone, and every other name has to be a
    // key of builtCatalogues(), as at() throws for an unknown one. Windows take their texts when
    // they are built, so a Language has to exist before the walk starts and outlive it.
    explicit Language(const QString& catalogue)
    {
        if (catalogue == QLatin1String("en")) {
            return;
        }
        if (catalogue == QLatin1String("long")) {
            m_own = std::make_unique<LongerTexts>();
        } else {
            const auto built = builtCatalogues();
            m_own = std::make_unique<QTranslator>();
            // Dropping the translator that failed to load is what makes installed() answer false,
            // so the row fails instead of quietly running in English.
            if (!m_own->load(built.at(catalogue))) {
                m_own.reset();
                return;
            }
            m_qt = std::make_unique<QTranslator>();
            // Qt's own catalogue is optional: where Qt has none for this code, its words stay as
            // they are in the source and the row still runs.
            if (m_qt->load(QStringLiteral("qtbase_") + catalogue,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(m_qt.get());
            }
        }
        // Qt asks the translator installed last first, so the program's catalogue goes in after
        // Qt's and has precedence over it.
        QCoreApplication::installTranslator(m_own.get());
    }
    ~Language()
    {
        // Either pointer can be null, as both are for "en". m_qt can also be set without having
        // been installed, when its load failed; removeTranslator then finds nothing to remove and
        // only returns false.
        for (QTranslator* translator : {m_own.get(), m_qt.get()}) {
            if (translator) {
                QCoreApplication::removeTranslator(translator);
            }
        }
    }
    bool installed(const QString& catalogue) const
    {
        // Only the program's own catalogue counts here. English needs none, and a missing
        // catalogue of Qt's is no failure.
        return catalogue == QLatin1String("en") || m_own;
    }

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

// A working folder of its own for a walk, with the program's windows in it.
class Folder {
public:
    // The previous folder is noted before the current one changes; m_dir already exists when the
    // body runs, since members are built first.
    Folder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~Folder()
    {
        // The chooser that importWalk sets refers to this folder, so it is taken back before the
        // folder goes. Otherwise it would also answer for the file dialog in a later row that
        // wants the real one.
        setImportFileChooser({});
        // The order matters: the forms go first, then the deletions that closed windows have asked
        // for are run, and only what is still left as a top-level window is deleted by hand.
        forms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            delete widget;
        }
        // The temporary folder is removed when m_dir is destroyed, after this body. The program
        // has to have left it by then, as Windows does not remove a folder that is some process's
        // current one.
        QDir::setCurrent(m_previous);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The entry file the program finds in its current folder. A walk that needs certain entries,
    // or a damaged file, writes it before the windows are started.
    QString entryFile() const { return path(QStringLiteral("email.mdb")); }

    // Starts the program's windows as start-up does; false when the main window did not show.
    bool start()
    {
        forms = std::make_unique<Forms>();
        // When loading fails, the main window is not asked for at all.
        return forms->FrmLoad_Load() && QTest::qWaitForWindowExposed(forms->frmMain.loaded());
    }
    // Valid only after start() has returned true, as it dereferences the loaded window without a
    // check.
    FrmMain& main() { return *forms->frmMain.loaded(); }

    std::unique_ptr<Forms> forms;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Chooses `item` from the menu of `bar` that holds it, by the mouse, while `watcher` leaves
// the menu to the test.
void choose(walk::Watcher& watcher, QMenuBar& bar, QAction& item)
{
    // The menu is found by the item it holds, so a walk names only the item. A QVERIFY or QFAIL in
    // here marks the test as failed but returns from this function only, not from the walk that
    // called it.
    for (QAction* title : bar.actions()) {
        QMenu* menu = title->menu();
        if (!menu || !menu->actions().contains(&item)) {
            continue;
        }
        // Were the watcher not paused, it would record this menu as one of the walk's windows and
        // close it before the item could be clicked. It has to be running again before the click
        // below, because the window that click opens is the one the walk is after.
        watcher.pause(true);
        QVERIFY(walk::openByMouse(bar, *menu));
        watcher.pause(false);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no menu holds %1").arg(item.text())));
}

// Opens every menu of `bar` by a click on its title; the watcher sees each and closes it.
void openEveryMenu(walk::Watcher& watcher, QMenuBar& bar)
{
    for (QAction* title : bar.actions()) {
        if (QMenu* menu = title->menu()) {
            // The count is taken before the click, since the watcher may see and close the menu
            // while the click is still being handled. A title without a menu is passed over, as a
            // click on it would trigger its action.
            const int before = watcher.seenCount();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(title).center());
            QTRY_VERIFY(watcher.seenCount() > before);
            // The next title is clicked only when this menu is gone; an open popup would take that
            // click for itself.
            QTRY_VERIFY(!menu->isVisible());
        }
    }
}

// The edit window opened from the main window's menu bar, as the user opens it.
FrmEdit* openEditWindow(Folder& folder)
{
    QMenuBar& bar = *folder.main().ui->menubar;
    QTest::mouseClick(&bar, Qt::LeftButton, {},
                      bar.actionGeometry(folder.main().ui->edit).center());
    // The form is read straight after the click, so the click itself has to create the window.
    // Null means that it did not, or that the window never showed; callers check for it before
    // they go on.
    FrmEdit* edit = folder.forms->frmEdit.loaded();
    return edit && QTest::qWaitForWindowExposed(edit) ? edit : nullptr;
}

// `line` counts from 0, so 1 is the second line. visualRect gives the place in the viewport's
// coordinates, which is why the click goes to the viewport and not to the list.
void selectLine(FrmEdit& edit, int line)
{
    QListView& list = *edit.ui->List1;
    const QRect place = list.visualRect(list.model()->index(line, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

// Two entries, so that one can be removed with another remaining; "last entry stays" writes only
// the first of them. runWalk adds their words to userData for every walk, whether or not the walk
// writes them to a file.
const std::vector<fixture::Entry> kEntries{{"Alpha", "a text"}, {"Beta", "b text"}};

// One way to a window, box or dialog: it makes what it needs in `folder` and hands each
// window, box and menu it shows to `seen`. What the user typed or the file holds, which no
// catalogue translates, it adds to `userData`.
using Walk = std::function<void(Folder& folder, const Seen& seen, QStringList& userData)>;

// Imports `file`, which the caller has already written into the folder. The chooser answers in
// place of the file dialog, so what `seen` gets is what the import itself shows. The walk fails if
// nothing is shown.
void importWalk(Folder& folder, const Seen& seen, const QString& file)
{
    // The lambda holds `file` by reference, and that lives only until this function returns, so
    // the import has to ask for its file before then.
    setImportFileChooser([&](QWidget*) { return folder.path(file); });
    QVERIFY(folder.start());
    walk::Watcher watcher(seen);
    const int before = watcher.seenCount();
    choose(watcher, *folder.main().ui->menubar, *folder.main().ui->importEntries);
    QTRY_VERIFY(watcher.seenCount() > before);
}

// The one table of walks: rows() makes a test row of every name in it and runWalk looks the name
// up again, so a walk added here is run by all three tests. A plain window is handed to `seen` by
// the walk itself; menus and boxes, which wait for the user, are left to a Watcher that sees and
// closes them.
const std::map<QString, Walk>& walks()
{
    static const std::map<QString, Walk> all{
        {"main window",
         [](Folder& folder, const Seen& seen, QStringList&) {
             QVERIFY(folder.start());
             seen(folder.main());
             walk::Watcher watcher(seen);
             openEveryMenu(watcher, *folder.main().ui->menubar);
         }},
        {"edit window",
         [](Folder& folder, const Seen& seen, QStringList&) {
             fixture::writeEntryFile(folder.entryFile(), kEntries);
             QVERIFY(folder.start());
             FrmEdit* edit = openEditWindow(folder);
             QVERIFY(edit);
             // The size the layout gives it, where its controls have the least room.
             edit->showNormal();
             // The window system may carry out the change of size only later, so the walk waits
             // for it; measuring at once could still find the maximized window with room to spare.
             QTRY_VERIFY(!edit->isMaximized());
             // The window is handed over twice, here and again after a line has been clicked, so
             // that both states are checked.
             seen(*edit);
             walk::Watcher watcher(seen);
             openEveryMenu(watcher, *edit->ui->menubar);
             selectLine(*edit, 0);
             seen(*edit);
             for (QWidget* field : {static_cast<QWidget*>(edit->ui->Text1),
                                    static_cast<QWidget*>(edit->ui->Text2)}) {
                 const int before = watcher.seenCount();
                 // The key is sent to the window and not to the field, so the field needs the
                 // focus first for the menu to be its own.
                 field->setFocus();
                 QTest::keyClick(field->window()->windowHandle(), Qt::Key_Menu);
                 if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
                     // This platform turns no key into a menu; what the others send for it.
                     QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
                     QCoreApplication::sendEvent(field, &request);
                 }
                 QTRY_VERIFY(watcher.seenCount() > before);
             }
         }},
        {"remove question",
         [](Folder& folder, const Seen& seen, QStringList&) {
             fixture::writeEntryFile(folder.entryFile(), kEntries);
             QVERIFY(folder.start());
             FrmEdit* edit = openEditWindow(folder);
             QVERIFY(edit);
             selectLine(*edit, 1);
             walk::Watcher watcher(seen);
             QTest::mouseClick(edit->ui->CmdRemove, Qt::LeftButton);
             // There is no waiting here: the question has to come up and be closed within the
             // click, and a second box would fail the check as well.
             QCOMPARE(watcher.seenCount(), 1);
         }},
        {"last entry stays",
         [](Folder& folder, const Seen& seen, QStringList&) {
             // The same button as in "remove question", but with a single entry in the file. The
             // walk checks that one box appears, not what becomes of the entry.
             fixture::writeEntryFile(folder.entryFile(), {kEntries.front()});
             QVERIFY(folder.start());
             FrmEdit* edit = openEditWindow(folder);
             QVERIFY(edit);
             selectLine(*edit, 0);
             walk::Watcher watcher(seen);
             QTest::mouseClick(edit->ui->CmdRemove, Qt::LeftButton);
             QCOMPARE(watcher.seenCount(), 1);
         }},
        {"about",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             QVERIFY(folder.start());
             walk::Watcher watcher(seen);
             choose(watcher, *folder.main().ui->menubar, *folder.main().ui->about);
             // This window is fetched from the forms and handed over by the walk, once it is known
             // to be on the screen.
             QWidget* about = folder.forms->frmAbout.loaded();
             QVERIFY(about);
             QVERIFY(QTest::qWaitForWindowExposed(about));
             userData.append(QDir::toNativeSeparators(folder.entryFile()));
             seen(*about);
         }},
        {"help viewer",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             // A help file that cannot be read: the note above the help says so.
             QDir().mkdir(folder.path(QStringLiteral("email.hlp")));
             // The first path is that of a folder made under the help file's name: it exists but
             // cannot be read as a file, whatever rights the user running the test has. The second
             // is the help file in the source tree.
             HelpViewerWindow viewer(folder.path(QStringLiteral("email.hlp")),
                                     QStringLiteral(TOVREL_SOURCE_DIR "/resources/email.hlp"));
             // The viewer always opens maximized.
             viewer.showMaximized();
             QVERIFY(QTest::qWaitForWindowExposed(&viewer));
             userData.append(QDir::toNativeSeparators(folder.path(QStringLiteral("email.hlp"))));
             seen(viewer);
         }},
        {"import file dialog",
         [](Folder& folder, const Seen& seen, QStringList&) {
             QVERIFY(folder.start());
             // No chooser is set here, unlike in importWalk, so the import opens its real file
             // dialog.
             walk::Watcher watcher(seen);
             const int before = watcher.seenCount();
             choose(watcher, *folder.main().ui->menubar, *folder.main().ui->importEntries);
             QTRY_VERIFY(watcher.seenCount() > before);
         }},
        {"export file dialog",
         [](Folder& folder, const Seen& seen, QStringList&) {
             QVERIFY(folder.start());
             walk::Watcher watcher(seen);
             const int before = watcher.seenCount();
             choose(watcher, *folder.main().ui->menubar, *folder.main().ui->exportEntries);
             QTRY_VERIFY(watcher.seenCount() > before);
         }},
        {"csv columns",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             // Neither column is named Title or Text, in contrast to the file of "import result".
             // All four words of the file go into userData, since no catalogue translates them.
             fixture::writeFileBytes(folder.path(QStringLiteral("cols.csv")),
                                     "one;two\nthree;four\n");
             userData << QDir::toNativeSeparators(folder.path(QStringLiteral("cols.csv")))
                      << QStringLiteral("one") << QStringLiteral("two") << QStringLiteral("three")
                      << QStringLiteral("four");
             importWalk(folder, seen, QStringLiteral("cols.csv"));
         }},
        {"import result",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             fixture::writeFileBytes(folder.path(QStringLiteral("in.csv")),
                                     "Title,Text\nGamma,g text\n");
             userData << QDir::toNativeSeparators(folder.path(QStringLiteral("in.csv")));
             importWalk(folder, seen, QStringLiteral("in.csv"));
         }},
        {"export result",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             QVERIFY(folder.start());
             userData << QDir::toNativeSeparators(folder.path(QStringLiteral("out.mdb")));
             // The file dialog is answered with a name typed into it and Enter.
             walk::Watcher watcher(seen, [](QWidget& shown) {
                 auto* dialog = qobject_cast<QFileDialog*>(&shown);
                 if (!dialog) {
                     return false;
                 }
                 // "fileNameEdit" is the name the line edit has in Qt's own file dialog; a dialog
                 // drawn by the system has no such child, and the function then returns false.
                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 if (!name) {
                     return false;
                 }
                 name->setFocus();
                 QTest::keyClicks(name, QStringLiteral("out.mdb"));
                 QTest::keyClick(name, Qt::Key_Return);
                 return true;
             });
             choose(watcher, *folder.main().ui->menubar, *folder.main().ui->exportEntries);
             // Two windows at least: the file dialog and what the export shows after it. The file
             // is waited for separately, so a box alone does not pass for a finished export.
             QTRY_VERIFY(watcher.seenCount() >= 2);
             QTRY_VERIFY(QFile::exists(folder.path(QStringLiteral("out.mdb"))));
         }},
        {"start-up error",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             // 4096 bytes of "x" are no database, so loading has to fail. FrmLoad_Load is called
             // directly because start() also returns false when the main window merely does not
             // show, which would hide the difference.
             fixture::writeFileBytes(folder.entryFile(), QByteArray(4096, 'x'));
             userData << QDir::toNativeSeparators(folder.entryFile());
             walk::Watcher watcher(seen);
             folder.forms = std::make_unique<Forms>();
             QVERIFY(!folder.forms->FrmLoad_Load());
             QCOMPARE(watcher.seenCount(), 1);
         }},
        {"conflict copy",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             fixture::writeEntryFile(folder.entryFile(), kEntries);
             const QString copy = folder.path(QStringLiteral("email (conflicted copy).mdb"));
             fixture::writeEntryFile(copy, kEntries);
             userData << QDir::toNativeSeparators(copy);
             // The watcher has to be there before start(), because the box comes up during
             // start-up. Exactly one is expected, although the main window shows as well.
             walk::Watcher watcher(seen);
             QVERIFY(folder.start());
             QCOMPARE(watcher.seenCount(), 1);
         }},
        {"access conversion",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             jet::Files jet;
             const QByteArray access = jet.bytes(QStringLiteral("main-jet4.mdb"));
             if (access.isEmpty()) {
                 QSKIP(qPrintable(jet.error()));
             }
             fixture::writeFileBytes(folder.entryFile(), access);
             userData << QDir::toNativeSeparators(folder.entryFile())
                      << QStringLiteral("email.access.mdb");
             walk::Watcher watcher(seen);
             folder.forms = std::make_unique<Forms>();
             // Start-up has to end without success here too, so the main window is not waited for.
             QVERIFY(!folder.forms->FrmLoad_Load());
             QCOMPARE(watcher.seenCount(), 1);
         }},
        {"access fields",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             jet::Files jet;
             const QByteArray access = jet.bytes(QStringLiteral("nomain-jet4.mdb"));
             if (access.isEmpty()) {
                 QSKIP(qPrintable(jet.error()));
             }
             fixture::writeFileBytes(folder.path(QStringLiteral("other.mdb")), access);
             userData << QDir::toNativeSeparators(folder.path(QStringLiteral("other.mdb")));
             // The names of the tables and columns come from the description of the same fixture
             // file. They go into userData so that names read from the file are not taken for
             // words that escaped translation.
             for (const QJsonValue& table :
                  jet.layout(QStringLiteral("nomain-jet4.mdb"))[QStringLiteral("tables")]
                      .toArray()) {
                 userData << table[QStringLiteral("name")].toString();
                 for (const QJsonValue& column : table[QStringLiteral("columns")].toArray()) {
                     userData << column[QStringLiteral("name")].toString();
                 }
             }
             importWalk(folder, seen, QStringLiteral("other.mdb"));
         }},
        {"password",
         [](Folder& folder, const Seen& seen, QStringList& userData) {
             jet::Files jet;
             const QByteArray access = jet.bytes(QStringLiteral("main-jet4.mdb"));
             if (access.isEmpty()) {
                 QSKIP(qPrintable(jet.error()));
             }
             // The same database as in "access conversion", now with a password set and brought in
             // through the import instead of being found at start-up.
             fixture::writeFileBytes(folder.path(QStringLiteral("locked.mdb")),
                                     jet::withJet4Password(access, QStringLiteral("sesame")));
             userData << QDir::toNativeSeparators(folder.path(QStringLiteral("locked.mdb")));
             importWalk(folder, seen, QStringLiteral("locked.mdb"));
         }},
    };
    return all;
}

// Each window, box and menu a walk showed, named by the order it came in, which is the same
// in every language.
struct Shown {
    // Used only in the messages of the tests. Windows are matched between languages by their place
    // in the list, as the title in this name is itself translated.
    QString name;
    QStringList cutOff;
    QList<walk::Keyed> keyed;
    QList<walk::Text> texts;
};

// Runs one walk in a fresh Folder under whatever translators are installed, and destroys all its
// windows before it returns. A failed check inside a walk ends only that walk, so the list then
// holds what had been shown up to that point.
QList<Shown> runWalk(const QString& way, QStringList& userData)
{
    QList<Shown> shown;
    Folder folder;
    for (const fixture::Entry& entry : kEntries) {
        userData << entry.first << entry.second;
    }
    walks().at(way)(
        folder,
        [&](QWidget& window) {
            Shown one;
            // The number is the list's size before the window is appended, so the first one is 0.
            // Name and title are filled in by a single arg call, so that a "%1" inside a title is
            // not itself replaced.
            one.name = QStringLiteral("%1 %2 \"%3\"")
                           .arg(shown.size())
                           .arg(walk::nameOf(window), window.windowTitle());
            // Everything is read out at once, since a box or menu may be closed and gone as soon
            // as `seen` returns.
            one.cutOff = walk::cutOff(window);
            one.keyed = walk::keyedOf(window);
            one.texts = walk::textsOf(window);
            shown.append(one);
        },
        userData);
    return shown;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // Done once, before any window is built, because the style decides the fonts and margins on
    // which the room for each text depends.
    void initTestCase() { window_services::UseProgramStyle(); }

    void noTextCutOff_data() { rows(false); }
    void noTextCutOff();
    void accessKeysUniqueAndKept_data() { rows(false); }
    void accessKeysUniqueAndKept();
    void everyTextMarked_data();
    void everyTextMarked();

private:
    static void rows(bool pseudoOnly);
};

// Makes a row for each pair of catalogue and walk, tagged like "de: about". With "de" and "pseudo"
// built, the catalogues are en, de and pseudo, and the sixteen walks give 48 rows. With pseudoOnly
// and no pseudo catalogue there are columns but no rows.
void TestLanguages::rows(bool pseudoOnly)
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("way");
    QStringList catalogues;
    const auto built = builtCatalogues();
    if (!pseudoOnly) {
        catalogues << QStringLiteral("en");
        // Until the build makes the pseudo-language, texts a third longer stand in for it.
        if (!built.count(QStringLiteral("pseudo"))) {
            catalogues << QStringLiteral("long");
        }
    }
    for (const auto& [code, path] : built) {
        if (!pseudoOnly || code == QLatin1String("pseudo")) {
            catalogues << code;
        }
    }
    for (const QString& catalogue : catalogues) {
        for (const auto& [way, run] : walks()) {
            QTest::addRow("%s: %s", qPrintable(catalogue), qPrintable(way)) << catalogue << way;
        }
    }
}

void TestLanguages::noTextCutOff()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, way);
    const Language language(catalogue);
    QVERIFY(language.installed(catalogue));
    QStringList userData;
    const QList<Shown> shown = runWalk(way, userData);
    // A walk that showed nothing would have no faults to report and would pass unnoticed.
    QVERIFY(!shown.isEmpty());
    // Faults are gathered over all windows and reported together, so one run names every text to
    // be shortened.
    QStringList faults;
    for (const Shown& one : shown) {
        for (const QString& fault : one.cutOff) {
            faults << one.name + QStringLiteral(": ") + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguages::accessKeysUniqueAndKept()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, way);
    QStringList userData;
    QList<Shown> english;
    if (catalogue != QLatin1String("en")) {
        // The English run has to come before the Language below is installed. For the "en" row the
        // list stays empty, so that row checks only that keys are unique.
        english = runWalk(way, userData);
    }
    const Language language(catalogue);
    QVERIFY(language.installed(catalogue));
    const QList<Shown> shown = runWalk(way, userData);
    QStringList faults;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Shown& one = shown.at(i);
        // Starts empty for each window, as the same key may be used again in another one.
        std::map<QChar, QString> taken;
        for (const walk::Keyed& item : one.keyed) {
            const QChar key = walk::accessKey(item.text);
            if (key.isNull()) {
                continue;
            }
            // emplace leaves the first holder of a key in place and returns it. With "&Open" and
            // "&Options" in one window the second is refused, and the message names both; a third
            // would again be reported against "&Open".
            const auto [at, fresh] = taken.emplace(key, item.text);
            if (!fresh) {
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share the key %4")
                              .arg(one.name, at->second, item.text, key);
            }
        }
        // Without an English window at the same place there is nothing to compare with.
        if (i >= english.size()) {
            continue;
        }
        for (const walk::Keyed& before : english.at(i).keyed) {
            if (walk::accessKey(before.text).isNull()) {
                continue;
            }
            // The control is found again by its `item`, since its text differs between languages.
            // One that is absent in this language is no fault; only one that is there and has lost
            // its key is.
            const auto now =
                std::find_if(one.keyed.begin(), one.keyed.end(),
                             [&](const walk::Keyed& k) { return k.item == before.item; });
            if (now != one.keyed.end() && walk::accessKey(now->text).isNull()) {
                faults << QStringLiteral("%1: \"%2\" has no access key; in English \"%3\"")
                              .arg(one.name, now->text, before.text);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguages::everyTextMarked_data() { rows(true); }

void TestLanguages::everyTextMarked()
{
    // Without any rows Qt Test still calls the function once, with no data tag. This has to stand
    // before QFETCH, which would have no data to fetch.
    if (!QTest::currentDataTag()) {
        QSKIP("The build has made no pseudo-language catalogue");
    }
    QFETCH(QString, catalogue);
    QFETCH(QString, way);
    const Language language(catalogue);
    QVERIFY(language.installed(catalogue));
    QStringList userData;
    const QList<Shown> shown = runWalk(way, userData);
    QStringList faults;
    for (const Shown& one : shown) {
        for (const walk::Text& text : one.texts) {
            // What remains after the marked parts and the user's data are taken out counts only if
            // it has a letter, so digits and punctuation need no mark.
            const QString left = walk::unmarkedPart(text.text, userData);
            if (walk::hasLetter(left)) {
                faults << QStringLiteral("%1: %2: \"%3\"").arg(one.name, text.where, text.text);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
