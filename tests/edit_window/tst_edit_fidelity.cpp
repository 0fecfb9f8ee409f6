// Every character of an entry stays as stored: selecting never writes, typing changes only
// what was typed, quick copy puts the stored text on the clipboard, and a name stays one line
// of at most 64 characters, cut between characters.

#include "awkward_texts.h"
#include "edit_session.h"
#include "frm_main.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

using namespace edit_test;

namespace {

// The second entry in these tests. Selecting it moves away from the entry under test, which makes
// the window store that one, and it has to stay unchanged itself.
const fixture::Entry kOther{"Other", "other text"};

using awkward::u;

// Fills the "name" and "text" columns for two tests, so that the same entries are tried both with
// and without typing.
void addAwkwardEntries() { awkward::addRows(); }

// The Text field holds these line breaks alike, as one break between two of its blocks; every
// other character is there as it is.
QString asTextFieldBlocks(QString text)
{
    // Has to come before the loop, which would turn the two halves of a CR LF into two breaks.
    // "a\r\nb" becomes a, one U+2029, b.
    text.replace(u(u"\r\n"), u(u"\u2029"));
    // QTextDocument starts a new block at each of these as well. U+2028 is not among them: it
    // stays inside its block as an ordinary character.
    for (QChar c : {u'\r', u'\n', u'\uFDD0', u'\uFDD1'}) {
        text.replace(c, QChar::ParagraphSeparator);
    }
    return text;
}

// Gives the break that Return is expected to insert: the first CR LF, CR or LF in the text, or LF
// if there is none. U+2028 and U+2029 do not count.
QString firstLineBreak(const QString& text)
{
    const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (at < 0) {
        return u(u"\n");
    }
    // Takes two characters only for a CR LF. In "a\rb\r\nc" the break is at 1 and the next two
    // characters are CR and b, so a lone CR is returned.
    return text.mid(at, text.mid(at, 2) == u(u"\r\n") ? 2 : 1);
}

void typeText(QWidget* field, const QString& text)
{
    // One key event a character as a reader sees it, as a keyboard or input method sends it.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // Boundaries are counted in UTF-16 units and -1 marks the end. An e with U+0301 gives one
    // slice from 0 to 2, hence a single event, where QTest::keyClicks would go unit by unit.
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
        // The characters travel in the event's text, and the key code is left unknown because no
        // single key stands for them.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(from, to - from),
                            Qt::NoModifier);
        from = to;
    }
}

// Plays a whole drag by hand: enter, move, then drop. sendEvent returns only when an event has
// been handled, so the data can live on the stack.
void dropText(QWidget* field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    // Close to the right edge and halfway down, which is past the end of a short name, so the text
    // is dropped at its end.
    const QPointF at(field->width() - 4, field->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
}

// Presses each key of `steps` in `field`: a key sequence as written ("Ctrl+Z"), "Redo" for the
// platform's redo key, "Right*12" for twelve presses, or "type:text" for text typed.
void press(QWidget* field, const QStringList& steps)
{
    for (const QString& step : steps) {
        // Takes everything after the five characters of "type:", so typed text may itself contain
        // "*" or "+".
        if (step.startsWith("type:")) {
            QTest::keyClicks(field, step.mid(5));
            continue;
        }
        // The part before "*" is the key and the part after it the count: "Right*12" gives Right
        // and 12, while "Ctrl+Z" has no count and is pressed once. Redo is looked up because its
        // keys differ between platforms.
        const QKeySequence keys = step == "Redo" ? QKeySequence(QKeySequence::Redo)
                                                 : QKeySequence(step.section('*', 0, 0));
        // Fails with the step's own text if no key came out of it. The macro returns from this
        // function only, so the calling test carries on.
        QVERIFY2(!keys.isEmpty(), qPrintable(step));
        const int times = step.contains('*') ? step.section('*', 1).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            QTest::keySequence(field, keys);
        }
    }
}

} // namespace

// Stores an entry, works on it through the edit window, and compares the result with the expected
// characters. Moving to the second line or closing makes the window store its edits, so the tests
// do one of these before they read the file. Most comparisons go through hexOf, which lets a
// failure show characters that look alike or cannot be seen. Where nothing may be written at all,
// the bytes of the whole file are compared too.
class TestEditFidelity : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void selectingAndQuickCopyKeepEveryCharacter_data();
    void selectingAndQuickCopyKeepEveryCharacter();
    void typingKeepsTheCharactersNotTyped_data();
    void typingKeepsTheCharactersNotTyped();
    void lineBreakTypedOrRemovedInText_data();
    void lineBreakTypedOrRemovedInText();
    void copyFromTextKeepsStoredCharacters();
    void lineBreaksFollowTheEntryAsRead_data();
    void lineBreaksFollowTheEntryAsRead();
    void undoGivesBackWhatWasThere_data();
    void undoGivesBackWhatWasThere();
    void newAfterLongNameStoresNothing_data();
    void newAfterLongNameStoresNothing();
    void nameTakesLineBreaksAsSpaces_data();
    void nameTakesLineBreaksAsSpaces();
    void nameCutBetweenCharacters_data();
    void nameCutBetweenCharacters();
};

// Waits for the windows of the finished row to be gone before the next row opens its own.
void TestEditFidelity::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditFidelity::selectingAndQuickCopyKeepEveryCharacter_data() { addAwkwardEntries(); }

// Shows and leaves an entry without typing, and then copies it from the main window. Any
// difference in the file comes from merely looking at the entry.
void TestEditFidelity::selectingAndQuickCopyKeepEveryCharacter()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    MessageRecorder rec;
    EditSession session;
    QVERIFY(session.open({{name, text}, kOther}));
    // The rows and the whole file are kept apart: the rows show whether an entry changed, the file
    // whether anything was written at all.
    const QStringList rows = fixture::readRowBytes(session.file);
    const QByteArray file = fixture::fileBytes(session.file);
    QCOMPARE(rows.size(), 2);
    // Belongs to the edit window, so it must not be used after "ok" has closed that window.
    Ui::FrmEdit& ui = *session.edit()->ui;

    QCOMPARE(lines(*ui.List1).value(0), name);
    session.run({"select 0"});
    QCOMPARE(hexOf(ui.Text1->text()), hexOf(name));
    // toPlainText() would turn no-break spaces into spaces and separators into LF. The raw text
    // keeps them, with U+2029 between blocks.
    QCOMPARE(hexOf(ui.Text2->document()->toRawText()), hexOf(asTextFieldBlocks(text)));

    // Leaving it every way there is: another selection, Save Changes, closing.
    session.run({"select 1", "select 0", "save", "select 0"});
    QCOMPARE(fixture::readRowBytes(session.file), rows);
    session.run({"ok"});
    QCOMPARE(fixture::readRowBytes(session.file), rows);
    QVERIFY(fixture::fileBytes(session.file) == file);

    FrmMain* main = session.main();
    QVERIFY(main && main->isVisible());
    QCOMPARE(lines(*main->ui->List1).value(0), name);
    // Puts something else on the clipboard first, so the comparison below can pass only once the
    // double click has copied.
    QGuiApplication::clipboard()->setText("old");
    doubleClickLine(*main->ui->List1, 0);
    QTRY_COMPARE(hexOf(clipboardText()), hexOf(text));
    // Checks the bytes offered to other programs as well, which have to be the text in UTF-8 with
    // its breaks unchanged.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("text/plain"), text.toUtf8());
    QCOMPARE(boxes(rec.asked), QStringList());
    QVERIFY(fixture::fileBytes(session.file) == file);
}

void TestEditFidelity::typingKeepsTheCharactersNotTyped_data() { addAwkwardEntries(); }

// Types at the end of both fields and at the top of Text. Whatever was there before must come
// through between the typed parts unchanged.
void TestEditFidelity::typingKeepsTheCharactersNotTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    EditSession session;
    QVERIFY(session.open({{name, text}, kOther}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    // A word at the end of each field and a line at the top of Text, typed as a user does.
    session.run({"select 0", "name !", "text  ok"});
    ui.Text2->setFocus();
    QTest::keyClick(ui.Text2, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(ui.Text2, "Hi");
    QTest::keyClick(ui.Text2, Qt::Key_Return);
    // Leaving the entry stores it, so the file can be read while the window is still open.
    session.run({"select 1"});

    const QString typedName = name + "!";
    // Return has to insert the kind of break the text already uses: "a\r\nb" becomes "Hi\r\na\r\nb
    // ok". A text without a break gets LF.
    const QString typedText = "Hi" + firstLineBreak(text) + text + " ok";
    const std::vector<fixture::Entry> stored = fixture::readEntries(session.file);
    QCOMPARE(stored.size(), size_t(2));
    QCOMPARE(hexOf(stored[0].first), hexOf(typedName));
    QCOMPARE(hexOf(stored[0].second), hexOf(typedText));
    QCOMPARE(stored[1], kOther);

    session.run({"ok"});
    QVERIFY(session.main());
    doubleClickLine(*session.main()->ui->List1, 0);
    // Copying after the window has closed shows that the main window has the edited text too.
    QTRY_COMPARE(hexOf(clipboardText()), hexOf(typedText));
}

void TestEditFidelity::lineBreakTypedOrRemovedInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at"); // the caret in the field, before the keys
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("stored");

    // clang-format off
    QTest::newRow("Return in a CR LF text")
        << u(u"one\r\ntwo") << 1 << int(Qt::Key_Return) << false << u(u"o\r\nne\r\ntwo");
    // A break takes one caret position in the field, so 6 lies between the w and the o of "two".
    // Return gives CR, the first break in the text, although the nearest one after the caret is CR
    // LF.
    QTest::newRow("Return in a CR text")
        << u(u"one\rtwo\r\nthree") << 6 << int(Qt::Key_Return) << false
        << u(u"one\rtw\ro\r\nthree");
    // With no break to follow, Return stores LF.
    QTest::newRow("Return in a text of one line")
        << u(u"one") << 3 << int(Qt::Key_Return) << false << u(u"one\n");
    // QTextEdit by itself inserts U+2028 for Shift+Return. The stored text must have the entry's
    // own CR LF instead.
    QTest::newRow("Shift+Return is a line break too")
        << u(u"a\r\nb") << 1 << int(Qt::Key_Return) << true << u(u"a\r\n\r\nb");
    // Position 4 is just after the break. One Backspace has to take both stored characters and
    // leave no stray CR.
    QTest::newRow("Backspace takes a whole CR LF")
        << u(u"one\r\ntwo") << 4 << int(Qt::Key_Backspace) << false << u(u"onetwo");
    QTest::newRow("Delete takes a whole CR LF")
        << u(u"one\r\ntwo") << 3 << int(Qt::Key_Delete) << false << u(u"onetwo");
    // The field shows two breaks alike, at 1 and 2. From 3 Backspace takes the second, which is
    // stored as LF, and the CR LF stays.
    QTest::newRow("Backspace after CR LF LF takes the LF")
        << u(u"a\r\n\nb") << 3 << int(Qt::Key_Backspace) << false << u(u"a\r\nb");
    // From 2 it takes the first break, so this time the LF is the one left. The window has to know
    // which stored break is which.
    QTest::newRow("Backspace after CR LF takes it, LF stays")
        << u(u"a\r\n\nb") << 2 << int(Qt::Key_Backspace) << false << u(u"a\nb");
    // U+2028 counts as one character, not as a break between blocks. Deleting it must leave the
    // no-break space and the final CR LF alone.
    QTest::newRow("Delete before U+2028 takes it")
        << u(u"a\u2028\u00A0b\r\n") << 1 << int(Qt::Key_Delete) << false << u(u"a\u00A0b\r\n");
    // clang-format on
}

void TestEditFidelity::lineBreakTypedOrRemovedInText()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, stored);

    EditSession session;
    QVERIFY(session.open({{"Breaks", text}, kOther}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    ui.Text2->setFocus();
    // textCursor() returns a copy, so moving it has no effect on the field until it is set again.
    QTextCursor cursor = ui.Text2->textCursor();
    cursor.setPosition(at);
    ui.Text2->setTextCursor(cursor);
    QTest::keyClick(ui.Text2, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    session.run({"select 1"});

    QCOMPARE(hexOf(fixture::readEntries(session.file).at(0).second), hexOf(stored));
}

// Copies everything first, then cuts a part and pastes it at the end. Each time the stored
// characters have to travel, not the ones the field shows.
void TestEditFidelity::copyFromTextKeepsStoredCharacters()
{
    const QString text = u(u"Hello\r\nDear\u00A0Sir,\r\nthanks\u2028\uFEFFbye");
    EditSession session;
    QVERIFY(session.open({{"Letter", text}, kOther}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    ui.Text2->setFocus();
    QTest::keyClick(ui.Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.Text2, Qt::Key_C, Qt::ControlModifier);
    // Waits for the whole copy before the cut below replaces it on the clipboard.
    QTRY_COMPARE(hexOf(clipboardText()), hexOf(text));

    // Cut of the part between the commas, then Paste at the end: the characters travel.
    QTextCursor cursor = ui.Text2->textCursor();
    // Position 15 is the break after "Sir," and 22 is the U+2028 after "thanks", with a break
    // counted as one. The selection is therefore the break and the word, expected as "\r\nthanks".
    cursor.setPosition(15);
    cursor.setPosition(22, QTextCursor::KeepAnchor);
    ui.Text2->setTextCursor(cursor);
    QTest::keyClick(ui.Text2, Qt::Key_X, Qt::ControlModifier);
    QTRY_COMPARE(hexOf(clipboardText()), hexOf(u(u"\r\nthanks")));
    QTest::keyClick(ui.Text2, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ui.Text2, Qt::Key_V, Qt::ControlModifier);
    session.run({"select 1"});
    QCOMPARE(hexOf(fixture::readEntries(session.file).at(0).second),
             hexOf(u(u"Hello\r\nDear\u00A0Sir,\u2028\uFEFFbye\r\nthanks")));
}

void TestEditFidelity::lineBreaksFollowTheEntryAsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps"); // in the Text field
    QTest::addColumn<QString>("stored");

    const QString letter = u(u"Hello\r\nDear\u00A0Sir,\r\nthanks\r\n");
    // clang-format off
    QTest::newRow("cut of everything, undone")
        << letter << QStringList{"Ctrl+A", "Ctrl+X", "Ctrl+Z"} << letter;
    QTest::newRow("cut of everything, pasted back")
        << letter << QStringList{"Ctrl+A", "Ctrl+X", "Ctrl+V"} << letter;
    // Emptying the field does not forget the break: Return still gives the CR LF the entry had
    // when it was read.
    QTest::newRow("cut of everything, lines typed")
        << letter << QStringList{"Ctrl+A", "Ctrl+X", "type:a", "Return", "type:b"}
        << u(u"a\r\nb");
    // The same with CR, so neither row can pass through a fixed choice of break.
    QTest::newRow("CR text emptied, lines typed")
        << u(u"one\rtwo") << QStringList{"Ctrl+A", "Delete", "type:x", "Return", "type:y"}
        << u(u"x\ry");
    // Delete removes the only CR LF and leaves an LF in the text. Return at the end still gives CR
    // LF, because the break follows the entry as read and not what is left of it.
    QTest::newRow("first break removed, line typed")
        << u(u"a\r\nb\nc") << QStringList{"Ctrl+Home", "End", "Delete", "Ctrl+End", "Return"}
        << u(u"ab\nc\r\n");
    // clang-format on
}

// Plays the keys in the Text field and compares the stored text, then closes and compares the copy
// made from the main window.
void TestEditFidelity::lineBreaksFollowTheEntryAsRead()
{
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QFETCH(QString, stored);

    EditSession session;
    QVERIFY(session.open({{"Letter", text}, kOther}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    ui.Text2->setFocus();
    QTRY_VERIFY(ui.Text2->hasFocus());
    press(ui.Text2, steps);
    session.run({"select 1"});
    QCOMPARE(hexOf(fixture::readEntries(session.file).at(0).second), hexOf(stored));

    session.run({"ok"});
    QVERIFY(session.main());
    doubleClickLine(*session.main()->ui->List1, 0);
    QTRY_COMPARE(hexOf(clipboardText()), hexOf(stored));
}

void TestEditFidelity::undoGivesBackWhatWasThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("steps");

    // Every kind of break the Text field shows alike, and a name another tool stored longer
    // than a typed one may be.
    const QString mixed = u(u"Hi\r\nthere\u2028you\u2029all\uFDD0end\rold\nDear\u00A0Sir");
    // 66 letters, a no-break space and three letters make 70, which is over the limit of 64 for
    // typed names.
    const QString longName = QString(66, u'n') + u(u"\u00A0end");
    // clang-format off
    QTest::newRow("Text, cut of everything")
        << "Mixed" << mixed << "Text" << QStringList{"Ctrl+A", "Ctrl+X", "Ctrl+Z"};
    // With each break as one position, twelve steps from the start stop just before the U+2029.
    // Undo has to bring back that character and not some other break.
    QTest::newRow("Text, a U+2029 deleted")
        << "Mixed" << mixed << "Text" << QStringList{"Ctrl+Home", "Right*12", "Delete", "Ctrl+Z"};
    // Two undos, two redos and two more undos have to end at the start again, so restoring must
    // also work for steps that were redone.
    QTest::newRow("Text, two breaks deleted, undone, redone, undone")
        << "Mixed" << mixed << "Text"
        << QStringList{"Ctrl+Home", "Right*8", "Delete", "Right*4", "Delete", "Ctrl+Z", "Ctrl+Z",
                       "Redo", "Redo", "Ctrl+Z", "Ctrl+Z"};
    // Nothing is cut first, so this pastes the three lines the test put on the clipboard. Undo
    // then has to restore all the replaced breaks.
    QTest::newRow("Text, lines pasted over everything")
        << "Mixed" << mixed << "Text" << QStringList{"Ctrl+A", "Ctrl+V", "Ctrl+Z"};
    // The undone name is 70 long again. Cutting it to the typing limit on the way back would lose
    // the last six characters.
    QTest::newRow("Name of 70, Backspace at the end")
        << longName << mixed << "Name" << QStringList{"End", "Backspace", "Ctrl+Z"};
    QTest::newRow("Name of 70, Delete inside, undone, redone, undone")
        << longName << mixed << "Name"
        << QStringList{"Home", "Right*10", "Delete", "Ctrl+Z", "Redo", "Ctrl+Z"};
    QTest::newRow("Name of 70, cut of everything")
        << longName << mixed << "Name" << QStringList{"Ctrl+A", "Ctrl+X", "Ctrl+Z"};
    // clang-format on
}

// Each row ends with as many undos as it needs to be back at the start. The visible name, both
// bound fields and finally the file must then be as they were.
void TestEditFidelity::undoGivesBackWhatWasThere()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QStringList, steps);

    EditSession session;
    QVERIFY(session.open({{name, text}, kOther}));
    const QByteArray file = fixture::fileBytes(session.file);
    FrmEdit& edit = *session.edit();
    Ui::FrmEdit& ui = *edit.ui;
    session.run({"select 0"});
    // The two fields are of different classes, so one is cast to give the expression a common
    // pointer type.
    QWidget* target = field == "Name" ? static_cast<QWidget*>(ui.Text1) : ui.Text2;
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // Holds a CR LF and an LF between its lines. Rows that cut before they paste replace it with
    // their own text.
    QGuiApplication::clipboard()->setText(u(u"P\r\nQ\nR"));
    press(target, steps);

    QCOMPARE(hexOf(ui.Text1->text()), hexOf(name));
    QCOMPARE(hexOf(edit.Textt1.text()), hexOf(name));
    // The bound field is compared because it holds the real characters, whereas the visible field
    // shows the different breaks alike.
    QCOMPARE(hexOf(edit.Textt2.text()), hexOf(text));
    // Back where the user started, the next move stores nothing.
    session.run({"select 1"});
    QVERIFY(fixture::fileBytes(session.file) == file);
}

void TestEditFidelity::newAfterLongNameStoresNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("leave");

    const QString longName = QString(70, u'L');
    QTest::newRow("70 characters, then another line") << longName << "select 1";
    QTest::newRow("70 characters, then Save Changes") << longName << "save";
    QTest::newRow("70 characters, then OK") << longName << "ok";
    // 63 letters put the emoji at units 64 and 65, and five more letters make 70. A cut at 64
    // units would split its surrogate pair.
    QTest::newRow("70 with a pair at 64, then OK")
        << QString(63, u'L') + u(u"\U0001F600xxxxx") << "ok";
}

// "new" blanks the Name field right after an overlong name was shown. Neither the blank nor a
// shortened name may reach the entry just left.
void TestEditFidelity::newAfterLongNameStoresNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, leave);

    EditSession session;
    QVERIFY(session.open({{name, "long"}, kOther}));
    const QByteArray file = fixture::fileBytes(session.file);
    session.run({"select 0", "new"});
    QCOMPARE(session.edit()->ui->Text1->text(), QString());
    session.run({leave});

    QCOMPARE(fixture::readEntries(session.file), (Entries{{name, "long"}, kOther}));
    // Equal entries would not rule out a write of the same values, so the bytes are compared as
    // well.
    QVERIFY(fixture::fileBytes(session.file) == file);
}

void TestEditFidelity::nameTakesLineBreaksAsSpaces_data()
{
    QTest::addColumn<QString>("how"); // "paste" by Ctrl+V over the whole name, or "drop" at its end
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("CR LF") << "paste" << u(u"Dear\r\nall") << u(u"Dear all");
    QTest::newRow("LF") << "paste" << u(u"Dear\nall") << u(u"Dear all");
    QTest::newRow("CR") << "paste" << u(u"Dear\rall") << u(u"Dear all");
    QTest::newRow("U+2028") << "paste" << u(u"Dear\u2028all") << u(u"Dear all");
    QTest::newRow("U+2029") << "paste" << u(u"Dear\u2029all") << u(u"Dear all");
    QTest::newRow("NEL") << "paste" << u(u"Dear\u0085all") << u(u"Dear all");
    // Two CR LF give two spaces, and LF followed by CR also counts as two breaks. Only CR LF in
    // that order is taken as one.
    QTest::newRow("each break one space")
        << "paste" << u(u"\r\nA\r\n\r\nB\n\rC\n") << u(u" A  B  C ");
    // Only breaks are replaced: the no-break space and the tab stay, and the final CR LF becomes
    // one space.
    QTest::newRow("other spaces stay") << "paste" << u(u"A\u00A0\tB\r\n") << u(u"A\u00A0\tB ");
    // The drop adds to the name instead of replacing it: "Alpha" is followed by " one", a space
    // for the CR LF, and "two".
    QTest::newRow("dropped") << "drop" << u(u" one\r\ntwo") << u(u"Alpha one two");
    // clang-format on
}

void TestEditFidelity::nameTakesLineBreaksAsSpaces()
{
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(QString, name);

    EditSession session;
    QVERIFY(session.open({{"Alpha", "a text"}, kOther}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    if (how == "paste") {
        QGuiApplication::clipboard()->setText(inserted);
        // Selects the whole name, so that the paste replaces "Alpha" and the result is only the
        // inserted text.
        QTest::keyClick(ui.Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.Text1, Qt::Key_V, Qt::ControlModifier);
    } else {
        dropText(ui.Text1, inserted);
    }
    QCOMPARE(hexOf(ui.Text1->text()), hexOf(name));
    session.run({"save"});
    // Saved as well as shown: the spaces have to be in the stored name, not just in the field.
    QCOMPARE(fixture::readEntries(session.file), (Entries{{name, "a text"}, kOther}));
}

void TestEditFidelity::nameCutBetweenCharacters_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("how"); // "paste" or "type" at the end, or "paste over 5" first ones
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("name");

    // The lengths are chosen to leave 4, 2 or 1 UTF-16 units below the limit of 64; the last name
    // is already beyond it.
    const QString n60(60, u'n');
    const QString n62(62, u'n');
    const QString n63(63, u'n');
    const QString n70(70, u'n');
    // clang-format off
    QTest::newRow("pair that fits") << n62 << "paste" << u(u"\U0001F600") << n62 + u(u"\U0001F600");
    // One unit is free and the pair needs two, so nothing goes in. Half a pair would not be a
    // valid character.
    QTest::newRow("pair that does not fit") << n63 << "paste" << u(u"\U0001F600") << n63;
    // The a takes the 63rd place, and the pair would end at 65. What fits before it is kept.
    QTest::newRow("pair cut off after a letter")
        << n62 << "paste" << u(u"a\U0001F600") << n62 + "a";
    // The e alone would fit, but without its accent it would be a different character, so both are
    // left out.
    QTest::newRow("mark that does not fit") << n63 << "paste" << u(u"e\u0301") << n63;
    // a and b reach 62, and c with its two marks would reach 65. The d is dropped too, although it
    // would fit: the text is cut at that point, not picked over.
    QTest::newRow("two marks that do not fit")
        << n60 << "paste" << u(u"abc\u0301\u0302d") << n60 + "ab";
    // a takes one unit and b with two marks takes three, exactly 64 in all, so the c and d are cut
    // off.
    QTest::newRow("marks that fit")
        << n60 << "paste" << u(u"ab\u0301\u0302cd") << n60 + u(u"ab\u0301\u0302");
    // Three emoji and two joiners are eight units but one character to a reader. After the a only
    // three units are free, so none of it goes in.
    QTest::newRow("joined emoji") << n60 << "paste"
        << u(u"a\U0001F468\u200D\U0001F469\u200D\U0001F467") << n60 + "a";
    // A flag is two pairs, four units. The first fills the name to 64 and the second is left out
    // whole.
    QTest::newRow("flags") << n60 << "paste" << u(u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA")
                           << n60 + u(u"\U0001F1EB\U0001F1F7");
    QTest::newRow("typed pair that does not fit") << n63 << "type" << u(u"\U0001F600") << n63;
    QTest::newRow("typed letter with mark that fits")
        << n62 << "type" << u(u"e\u0301") << n62 + u(u"e\u0301");
    QTest::newRow("typed letter with mark that does not fit")
        << n63 << "type" << u(u"e\u0301") << n63;
    // Arriving one at a time, the pairs bring the name to 62 and then 64, and the third is
    // refused.
    QTest::newRow("typed pairs up to the end")
        << n60 << "type" << u(u"\U0001F600\U0001F600\U0001F600")
        << n60 + u(u"\U0001F600\U0001F600");
    // A name stored with 70 may stay that long but not grow. Without the five selected letters 65
    // are left, giving room for five units: two pairs fit, a third does not, and the name ends at
    // 69.
    QTest::newRow("longer stored name gets no longer")
        << n70 << "paste over 5" << u(u"\U0001F600\U0001F600\U0001F600")
        << u(u"\U0001F600\U0001F600") + QString(65, u'n');
    // clang-format on
}

// Inserts by typing or pasting, and compares the name in the field before leaving the entry and in
// the file after.
void TestEditFidelity::nameCutBetweenCharacters()
{
    QFETCH(QString, start);
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(QString, name);

    EditSession session;
    QVERIFY(session.open({{start, "text"}, kOther}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    // An overlong stored name must be shown in full first; otherwise the last row would start from
    // a shortened one.
    QCOMPARE(ui.Text1->text(), start);
    if (how == "type") {
        // Moves the caret to the end, where false means without selecting, so the typed text is
        // added and replaces nothing.
        ui.Text1->end(false);
        typeText(ui.Text1, inserted);
    } else {
        if (how == "paste over 5") {
            // Selects the first five letters, which the paste then replaces.
            ui.Text1->setSelection(0, 5);
        } else {
            ui.Text1->end(false);
        }
        QGuiApplication::clipboard()->setText(inserted);
        QTest::keyClick(ui.Text1, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(hexOf(ui.Text1->text()), hexOf(name));
    session.run({"select 1"});
    QCOMPARE(hexOf(fixture::readTitles(session.file).at(0)), hexOf(name));
}

// Supplies main() for this second test program, again with its .moc file included below.
QTEST_MAIN(TestEditFidelity)
#include "tst_edit_fidelity.moc"
