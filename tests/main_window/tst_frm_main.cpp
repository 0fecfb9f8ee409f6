/*
 * Drives the main window against an entry file prepared by the test and checks copying, layout and
 * the trip to the edit window and back. A test fills the file in the working folder, loads the
 * program through FrmLoad_Load, sends mouse or key events to List1 and reads back the clipboard,
 * Label1, the lines shown and the recorded messages. The file has to be filled before the load;
 * changes made through execSql after it play the part of another program. The clipboard starts out
 * as kClipboardBefore, which is how a test sees that nothing was copied.
 */
#include "entry_fixture.h"
#include "forms.h"
#include "frm_main.h"
#include "list_box.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using mainwin::kClipboardBefore;
using mainwin::WorkingFolder;

namespace {

// Pairs title and text by index: {A, B} with {x, y} gives (A, x) and (B, y). The loop runs over
// titles alone, so texts must be at least as long.
std::vector<fixture::Entry> entriesOf(const QStringList& titles, const QStringList& texts)
{
    std::vector<fixture::Entry> entries;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        entries.emplace_back(titles.at(i), texts.at(i));
    }
    return entries;
}

// Keeps the access-key ampersands. A separator would add an element of its own, so comparing the
// whole list also pins the number and order of the items.
QStringList actionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        texts.append(action->text());
    }
    return texts;
}

} // namespace

// QTest runs init and cleanup around each data row, not once per function, so a row can change the
// file and the clipboard without affecting the next.
class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    // A failed check here makes QTest skip the test function, so no test runs outside the working
    // folder.
    void init() { QVERIFY(mainwin::enterWithClipboard(m_folder)); }

    // Runs even when a check has failed and returned early. Forms is a local of the test
    // functions, so it is already destroyed when the windows are checked.
    void cleanup() { mainwin::leaveAndCheckWindows(m_folder); }

    void doubleClickCopiesThatEntrysText_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");

        // The three texts differ in their line breaks, and the first ends in one, so normalising
        // or trimming on the way to the clipboard fails a row.
        const QStringList titles{QStringLiteral("Greeting"), QStringLiteral("Thanks"),
                                 QStringLiteral("Bye")};
        const QStringList texts{QStringLiteral("Hello,\nhow are you?\n"),
                                QStringLiteral("Thanks\r\nfor\r\neverything"),
                                QStringLiteral("Bye")};
        QTest::newRow("first line, LF breaks")
            << titles << texts << 0 << QStringLiteral("Hello,\nhow are you?\n");
        QTest::newRow("middle line, CRLF breaks")
            << titles << texts << 1 << QStringLiteral("Thanks\r\nfor\r\neverything");
        QTest::newRow("last line") << titles << texts << 2 << QStringLiteral("Bye");
        // The emoji takes two UTF-16 units, so cutting or converting the text unit by unit would
        // show here.
        QTest::newRow("unicode") << QStringList{QStringLiteral("Gruß"), QStringLiteral("Other")}
                                 << QStringList{QStringLiteral(
                                                    "Grüße – 你好 🙂\n\tZeile 2"),
                                                QStringLiteral("x")}
                                 << 0 << QStringLiteral("Grüße – 你好 🙂\n\tZeile 2");
        // A null QString compares equal to an empty one, so it does not matter which of the two
        // comes back.
        QTest::newRow("empty text")
            << QStringList{QStringLiteral("Empty"), QStringLiteral("Full")}
            << QStringList{QString(), QStringLiteral("full")} << 0 << QString();
        QTest::newRow("one-entry file") << QStringList{QStringLiteral("Only")}
                                        << QStringList{QStringLiteral("the only text\n\n")} << 0
                                        << QStringLiteral("the only text\n\n");
        // Looking the entry up by its name would find "first"; only the line's own entry gives
        // "second".
        QTest::newRow("same name twice, second line")
            << QStringList{QStringLiteral("Same"), QStringLiteral("Same")}
            << QStringList{QStringLiteral("first"), QStringLiteral("second")} << 1
            << QStringLiteral("second");
    }

    void doubleClickCopiesThatEntrysText()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        QFETCH(int, line);
        QFETCH(QString, expected);
        const std::vector<fixture::Entry> entries = entriesOf(titles, texts);
        fixture::writeEntryFile(WorkingFolder::entryFile(), entries);
        // Created before Forms, so it records messages from the load on and, as locals die in
        // reverse order, outlives the windows.
        MessageRecorder rec;

        Forms forms;
        // loaded() is dereferenced right after this, so the load must have succeeded first.
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(mainwin::lines(*main.ui->List1), titles);

        mainwin::doubleClickLine(*main.ui->List1, line);

        // Polls instead of comparing once, as the clipboard may be set only after further events
        // are handled.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(main.isVisible());
        QCOMPARE(window_services::ListIndex(*main.ui->List1), line);
        QCOMPARE(rec.asked.size(), 0);
        // Copying must only read: titles, texts and their order in the file are the same as
        // before.
        QVERIFY(fixture::readEntries(WorkingFolder::entryFile()) == entries);
    }

    // The keys that copy act on the selected line. Right after the load nothing is selected,
    // and the list puts its focus frame on the first line when it takes the focus: then they
    // act on that line and select it.
    void copyKeysCopyTheLineTheyActOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("moveFirst"); // Home, Down select the second line first

        // Return and keypad Enter are different key codes, and the keypad one comes with a
        // modifier, so each needs its own row.
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            {"Return", Qt::Key_Return, Qt::NoModifier},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
            // The text, as a double-click copies it, never the line's name.
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
            {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
        };
        // Gives 2 x 4 = 8 rows, named for example "selected line, Return" and "framed line,
        // Ctrl+C".
        for (const bool moveFirst : {true, false}) {
            for (const auto& k : keys) {
                // The key is streamed as int because the column was declared as int; QTest
                // requires the types to match exactly.
                QTest::addRow("%s line, %s", moveFirst ? "selected" : "framed", k.name)
                    << int(k.key) << k.modifiers << moveFirst;
            }
        }
    }

    void copyKeysCopyTheLineTheyActOn()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, moveFirst);
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("text a")},
                                 {QStringLiteral("B"), QStringLiteral("text b\nline 2")},
                                 {QStringLiteral("C"), QStringLiteral("text c")}});
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        window_services::ListBox& list = *main.ui->List1;
        // Waits for the window to be active, not merely exposed, since a widget gets the keyboard
        // focus only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(window_services::ListIndex(list), -1);
        list.setFocus();
        QTRY_VERIFY(list.hasFocus());
        // The focus frame and the selection are separate states: currentRow is already 0 here
        // while ListIndex is still -1. The framed rows depend on that difference.
        QCOMPARE(list.currentRow(), 0);
        QCOMPARE(window_services::ListIndex(list), -1);
        if (moveFirst) {
            QTest::keyClick(&list, Qt::Key_Home);
            QTest::keyClick(&list, Qt::Key_Down);
            QCOMPARE(window_services::ListIndex(list), 1);
        }

        QTest::keyClick(&list, Qt::Key(key), modifiers);

        const int line = moveFirst ? 1 : 0;
        QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                     moveFirst ? QStringLiteral("text b\nline 2") : QStringLiteral("text a"));
        // In the framed rows the copy key itself has moved ListIndex from -1 to 0.
        QCOMPARE(window_services::ListIndex(list), line);
        // The label gives the entry's title while the clipboard holds its text, so mixing up the
        // two fails one of the checks.
        QCOMPARE(main.ui->Label1->text(),
                 moveFirst ? QStringLiteral("Copied: B") : QStringLiteral("Copied: A"));
        QCOMPARE(rec.asked.size(), 0);
    }

    // With no line to act on (nothing matches what was typed), the keys copy nothing.
    void copyKeysWithoutALineCopyNothing()
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("text a")},
                                 {QStringLiteral("B"), QStringLiteral("text b")}});
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        window_services::ListBox& list = *forms.frmMain.loaded()->ui->List1;
        QVERIFY(QTest::qWaitForWindowActive(forms.frmMain.loaded()));
        list.setFocus();
        QTRY_VERIFY(list.hasFocus());
        // Neither A nor B matches "zz", which takes away the frame as well as the selection. With
        // currentRow still 0 the keys would copy A, as in the framed rows above.
        QTest::keyClicks(&list, QStringLiteral("zz"));
        QCOMPARE(window_services::ListIndex(list), -1);
        QCOMPARE(list.currentRow(), -1);

        QTest::keyClick(&list, Qt::Key_Return);
        QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
        QCOMPARE(rec.asked.size(), 0);
        // The keys must not change the stored entries either.
        QCOMPARE(fixture::readTitles(WorkingFolder::entryFile()),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    }

    // The row goes away between the load and the double-click, so the list still shows a line
    // whose entry no longer exists.
    void entryRemovedMeanwhileIsReportedNotCopied()
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("Keep"), QStringLiteral("kept")},
                                 {QStringLiteral("Gone"), QStringLiteral("gone")}});
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        fixture::execSql(WorkingFolder::entryFile(),
                         QStringLiteral("DELETE FROM Main WHERE Title = 'Gone'"));

        mainwin::doubleClickLine(*main.ui->List1, 1);

        // Waiting for the message first makes sure the double-click has been dealt with before the
        // clipboard is found unchanged.
        QTRY_COMPARE(rec.asked.size(), 1);
        QCOMPARE(rec.asked.at(0).title, QStringLiteral("Tovrel 95"));
        QVERIFY2(rec.asked.at(0).prompt.contains(QStringLiteral("removed")),
                 qPrintable(rec.asked.at(0).prompt));
        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
        QVERIFY(main.isVisible());
        QCOMPARE(mainwin::lines(*main.ui->List1), QStringList{QStringLiteral("Keep")});
    }

    // Another program gives a key another meaning: in a file without AUTOINCREMENT a new
    // entry takes the key of the last one removed, and a VACUUM renumbers a table without a
    // key of its own. Every way of copying then copies nothing, says the list was out of
    // date and shows the entries as the file holds them; the line copies what it names next.
    // Among twins the name under the key is the same either way, so that only the file's
    // having changed tells the first "Reply" from the second.
    void staleLineCopiesNothing_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("linesAfter");
        QTest::addColumn<QString>("copiedAfter");

        // The test stores "text 1" to "text 4" with these, under keys 1 to 4. The digit makes each
        // name unique, so a find query such as "3" matches exactly one line.
        const QStringList numbered{"Entry 1", "Entry 2", "Entry 3", "Entry 4"};
        // Stored with "text 1", "text 2" and "text 3": the two Reply lines can be told apart only
        // by key or text.
        const QStringList twins{"Reply", "Reply", "Other"};
        const struct {
            const char* name;
            const char* schema;
            QStringList titles;
            const char* change;
            int line;
            const char* query; // none: the names do not tell the line apart
            QStringList linesAfter;
            const char* copiedAfter;
        } changes[] = {
            {"last entry's key taken by a new one",
             "CREATE TABLE Main (id INTEGER PRIMARY KEY, Title TEXT, Text TEXT)",
             numbered,
             "DELETE FROM Main WHERE Title = 'Entry 4'; "
             "INSERT INTO Main (Title, Text) VALUES ('Entry 5', 'Your new password is 1234')",
             3,
             "4",
             {"Entry 1", "Entry 2", "Entry 3", "Entry 5"},
             "Your new password is 1234"},
            {"keys renumbered by VACUUM",
             "CREATE TABLE Main (Title TEXT, Text TEXT)",
             numbered,
             "DELETE FROM Main WHERE Title = 'Entry 2'; VACUUM",
             2,
             "3",
             {"Entry 1", "Entry 3", "Entry 4"},
             "text 4"},
            {"first twin removed, keys renumbered by VACUUM",
             "CREATE TABLE Main (Title TEXT, Text TEXT)",
             twins,
             "DELETE FROM Main WHERE Text = 'text 1'; VACUUM",
             0,
             nullptr,
             {"Reply", "Other"},
             "text 2"},
            {"first twin removed, VACUUM, a new twin",
             "CREATE TABLE Main (Title TEXT, Text TEXT)",
             {"Reply", "Reply"},
             "DELETE FROM Main WHERE Text = 'text 1'; VACUUM; "
             "INSERT INTO Main (Title, Text) VALUES ('Reply', 'Your new password is 1234')",
             0,
             nullptr,
             {"Reply", "Reply"},
             "text 2"},
            {"second twin's key taken by a new twin",
             "CREATE TABLE Main (id INTEGER PRIMARY KEY, Title TEXT, Text TEXT)",
             {"Reply", "Reply"},
             "DELETE FROM Main WHERE Text = 'text 2'; "
             "INSERT INTO Main (Title, Text) VALUES ('Reply', 'Your new password is 1234')",
             1,
             nullptr,
             {"Reply", "Reply"},
             "Your new password is 1234"},
            {"first twin's key given to the second",
             "CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Text TEXT)",
             twins,
             "DELETE FROM Main WHERE id = 1; UPDATE Main SET id = 1 WHERE id = 2",
             0,
             nullptr,
             {"Reply", "Other"},
             "text 2"},
        };
        // Two changes have a query and give 3 x 2 rows each, the four twin changes give 3 each: 24
        // rows in all.
        for (const auto& c : changes) {
            for (const char* road : {"double-click", "Enter", "Ctrl+C"}) {
                for (const bool find : {false, true}) {
                    // Without this a twin change would run its plain case a second time under a
                    // name that promises a find query.
                    if (find && !c.query) {
                        continue;
                    }
                    QTest::addRow("%s, %s%s", c.name, road, find ? ", find query" : "")
                        << QString::fromLatin1(c.schema) << c.titles
                        << QString::fromLatin1(c.change) << c.line << QString::fromLatin1(road)
                        << QString::fromLatin1(find ? c.query : "") << c.linesAfter
                        << QString::fromLatin1(c.copiedAfter);
                }
            }
        }
    }

    void staleLineCopiesNothing()
    {
        QFETCH(QString, schema);
        QFETCH(QStringList, titles);
        QFETCH(QString, change);
        QFETCH(int, line);
        QFETCH(QString, road);
        QFETCH(QString, query);
        QFETCH(QStringList, linesAfter);
        QFETCH(QString, copiedAfter);
        const QString file = WorkingFolder::entryFile();
        // The table is made by hand rather than with writeEntryFile because the kind of key it has
        // decides how keys are reused.
        fixture::execSql(file, schema + QStringLiteral(";"));
        // Inserting in order gives the keys 1, 2, 3 and so on, and numbers the texts alike: i = 2
        // stores "text 3". Titles go into the SQL as they are, so the data rows must keep them
        // free of quotes and of % markers.
        for (qsizetype i = 0; i < titles.size(); ++i) {
            fixture::execSql(file, QStringLiteral("INSERT INTO Main (Title, Text) VALUES "
                                                  "('%1', 'text %2')")
                                       .arg(titles.at(i))
                                       .arg(i + 1));
        }
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        window_services::ListBox& list = *main.ui->List1;
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(mainwin::lines(list), titles);
        // Taken before the change, since the message has to name the line the user saw, not what
        // the refreshed list shows there.
        const QString name = list.text(line);
        list.setFocus();
        QTRY_VERIFY(list.hasFocus());
        // The label's accessible name tells how many lines match, "1 of 4" for the numbered
        // entries, which proves the find is in force before the file changes.
        if (!query.isEmpty()) {
            QTest::keyClicks(&list, query);
            QVERIFY(main.ui->Label1->accessibleName().contains(
                QStringLiteral("1 of %1").arg(titles.size())));
        }
        // Selects the line while list and file still agree, so that Enter and Ctrl+C later act on
        // it. lineRect is used in viewport coordinates, hence the click on the viewport.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(line).center());
        QCOMPARE(window_services::ListIndex(list), line);

        fixture::execSql(file, change);
        // Read after the change and before the copy: the later comparison shows that the window
        // wrote nothing itself, whatever the other program did.
        const QStringList rowsBefore = fixture::readRowBytes(file);
        if (road == QLatin1String("double-click")) {
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(line).center());
        } else if (road == QLatin1String("Enter")) {
            QTest::keyClick(&list, Qt::Key_Return);
        } else {
            QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        }

        // Compared without waiting: the message must have been recorded by the time the mouse or
        // key call returns.
        QCOMPARE(rec.asked.size(), 1);
        const QString prompt = rec.asked.at(0).prompt;
        QVERIFY2(prompt.contains(QStringLiteral("The list was out of date")), qPrintable(prompt));
        QVERIFY2(prompt.contains(QStringLiteral("\"%1\"").arg(name)), qPrintable(prompt));
        QVERIFY2(prompt.contains(QStringLiteral("clipboard is unchanged")), qPrintable(prompt));
        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
        QVERIFY(!main.ui->Label1->text().startsWith(QStringLiteral("Copied")));
        // The list has to match the expected lines and so does the file, so the refresh is checked
        // against both.
        QCOMPARE(mainwin::lines(list), linesAfter);
        QCOMPARE(fixture::readTitles(file), linesAfter);
        QCOMPARE(fixture::readRowBytes(file), rowsBefore);

        // The same position again, now with a fresh list. It copies without a second message,
        // which the unchanged count of 1 below confirms.
        mainwin::doubleClickLine(list, line);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), copiedAfter);
        QCOMPARE(main.ui->Label1->text(), QStringLiteral("Copied: ") + linesAfter.at(line));
        QCOMPARE(rec.asked.size(), 1);
    }

    void layout()
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(),
                                {{QStringLiteral("A"), QStringLiteral("a")}});
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        FrmMain& main = *forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        QCOMPARE(main.windowTitle(), QStringLiteral("Tovrel 95"));
        QVERIFY(!(main.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(main.windowFlags() & Qt::WindowCloseButtonHint);
        // The size is that of the area below the menu bar; the window as a whole is larger, so its
        // own size is taken from what is shown.
        QCOMPARE(main.centralWidget()->size(), QSize(474, 247));
        const QSize shown = main.size();
        // Minimum and maximum both equal to the shown size make the window fixed; the resize by
        // 200 x 100 must therefore have no effect.
        QCOMPARE(main.minimumSize(), shown);
        QCOMPARE(main.maximumSize(), shown);
        main.resize(shown + QSize(200, 100));
        QCOMPARE(main.size(), shown);
        // Of that size before it is first shown, so that the window system makes it once.
        const FrmMain unshown(forms);
        QCOMPARE(unshown.size(), shown);

        // A geometry is relative to the parent, so the numbers below mean something only if the
        // parent is the central widget.
        QCOMPARE(main.ui->List1->parentWidget(), main.centralWidget());
        // The list ends at x = 4 + 465 = 469 of 474 and y = 8 + 225 = 233 of 247, so it fits
        // inside the central widget.
        QCOMPARE(main.ui->List1->geometry(), QRect(4, 8, 465, 225));

        const QList<QAction*> bar = main.menuBar()->actions();
        QCOMPARE(actionTexts(bar),
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit Tovrels"),
                              QStringLiteral("&Help")}));
        QVERIFY(bar.at(0)->menu());
        QCOMPARE(actionTexts(bar.at(0)->menu()->actions()),
                 (QStringList{QStringLiteral("&Import Entries..."),
                              QStringLiteral("&Export Entries..."), QStringLiteral("Exit")}));
        // The middle item is a plain action with no menu below it, so choosing it in the bar
        // triggers it directly.
        QCOMPARE(bar.at(1), main.ui->edit);
        QVERIFY(!bar.at(1)->menu());
        QVERIFY(bar.at(2)->menu());
        QCOMPARE(actionTexts(bar.at(2)->menu()->actions()),
                 (QStringList{QStringLiteral("Tovrel 95 Help"), QStringLiteral("About")}));
    }

    // Edit Tovrels hands over to the edit window; closing it brings a new main window whose
    // record set is opened anew, so what changed in the file meanwhile shows and copies.
    void editAndBackGivesFreshMainWindow()
    {
        const QString file = WorkingFolder::entryFile();
        fixture::writeEntryFile(file, {{QStringLiteral("One"), QStringLiteral("1")},
                                       {QStringLiteral("Two"), QStringLiteral("2")}});
        MessageRecorder rec;
        Forms forms;
        QVERIFY(forms.FrmLoad_Load());
        // A QPointer turns null by itself when the window is destroyed, which the test waits for
        // further down. A raw pointer would dangle.
        QPointer<FrmMain> first = forms.frmMain.loaded();
        QVERIFY(QTest::qWaitForWindowExposed(first.data()));

        first->ui->edit->trigger();

        FrmEdit* edit = forms.frmEdit.loaded();
        QVERIFY(edit);
        QVERIFY(edit->isVisible());
        QVERIFY(edit->windowState() & Qt::WindowMaximized);
        // The form counts as unloaded at once, but the object may be deleted only when later
        // events are handled, hence the polling on the next line.
        QVERIFY(!forms.frmMain.isLoaded());
        QTRY_VERIFY(first.isNull());
        QCOMPARE(mainwin::visibleWindows(), QWidgetList{edit});

        // Made while no main window exists, so the new one can show these rows only by reading the
        // file again.
        fixture::execSql(file, QStringLiteral("UPDATE Main SET Title = 'Two changed', "
                                              "Text = 'two new' WHERE Title = 'Two'"));
        fixture::execSql(file,
                         QStringLiteral("INSERT INTO Main (Title, Text) VALUES ('Three', '3')"));
        edit->close();

        QVERIFY(!forms.frmEdit.isLoaded());
        FrmMain* second = forms.frmMain.loaded();
        QVERIFY(second);
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(mainwin::lines(*second->ui->List1),
                 (QStringList{QStringLiteral("One"), QStringLiteral("Two changed"),
                              QStringLiteral("Three")}));
        mainwin::doubleClickLine(*second->ui->List1, 1);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("two new"));
        mainwin::doubleClickLine(*second->ui->List1, 2);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
        QCOMPARE(rec.asked.size(), 0);
    }

private:
    // One object serves all the tests; init enters it and cleanup leaves it again.
    WorkingFolder m_folder;
};

QTEST_MAIN(TestFrmMain)
#include "tst_frm_main.moc"
