/*
 * Drives the program's main window with simulated keys and mouse events and checks how its list
 * narrows, what the strip below it says and what reaches the clipboard. Each test calls start(),
 * which writes an entry file, loads the forms and waits until List1 has the focus; only then do
 * type() and press() send keys. Results are read back from the live widgets: shownLines() takes
 * the lines with height, and the accessibility helpers read what a screen reader gets. A line is
 * named by its position in the names given to start(), and its entry text is built from that same
 * number, so a clipboard text tells which line was copied. The tests share the window through
 * m_main, which cleanup() clears after every run.
 */
#include "entry_fixture.h"
#include "forms.h"
#include "frm_main.h"
#include "list_box.h"
#include "main_window_fixture.h"
#include "message_recorder.h"
#include "ui_frm_main.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

using mainwin::kClipboardBefore;
using mainwin::WorkingFolder;

namespace {

// The data rows name these lines by position, 0 to 7, and the strip texts count "of 8". Adding,
// moving or rewording a name means going through the rows again, since a single new letter can add
// a match: "e" is expected in six of the names and "re" in three.
const QStringList kNames{
    QStringLiteral("Out of office"),
    QStringLiteral("Café crème"),
    QStringLiteral("Order confirmation"),
    QStringLiteral("CAFE AU LAIT"),
    QStringLiteral("Thanks"),
    QStringLiteral("Résumé sent"),
    QStringLiteral("Γειά σου"),
    QStringLiteral("ﬁle ready"), // a ligature, fi
};

QString textOf(int line) { return QStringLiteral("text %1\nof line %1").arg(line); }

// Entry i gets textOf(i) whatever its name is, so empty and repeated names still have texts that
// tell them apart.
std::vector<fixture::Entry> entriesOf(const QStringList& names)
{
    std::vector<fixture::Entry> entries;
    for (qsizetype i = 0; i < names.size(); ++i) {
        entries.emplace_back(names.at(i), textOf(int(i)));
    }
    return entries;
}

// Types `text` into the list as a keyboard does, one key a character; characters beyond
// ASCII come as the keys of another layout would bring them, with text and no key code.
void type(window_services::ListBox& list, const QString& text)
{
    // Steps by code point, not by QChar, so that 🎉 is one round of the loop and not two
    // surrogates. Below 0x80 the value fits the char that keyClick() takes; é (0xE9) already goes
    // the other way.
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            QTest::keyClick(&list, char(c));
        } else {
            // A character beyond the basic plane comes as one key, both its halves.
            const QString typed = QString::fromUcs4(&c, 1);
            // The character travels only in the event's text, with no modifier held. The release
            // follows so that the key is not left down, as keyClick() does for the ASCII
            // characters.
            QTest::sendKeyEvent(QTest::Press, &list, Qt::Key_unknown, typed, {});
            QTest::sendKeyEvent(QTest::Release, &list, Qt::Key_unknown, typed, {});
        }
    }
}

// "<Backspace>", "<Escape>", "<Down>" and the like are keys; everything else is typed.
void press(window_services::ListBox& list, const QStringList& steps)
{
    // A step must equal one of these strings in full to be sent as a key. A misspelt or unlisted
    // one, such as "<Tab>", is typed character by character and becomes part of the query, so a
    // new key needs its entry here first.
    static const QHash<QString, Qt::Key> keys{
        {QStringLiteral("<Backspace>"), Qt::Key_Backspace},
        {QStringLiteral("<Escape>"), Qt::Key_Escape},
        {QStringLiteral("<Down>"), Qt::Key_Down},
        {QStringLiteral("<Up>"), Qt::Key_Up},
        {QStringLiteral("<Home>"), Qt::Key_Home},
        {QStringLiteral("<End>"), Qt::Key_End},
        {QStringLiteral("<PageDown>"), Qt::Key_PageDown},
        {QStringLiteral("<PageUp>"), Qt::Key_PageUp},
    };
    for (const QString& step : steps) {
        if (keys.contains(step)) {
            QTest::keyClick(&list, keys.value(step));
        } else {
            // Successive typed steps continue the same query: "a" then "m" searches for "am", by
            // way of the matches for "a".
            type(list, step);
        }
    }
}

// The lines that take room in the list, whether scrolled into view or not.
QList<int> shownLines(const window_services::ListBox& list)
{
    QList<int> shown;
    for (int line = 0; line < list.count(); ++line) {
        // A hidden line keeps its number but has a height of 0, so the numbers returned are
        // positions in the full list, in rising order. A line scrolled out of view still has its
        // height and is counted.
        if (list.lineRect(line).height() > 0) {
            shown.append(line);
        }
    }
    return shown;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

QString accessibleDescription(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QStringLiteral("<none>");
}

} // namespace

// Typing in the main list narrows it to the names that hold what was typed; the strip below
// the list says what was found, and after a quick copy what was copied.
class TestFindAsYouType : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so every row starts with its
    // own window and clipboard state.
    void init() { QVERIFY(mainwin::enterWithClipboard(m_folder)); }

    // Takes down what start() built in the opposite order: the plain pointer first, then the
    // forms, then the recorder, which thus outlives them. The windows must be gone before
    // leaveAndCheckWindows() is called. It also works when start() failed halfway, as resetting an
    // empty pointer does nothing.
    void cleanup()
    {
        m_main = nullptr;
        m_forms.reset();
        m_rec.reset();
        mainwin::leaveAndCheckWindows(m_folder);
    }

    // Each row streams its values in the order of the columns below. "selected" is a line of the
    // full list, or -1 for none, and "strip" repeats the query as it was typed, capitals and
    // accents included, even though matching ignores them.
    void typingNarrowsTheList_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("copied"); // null: Enter leaves the clipboard as it was

        QTest::newRow("lower case") << QStringList{"off"} << QList<int>{0} << 0
                                    << QStringLiteral("off: 1 of 8") << textOf(0);
        QTest::newRow("upper case") << QStringList{"OFF"} << QList<int>{0} << 0
                                    << QStringLiteral("OFF: 1 of 8") << textOf(0);
        QTest::newRow("no accent finds accents") << QStringList{"cafe"} << QList<int>{1, 3} << 1
                                                 << QStringLiteral("cafe: 2 of 8") << textOf(1);
        QTest::newRow("accent finds none")
            << QStringList{QStringLiteral("CAFÉ")} << QList<int>{1, 3} << 1
            << QStringLiteral("CAFÉ: 2 of 8") << textOf(1);
        // "firm" sits inside "confirmation": a match may begin anywhere in a name, not only at the
        // start of a word.
        QTest::newRow("in the middle") << QStringList{"firm"} << QList<int>{2} << 2
                                       << QStringLiteral("firm: 1 of 8") << textOf(2);
        // The space has to join the query as a character. Taken as a selection or activation key
        // it would leave "ofo", which no name holds.
        QTest::newRow("with a space") << QStringList{"of o"} << QList<int>{0} << 0
                                      << QStringLiteral("of o: 1 of 8") << textOf(0);
        QTest::newRow("several accents") << QStringList{"resume"} << QList<int>{5} << 5
                                         << QStringLiteral("resume: 1 of 8") << textOf(5);
        QTest::newRow("Greek, tonos and case")
            << QStringList{QStringLiteral("ΓΕΙΑ")} << QList<int>{6} << 6
            << QStringLiteral("ΓΕΙΑ: 1 of 8") << textOf(6);
        // "ﬁ" is one character in the name but matches the two typed letters "f" and "i".
        QTest::newRow("ligature") << QStringList{"fil"} << QList<int>{7} << 7
                                  << QStringLiteral("fil: 1 of 8") << textOf(7);
        QTest::newRow("no match") << QStringList{"xyz"} << QList<int>{} << -1
                                  << QStringLiteral("xyz: no match (0 of 8)") << QString();
        // Guards the building of the strip's text: if the query were put in first and the counts
        // filled in by a later arg(), the typed "%1" would be replaced by a number.
        QTest::newRow("query that looks like a placeholder")
            << QStringList{"%1"} << QList<int>{} << -1 << QStringLiteral("%1: no match (0 of 8)")
            << QString();
        QTest::newRow("Backspace widens")
            << QStringList{"caf", "<Backspace>", "<Backspace>"} << QList<int>{0, 1, 2, 3} << 0
            << QStringLiteral("c: 4 of 8") << textOf(0);
        QTest::newRow("Backspace from no match")
            << QStringList{"thx", "<Backspace>"} << QList<int>{4} << 4
            << QStringLiteral("th: 1 of 8") << textOf(4);
        // With the query gone every line is back; the line reached stays selected.
        QTest::newRow("Backspace to empty")
            << QStringList{"r", "<Backspace>"} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 1
            << QString() << textOf(1);
        QTest::newRow("Escape") << QStringList{"crème", "<Escape>"}
                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 1 << QString()
                                << textOf(1);
        // "xyz" leaves nothing selected, and Escape brings the lines back without choosing one.
        // Enter then has no entry to copy, hence the null last column.
        QTest::newRow("Escape after no match")
            << QStringList{"xyz", "<Escape>"} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << -1
            << QString() << QString();
        QTest::newRow("typing again after Escape")
            << QStringList{"xyz", "<Escape>", "than"} << QList<int>{4} << 4
            << QStringLiteral("than: 1 of 8") << textOf(4);
        QTest::newRow("Down to the next line shown")
            << QStringList{"cafe", "<Down>"} << QList<int>{1, 3} << 3
            << QStringLiteral("cafe: 2 of 8") << textOf(3);
        QTest::newRow("Down and Up") << QStringList{"cafe", "<Down>", "<Up>"} << QList<int>{1, 3}
                                     << 1 << QStringLiteral("cafe: 2 of 8") << textOf(1);
        QTest::newRow("End among the lines shown")
            << QStringList{"e", "<End>"} << QList<int>{0, 1, 2, 3, 5, 7} << 7
            << QStringLiteral("e: 6 of 8") << textOf(7);
        QTest::newRow("Home") << QStringList{"re", "<End>", "<Home>"} << QList<int>{1, 5, 7} << 1
                              << QStringLiteral("re: 3 of 8") << textOf(1);
        // The three matches fit on one page, so a page step from the first runs to the last one
        // shown and stops there.
        QTest::newRow("Page Down to the last line shown")
            << QStringList{"re", "<PageDown>"} << QList<int>{1, 5, 7} << 7
            << QStringLiteral("re: 3 of 8") << textOf(7);
        QTest::newRow("Page Up to the first line shown")
            << QStringList{"re", "<End>", "<PageUp>"} << QList<int>{1, 5, 7} << 1
            << QStringLiteral("re: 3 of 8") << textOf(1);
    }

    void typingNarrowsTheList()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, shown);
        QFETCH(int, selected);
        QFETCH(QString, strip);
        QFETCH(QString, copied);
        QVERIFY(start(kNames));
        window_services::ListBox& list = *m_main->ui->List1;

        press(list, steps);

        // Hidden lines must show up here as missing and in the next check as present, which
        // together prove narrowing by height and not by removal.
        QCOMPARE(shownLines(list), shown);
        QCOMPARE(mainwin::lines(list), kNames); // hidden, never removed
        QCOMPARE(window_services::ListIndex(list), selected);
        QCOMPARE(m_main->ui->Label1->text(), strip);
        QCOMPARE(accessibleName(m_main->ui->Label1), strip);
        // The focus stays in the list while typing, so the strip's text has to be reachable from
        // the list as its description as well as from the label as its name.
        QCOMPARE(accessibleDescription(&list), strip);

        // Enter comes last because a copy replaces the strip's text with its "Copied: " note. The
        // column must be tested with isNull(), not isEmpty(): null means that the clipboard still
        // holds the text set before the test.
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied.isNull() ? kClipboardBefore : copied);
        QCOMPARE(m_rec->asked.size(), 0);
        // Reads the file back to show that finding and copying leave the stored entries as they
        // were written.
        QVERIFY(fixture::readEntries(WorkingFolder::entryFile()) == entriesOf(kNames));
    }

    // A double-click on a line shown copies that line's entry, whatever is hidden above it.
    void doubleClickOnANarrowedList()
    {
        QVERIFY(start(kNames));
        window_services::ListBox& list = *m_main->ui->List1;
        type(list, QStringLiteral("re"));
        QCOMPARE(shownLines(list), (QList<int>{1, 5, 7}));

        // The order goes up as well as down, and each line differs from the one before, so the
        // clipboard has to change every time. The waiting comparison lets events run until the
        // copy arrives; the selection and strip are read only after that.
        for (const int line : {5, 1, 7}) {
            mainwin::doubleClickLine(list, line);
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), textOf(line));
            QCOMPARE(window_services::ListIndex(list), line);
            QCOMPARE(m_main->ui->Label1->text(), QStringLiteral("Copied: ") + kNames.at(line));
        }
    }

    // The names matched are the list's own: a name changed in the file meanwhile is found
    // only once the list is loaded again, and the load forgets the query.
    void reloadClearsTheQueryAndReadsTheNewNames()
    {
        QVERIFY(start({QStringLiteral("Alpha"), QStringLiteral("Bravo")}));
        window_services::ListBox& list = *m_main->ui->List1;
        fixture::execSql(WorkingFolder::entryFile(),
                         QStringLiteral("UPDATE Main SET Title = 'Zulu' WHERE Title = 'Alpha'"));
        type(list, QStringLiteral("alp"));
        QCOMPARE(shownLines(list), QList<int>{0});
        QCOMPARE(m_main->ui->Label1->text(), QStringLiteral("alp: 1 of 2"));

        QVERIFY(!m_main->LoadTitleList().isError());

        QCOMPARE(mainwin::lines(list), (QStringList{QStringLiteral("Zulu"), "Bravo"}));
        QCOMPARE(shownLines(list), (QList<int>{0, 1}));
        QCOMPARE(m_main->ui->Label1->text(), QString());
        // A load that succeeds leaves no line selected, unlike Escape, which keeps the line
        // reached.
        QCOMPARE(window_services::ListIndex(list), -1);
        type(list, QStringLiteral("zu"));
        QCOMPARE(shownLines(list), QList<int>{0});
        QCOMPARE(m_main->ui->Label1->text(), QStringLiteral("zu: 1 of 2"));
    }

    // A load that fails keeps the lines the list has; they are all shown again, each one line
    // high, and what is typed next is found among them.
    void failedReloadShowsEveryLineAgain()
    {
        QVERIFY(start(kNames));
        window_services::ListBox& list = *m_main->ui->List1;
        // Measured before anything is hidden, as the reference for the heights after the failed
        // load.
        const int height = list.lineRect(0).height();
        type(list, QStringLiteral("cafe"));
        QCOMPARE(shownLines(list), (QList<int>{1, 3}));
        // Without a table named Main the titles cannot be read, which makes the next load fail
        // while the file itself stays a valid database.
        fixture::execSql(WorkingFolder::entryFile(),
                         QStringLiteral("ALTER TABLE Main RENAME TO Elsewhere"));

        QVERIFY(m_main->LoadTitleList().isError());

        QCOMPARE(mainwin::lines(list), kNames);
        QCOMPARE(shownLines(list), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        for (const int line : {0, 7}) {
            QCOMPARE(list.lineRect(line).height(), height);
            QCOMPARE(list.lineRect(line).top(), line * height);
        }
        QCOMPARE(m_main->ui->Label1->text(), QString());
        type(list, QStringLiteral("resu"));
        QCOMPARE(shownLines(list), QList<int>{5});
        QCOMPARE(window_services::ListIndex(list), 5);
        QCOMPARE(m_main->ui->Label1->text(), QStringLiteral("resu: 1 of 8"));
    }

    // Names that fold to more characters than they have, ahead of others: every name is
    // still compared whole and alone.
    void namesThatFoldLonger_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("three ligatures") << QStringLiteral("ffiffiffi") << QList<int>{0, 2};
        QTest::newRow("a name after them") << QStringLiteral("office") << QList<int>{1};
        QTest::newRow("across a ligature") << QStringLiteral("ffl x") << QList<int>{2};
        QTest::newRow("the last name") << QStringLiteral("last") << QList<int>{3};
        QTest::newRow("no name across two") << QStringLiteral("ffioff") << QList<int>{};
    }

    void namesThatFoldLonger()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, shown);
        QVERIFY(
            start({QStringLiteral("\uFB03\uFB03\uFB03\uFB03\uFB03\uFB03"), QStringLiteral("Office"),
                   QStringLiteral("\uFB03\uFB03\uFB03\uFB04 x"), QStringLiteral("Last")}));
        window_services::ListBox& list = *m_main->ui->List1;

        type(list, query);

        QCOMPARE(shownLines(list), shown);
        // After typing, the first match is the one selected, and without a match the index is -1.
        // The isEmpty() test also keeps first() from being called on an empty list.
        QCOMPARE(window_services::ListIndex(list), shown.isEmpty() ? -1 : shown.first());
    }

    // Plain ASCII names side by side with one that is not: a query is found in one name
    // alone, never across two, and an ASCII query finds the other name through its folding.
    void namesSideBySide_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("shown");

        // The end of "Alpha" and the start of "Beta" read "ha" and "b". The two rows after this
        // one do the same for "Beta" with "Gamma" and for "Gamma" with "Ça va", where one side is
        // plain ASCII and the other is not.
        QTest::newRow("across the first two") << QStringList{"hab"} << QList<int>{};
        QTest::newRow("across the next two") << QStringList{"aga"} << QList<int>{};
        QTest::newRow("across to the last") << QStringList{"maca"} << QList<int>{};
        QTest::newRow("case") << QStringList{"ALPHA"} << QList<int>{0};
        QTest::newRow("ASCII query, folded name") << QStringList{"a va"} << QList<int>{3};
        QTest::newRow("accented query") << QStringList{"ça"} << QList<int>{3};
        QTest::newRow("in several") << QStringList{"a"} << QList<int>{0, 1, 2, 3};
        // "a" shows all four lines; adding "m" keeps only "Gamma", the one name that holds "am".
        QTest::newRow("narrowing") << QStringList{"a", "m"} << QList<int>{2};
        // "hab" shows nothing, so the wider "ha" has to be looked for in the whole list again:
        // there are no earlier matches to choose from.
        QTest::newRow("widening from none") << QStringList{"hab", "<Backspace>"} << QList<int>{0};
    }

    void namesSideBySide()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, shown);
        QVERIFY(start({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                       QStringLiteral("Ça va")}));
        window_services::ListBox& list = *m_main->ui->List1;

        press(list, steps);

        QCOMPARE(shownLines(list), shown);
        QCOMPARE(window_services::ListIndex(list), shown.isEmpty() ? -1 : shown.first());
    }

    // Names with other bytes than ASCII first, side by side, after long ASCII names and last
    // (their last byte the last of the list), with empty names among them: each is found by
    // its folded form, and every ASCII name by its bytes, up to the list's last byte.
    void wideNamesAnywhere_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("first") << QStringList{"ar"} << QList<int>{0};
        QTest::newRow("second") << QStringList{"nord"} << QList<int>{1};
        QTest::newRow("after long ASCII names") << QStringList{"cafe"} << QList<int>{5};
        // The match ends on the "ö" of "Ende ö", the last character of the last name, so a search
        // that stops one short misses it.
        QTest::newRow("last, its last letter") << QStringList{"de o"} << QList<int>{8};
        QTest::newRow("wide and ASCII") << QStringList{"E"} << QList<int>{0, 3, 4, 5, 7, 8};
        QTest::newRow("ASCII near the end") << QStringList{"zed"} << QList<int>{4, 7};
        QTest::newRow("narrowing past wide ones") << QStringList{"e", "d"} << QList<int>{4, 7};
        QTest::newRow("across two ASCII names") << QStringList{"sanot"} << QList<int>{};
        QTest::newRow("across into the last") << QStringList{"den"} << QList<int>{};
        // An empty query shows the empty names again too, which no typed letter can do.
        QTest::newRow("back to all")
            << QStringList{"o", "<Backspace>"} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    }

    void wideNamesAnywhere()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, shown);
        QVERIFY(start({QStringLiteral("Ärger"), QStringLiteral("Nördlich"), QString(),
                       QStringLiteral("Plain ASCII name that runs well past thirty-two bytes"),
                       QStringLiteral("Another long plain name, again past thirty-two, Zed"),
                       QStringLiteral("Café"), QString(), QStringLiteral("Zed"),
                       QStringLiteral("Ende ö")}));
        window_services::ListBox& list = *m_main->ui->List1;

        press(list, steps);

        QCOMPARE(shownLines(list), shown);
    }

    // Names in many scripts, side by side, each found by its folded form: case and accents
    // in Cyrillic and Latin, half-width and full-width forms, letters beyond the basic plane,
    // and a name whose bytes are not well-formed UTF-8, found as the list shows it.
    void namesOfManyScripts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("shown");

        // The accent folded away here is the one on the Cyrillic "ё", so "е" finds it. The query
        // must be typed in Cyrillic letters.
        QTest::newRow("Cyrillic, no accent") << QStringLiteral("счет") << QList<int>{0};
        QTest::newRow("Cyrillic, capitals") << QStringLiteral("СЧЁТ") << QList<int>{0};
        QTest::newRow("Japanese") << QStringLiteral("議事録") << QList<int>{1};
        QTest::newRow("emoji") << QStringLiteral("🎉") << QList<int>{2, 6};
        // The half-width name writes the last sound as two characters, "ｸ" and its voicing mark,
        // so five characters there have to match the four typed.
        QTest::newRow("full-width finds half-width") << QStringLiteral("カタログ") << QList<int>{3};
        QTest::newRow("dotted capital I") << QStringLiteral("istanbul") << QList<int>{4};
        QTest::newRow("Polish, no accents") << QStringLiteral("gesla jazn") << QList<int>{5};
        QTest::newRow("accents and an emoji") << QStringLiteral("ete 🎉") << QList<int>{6};
        QTest::newRow("not well-formed UTF-8") << QStringLiteral("cafe�") << QList<int>{7};
        QTest::newRow("digits among scripts") << QStringLiteral("2024") << QList<int>{1, 3, 8};
        QTest::newRow("across two wide names") << QStringLiteral("ofisiza") << QList<int>{};
        QTest::newRow("one letter, in several") << QStringLiteral("a") << QList<int>{2, 4, 5, 7, 8};
    }

    void namesOfManyScripts()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, shown);
        // "placeholder" keeps place 7 for a name that cannot be written as a QString; the
        // statement below swaps in its raw bytes by that title, so the title must be unique in the
        // list.
        QVERIFY(start({QStringLiteral("Счёт за май"), QStringLiteral("会議の議事録 2024"),
                       QStringLiteral("Party 🎉 tonight"), QStringLiteral("ｶﾀﾛｸﾞ 2024"),
                       QStringLiteral("İstanbul ofisi"), QStringLiteral("Zażółć gęślą jaźń"),
                       QStringLiteral("ÉTÉ 🎉"), QStringLiteral("placeholder"),
                       QStringLiteral("Plain name 2024, past sixteen bytes")}));
        // "Café", a byte that begins no character, " bar": the list shows a replacement
        // character in its place.
        fixture::execSql(WorkingFolder::entryFile(),
                         QStringLiteral("UPDATE Main SET Title = CAST(X'436166C3A9FF20626172' AS "
                                        "TEXT) WHERE Title = 'placeholder'"));
        QVERIFY(!m_main->LoadTitleList().isError());
        window_services::ListBox& list = *m_main->ui->List1;
        QCOMPARE(list.text(7), QStringLiteral("Caf\u00E9\uFFFD bar"));

        type(list, query);

        QCOMPARE(shownLines(list), shown);
        QCOMPARE(window_services::ListIndex(list), shown.isEmpty() ? -1 : shown.first());
    }

    // Forms that read as the same letters: ß and ss, and the full-width letters, digits and
    // space that Japanese and Chinese input methods type, both as typed and in names. ß is
    // two letters, never one.
    void formsReadAlike_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("ss finds sharp s") << QStringLiteral("strasse") << QList<int>{0, 1};
        QTest::newRow("sharp s finds ss") << QStringLiteral("straße") << QList<int>{0, 1};
        QTest::newRow("capital sharp s") << QStringLiteral("STRAẞE") << QList<int>{0, 1};
        // A lone "ß" counts as "ss", so it also finds "Grüsse", which has no ß of its own.
        QTest::newRow("sharp s alone") << QStringLiteral("ß") << QList<int>{0, 1, 8};
        // "Straße" folds to "strasse", where a second "s" stands before the "e", so "strase" finds
        // nothing. In the next row "roß" becomes "ross", which "Rose" does not hold.
        QTest::newRow("sharp s is no single s") << QStringLiteral("strase") << QList<int>{};
        QTest::newRow("single s is no sharp s") << QStringLiteral("roß") << QList<int>{};
        QTest::newRow("full-width finds usual") << QStringLiteral("ＯＦＦ") << QList<int>{2, 3, 7};
        QTest::newRow("usual finds full-width") << QStringLiteral("off") << QList<int>{2, 3, 7};
        QTest::newRow("full-width digits") << QStringLiteral("１２") << QList<int>{4, 5};
        QTest::newRow("usual digits") << QStringLiteral("12") << QList<int>{4, 5};
        QTest::newRow("ideographic space typed") << QStringLiteral("ｙｏ\u3000ｏ") << QList<int>{7};
        QTest::newRow("ideographic space in a name")
            << QStringLiteral("tokyo off") << QList<int>{7};
    }

    void formsReadAlike()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, shown);
        QVERIFY(
            start({QStringLiteral("Straße 5"), QStringLiteral("Strasse 7"), QStringLiteral("Offer"),
                   QStringLiteral("ＯＦＦＩＣＥ"), QStringLiteral("Room １２"),
                   QStringLiteral("Floor #12"), QStringLiteral("Rose"),
                   QStringLiteral("Tokyo\u3000office"), QStringLiteral("Grüsse")}));
        window_services::ListBox& list = *m_main->ui->List1;

        type(list, query);

        QCOMPARE(shownLines(list), shown);
        QCOMPARE(window_services::ListIndex(list), shown.isEmpty() ? -1 : shown.first());
    }

    // A list long enough for its names to be folded in several runs at once: every name is
    // found whichever run it fell in, by a search through all of them and by the narrowing
    // of a few matches one by one.
    void longListFoldedInRuns_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("prefix"); // of the number in the names shown

        // Finds the wide names from 10003 to 19999, 1429 of them, spread over a third of the list.
        QTest::newRow("many, from every run") << QStringList{"cafe n1"} << QStringLiteral("1");
        QTest::newRow("near the end") << QStringList{"caf", "é n299"} << QStringLiteral("299");
        QTest::newRow("narrowing near the end")
            << QStringList{"cafe n29", "9", "9"} << QStringLiteral("2999");
        QTest::newRow("the first name") << QStringList{"cafe n00000"} << QStringLiteral("00000");
        QTest::newRow("the last name") << QStringList{"cafe n29999"} << QStringLiteral("29999");
    }

    void longListFoldedInRuns()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, prefix);
        constexpr int kCount = 30000;
        // 29999 leaves a remainder of 4 when divided by 7, so it is named on its own to make the
        // very last name one that needs folding. Plain names stand between the wide ones
        // throughout.
        const auto wide = [](int line) {
            return line % 7 == 0 || line == kCount - 1;
        };
        QStringList names;
        QList<int> expected;
        for (int line = 0; line < kCount; ++line) {
            const QString number = QStringLiteral("%1").arg(line, 5, 10, QLatin1Char('0'));
            names.append((wide(line) ? QStringLiteral("Café n") : QStringLiteral("Plain n")) +
                         number + QStringLiteral(" with some more words"));
            if (wide(line) && number.startsWith(prefix)) {
                expected.append(line);
            }
        }
        QVERIFY(start(names));
        window_services::ListBox& list = *m_main->ui->List1;

        press(list, steps);

        QCOMPARE(shownLines(list), expected);
        // Every prefix in the data must match at least one wide line, as first() may not be called
        // on an empty list.
        QCOMPARE(window_services::ListIndex(list), expected.first());
    }

    // Down from a match near the top to one far below, past every hidden line, scrolls it into
    // view; with every line back it stays there, and Up moves on from it.
    void downToAFarMatchScrollsToIt()
    {
        QStringList names;
        for (int i = 0; i < 400; ++i) {
            names.append(QStringLiteral("Name %1").arg(i, 3, 10, QLatin1Char('0')));
        }
        names[3] = QStringLiteral("Wanted near");
        names[390] = QStringLiteral("Wanted far");
        QVERIFY(start(names));
        window_services::ListBox& list = *m_main->ui->List1;
        // Asks three things: the line has height, its whole rectangle lies inside the viewport,
        // and a point at its centre leads back to the same line. The last catches a layout whose
        // rectangles and hit-testing disagree, as after hiding hundreds of lines.
        const auto inView = [&list](int line) {
            const QRect rect = list.lineRect(line);
            return rect.height() > 0 && list.viewport()->rect().contains(rect) &&
                   list.indexAt(rect.center()).row() == line;
        };

        type(list, QStringLiteral("want"));
        QCOMPARE(window_services::ListIndex(list), 3);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(window_services::ListIndex(list), 390);
        QVERIFY(inView(390));
        QCOMPARE(shownLines(list), (QList<int>{3, 390}));

        QTest::keyClick(&list, Qt::Key_Escape);
        QCOMPARE(shownLines(list).size(), 400);
        QVERIFY(inView(390));
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(window_services::ListIndex(list), 389);
        QVERIFY(inView(389));
        QTest::keyClick(&list, Qt::Key_Home);
        QCOMPARE(window_services::ListIndex(list), 0);
        QVERIFY(inView(0));
    }

    void noteAfterQuickCopy_data()
    {
        QTest::addColumn<QString>("copyBy");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("after"); // what the strip says after the next action

        const QString note = QStringLiteral("Copied: Café crème");
        QTest::newRow("double-click, then Down") << "double-click"
                                                 << "Down" << QString();
        QTest::newRow("Enter, then a click") << "Enter"
                                             << "click" << QString();
        QTest::newRow("Ctrl+C, then the menu bar") << "Ctrl+C"
                                                   << "menu bar" << QString();
        QTest::newRow("Shift alone is no action yet") << "Enter"
                                                      << "Shift" << note;
        // "cr" has a single match, so Down cannot move the selection. It still ends the note, and
        // the strip goes back to the query that is in force.
        QTest::newRow("a copy while finding, then Down") << "find, Enter"
                                                         << "Down" << QStringLiteral("cr: 1 of 8");
        QTest::newRow("typing after a copy") << "double-click"
                                             << "type" << QStringLiteral("o: 2 of 8");
    }

    void noteAfterQuickCopy()
    {
        QFETCH(QString, copyBy);
        QFETCH(QString, next);
        QFETCH(QString, after);
        QVERIFY(start(kNames));
        window_services::ListBox& list = *m_main->ui->List1;
        const QSize window = m_main->size();

        if (copyBy == u"double-click") {
            mainwin::doubleClickLine(list, 1);
        } else {
            if (copyBy.startsWith(u"find")) {
                type(list, QStringLiteral("cr"));
            } else {
                QTest::keyClick(&list, Qt::Key_Down);
                QTest::keyClick(&list, Qt::Key_Down);
            }
            if (copyBy.endsWith(u"Enter")) {
                QTest::keyClick(&list, Qt::Key_Return);
            } else {
                QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
            }
        }

        QTRY_COMPARE(QGuiApplication::clipboard()->text(), textOf(1));
        const QString note = QStringLiteral("Copied: Café crème");
        QCOMPARE(m_main->ui->Label1->text(), note);
        QVERIFY(m_main->ui->Label1->isVisible());
        QCOMPARE(accessibleName(m_main->ui->Label1), note);
        QCOMPARE(accessibleDescription(&list), note);
        // The note has the strip below the list to itself; nothing moves.
        QCOMPARE(list.geometry(), QRect(4, 8, 465, 225));
        // The figures fit together: the list ends at 8 + 225 = 233, where the strip starts, and
        // 233 + 14 = 247 is the full height of the central widget. Changing one in the form means
        // changing the others here.
        QCOMPARE(m_main->ui->Label1->geometry(), QRect(4, 233, 465, 14));
        QCOMPARE(m_main->centralWidget()->size(), QSize(474, 247));
        QCOMPARE(m_main->size(), window);
        // A taller font would be cut off in the strip's 14 pixels, even with the geometry
        // unchanged.
        QVERIFY(m_main->ui->Label1->fontMetrics().height() <= 14);

        if (next == u"Down") {
            QTest::keyClick(&list, Qt::Key_Down);
        } else if (next == u"click") {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(0).center());
        } else if (next == u"menu bar") {
            // A click in the bar beside its menus.
            QMenuBar* bar = m_main->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, 5));
        } else if (next == u"Shift") {
            // Pressing a modifier on its own is only the start of a key combination, so the note
            // has to survive both the press and the release.
            QTest::keyPress(&list, Qt::Key_Shift);
            QTest::keyRelease(&list, Qt::Key_Shift);
        } else {
            type(list, QStringLiteral("o"));
        }

        QCOMPARE(m_main->ui->Label1->text(), after);
        QCOMPARE(accessibleName(m_main->ui->Label1), after);
        // Measured again because the strip's text has changed or gone by now, and neither may
        // resize the list or the window.
        QCOMPARE(list.geometry(), QRect(4, 8, 465, 225));
        QCOMPARE(m_main->size(), window);
        QCOMPARE(m_rec->asked.size(), 0);
    }

    // A match far down a long list is selected in view, and stays in view when Escape brings
    // every line back around it.
    void matchFarDownIsInView()
    {
        QStringList names;
        for (int i = 0; i < 300; ++i) {
            names.append(QStringLiteral("Name %1").arg(i, 3, 10, QLatin1Char('0')));
        }
        names[250] = QStringLiteral("The target");
        QVERIFY(start(names));
        window_services::ListBox& list = *m_main->ui->List1;
        const auto inView = [&list](int line) {
            return list.viewport()->rect().contains(list.lineRect(line));
        };

        type(list, QStringLiteral("targ"));
        QCOMPARE(window_services::ListIndex(list), 250);
        QVERIFY(inView(250));
        QCOMPARE(list.indexAt(list.lineRect(250).center()).row(), 250);

        QTest::keyClick(&list, Qt::Key_Escape);
        QCOMPARE(window_services::ListIndex(list), 250);
        QVERIFY(inView(250));
        QCOMPARE(list.indexAt(list.lineRect(250).center()).row(), 250);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(window_services::ListIndex(list), 251);
    }

    // Every line shown is one line of text high, an empty name too, before and after a find.
    void linesKeepOneHeight()
    {
        QVERIFY(start({QString(), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
        window_services::ListBox& list = *m_main->ui->List1;
        const int height = list.lineRect(1).height();
        QVERIFY(height >= list.fontMetrics().height());
        // An empty name has no text to take a height from, so its line has to get the common
        // height by other means. With no height it would also look hidden to shownLines().
        QCOMPARE(list.lineRect(0).height(), height);

        type(list, QStringLiteral("a"));
        QCOMPARE(shownLines(list), (QList<int>{1, 2}));
        QCOMPARE(list.lineRect(1).top(), list.lineRect(0).top());
        QCOMPARE(list.lineRect(2).height(), height);
        QTest::keyClick(&list, Qt::Key_Escape);
        QCOMPARE(list.lineRect(0).height(), height);
        QCOMPARE(list.lineRect(2).top(), 2 * height);
    }

    // However long the name, the strip stays one line on screen; a screen reader gets it all.
    void longNameIsShortenedOnScreenOnly()
    {
        // The name has 221 characters, far more than 465 pixels can show, and ends in a word of
        // its own, so a shortened text cannot equal the full one.
        const QString name =
            QStringLiteral("A very long name ") + QString(200, u'x') + QStringLiteral(" end");
        QVERIFY(start({name, QStringLiteral("Short")}));
        window_services::ListBox& list = *m_main->ui->List1;

        mainwin::doubleClickLine(list, 0);

        QTRY_COMPARE(QGuiApplication::clipboard()->text(), textOf(0));
        QLabel& strip = *m_main->ui->Label1;
        QVERIFY(strip.text() != QStringLiteral("Copied: ") + name);
        QVERIFY(strip.text().startsWith(u"Copied: A very"));
        // Measures the text itself: the label must hold a string already short enough to fit, not
        // a long one that is merely clipped when drawn.
        QVERIFY(strip.fontMetrics().horizontalAdvance(strip.text()) <= strip.width());
        QCOMPARE(accessibleName(&strip), QStringLiteral("Copied: ") + name);
        QCOMPARE(strip.geometry(), QRect(4, 233, 465, 14));
    }

private:
    // Returns false instead of failing the test itself, because a QVERIFY in a helper would leave
    // only the helper; callers therefore wrap the call in QVERIFY. The entry file must be written
    // before the forms load it, and the recorder must exist before the forms do.
    bool start(const QStringList& names)
    {
        fixture::writeEntryFile(WorkingFolder::entryFile(), entriesOf(names));
        m_rec = std::make_unique<MessageRecorder>();
        m_forms = std::make_unique<Forms>();
        if (!m_forms->FrmLoad_Load()) {
            return false;
        }
        m_main = m_forms->frmMain.loaded();
        // A widget reports hasFocus() only while its window is the active one, so the window is
        // waited for first, then the focus. Keys sent earlier could meet a list that is not ready
        // for them.
        if (!QTest::qWaitForWindowActive(m_main)) {
            return false;
        }
        m_main->ui->List1->setFocus();
        return QTest::qWaitFor([this] { return m_main->ui->List1->hasFocus(); });
    }

    // Declared first and so destroyed last, after the forms that have its entry file in use. One
    // object serves all tests, entered by init() and left by cleanup().
    WorkingFolder m_folder;
    std::unique_ptr<MessageRecorder> m_rec;
    std::unique_ptr<Forms> m_forms;
    // Does not own the window: it comes from m_forms and is valid only between a successful
    // start() and cleanup().
    FrmMain* m_main = nullptr;
};

// Supplies main() with a QApplication, which the widgets need. The generated code is included
// below it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestFindAsYouType)
#include "tst_find_as_you_type.moc"
