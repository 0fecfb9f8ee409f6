// Values another tool stored that are not plain text: bytes that are not valid UTF-8, BLOBs,
// and fields of numeric affinity. Nothing the user did not agree to is stored, and nothing is
// stored that would read back other than typed.

#include "edit_session.h"
#include "frm_main.h"
#include "message_recorder.h"
#include "ui_frm_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace edit_test;
using window_services::AnswerCancel;
using window_services::AnswerOk;

namespace {

// A file as another tool made it: fields without a declared type keep whatever type each
// value was stored with.
void writeForeignFile(const QString& path, const QString& schema, const QString& title,
                      const QString& text)
{
    // title and text go into the statement as SQL expressions, not as values, so callers pass
    // their own quotes, X'..' literals or CASTs. The arg call binds to the INSERT part alone,
    // which leaves the schema as it is. The schema must come without a closing semicolon, as one
    // is added here. The second row shows whether a change spills over to another entry.
    fixture::execSql(path, schema + QStringLiteral("; INSERT INTO Main (Title, Text) VALUES "
                                                   "(%1, %2), ('Other', 'other text')")
                                        .arg(title, text));
}

const QString kUntyped = "CREATE TABLE Main (id INTEGER PRIMARY KEY, Title, Text)";
// NUMERIC affinity makes SQLite turn text that looks like a number into a number when it is
// stored: '0042' becomes the integer 42, and the zeros are lost.
const QString kNumeric = "CREATE TABLE Main (id INTEGER PRIMARY KEY, Title NUMERIC, Text NUMERIC)";

// The first row as fixture::readRowBytes gives it, without its key.
QString firstRow(const QString& file)
{
    // A row reads as key, then type and hex bytes for each field, such as "1 text 416C706861 text
    // 612074657874". Taking the sections from index 1 drops the key. Without rows the result is
    // empty.
    return fixture::readRowBytes(file).value(0).section(QLatin1Char(' '), 1);
}

// Replaces the whole of a field's text by typing over it, as a user does after Ctrl+A.
void typeOver(QWidget* field, const QString& text)
{
    field->setFocus();
    // Selects the old text, which the first typed character then replaces. An empty text would
    // replace nothing and leave the old one in place.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace

// Each test writes a file with raw SQL, opens the edit window on it, types or pastes, and compares
// rows as storage types and hex bytes. Comparing decoded text would miss a BLOB turned into text,
// or bad bytes replaced by U+FFFD.
class TestEditForeignValues : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void bytesNoFieldHoldsAskFirst_data();
    void bytesNoFieldHoldsAskFirst();
    void bytesNoFieldHoldsThroughRealBox();
    void pasteIntoBytesNoFieldHoldsAsksFirst_data();
    void pasteIntoBytesNoFieldHoldsAsksFirst();
    void numericFieldsKeepOnlyWhatReadsBack_data();
    void numericFieldsKeepOnlyWhatReadsBack();
};

void TestEditForeignValues::bytesNoFieldHoldsAskFirst_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field"); // "name" or "text": where "!?" is typed at the end
    // One answer for each box expected. "!?" is two keystrokes: after Cancel the second one asks
    // again, so two answers are needed, while one OK covers both.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("words"); // in every box asked; no box when empty
    QTest::addColumn<QString>("shown"); // the field after typing
    QTest::addColumn<QString>("row");   // the first row after OK closes the window

    // CAST changes only the type and keeps the bytes. E9 would start a three-byte UTF-8 character,
    // but 6C cannot continue it, so the field shows U+FFFD in its place.
    const QString latin1 = "CAST(X'48E96C6C6F' AS TEXT)";     // "H\xE9llo", Latin-1 bytes
    const QString cutOff = "CAST(X'416C706861E282' AS TEXT)"; // "Alpha" and half a euro sign
    const QString notText = "not valid text";
    const QString fffd = QStringLiteral("H\uFFFDllo");

    // clang-format off
    QTest::newRow("bad bytes in Text, Cancel")
        << "'Alpha'" << latin1 << "text" << QList<int>{AnswerCancel, AnswerCancel} << notText
        << fffd << "text 416C706861 text 48E96C6C6F";
    // Once agreed to, the replacement character itself is stored: U+FFFD is EF BF BD in UTF-8,
    // followed by 21 3F for "!?".
    QTest::newRow("bad bytes in Text, OK once")
        << "'Alpha'" << latin1 << "text" << QList<int>{AnswerOk} << notText
        << fffd + "!?" << "text 416C706861 text 48EFBFBD6C6C6F213F";
    // The field shows "Alpha" without the two stray bytes, so only the box tells the user about
    // them. After Cancel they must still be in the file.
    QTest::newRow("cut-off character ending Name, Cancel")
        << cutOff << "'a text'" << "name" << QList<int>{AnswerCancel, AnswerCancel}
        << "cut off in the middle (2 bytes)"
        << "Alpha" << "text 416C706861E282 text 612074657874";
    // After OK the stray E2 82 is gone and 21 3F follows "Alpha" directly.
    QTest::newRow("cut-off character ending Name, OK once")
        << cutOff << "'a text'" << "name" << QList<int>{AnswerOk} << "cut off"
        << "Alpha!?" << "text 416C706861213F text 612074657874";
    // These bytes are valid text, so nothing is lost and nothing is asked, but the value must keep
    // its BLOB type when stored.
    QTest::newRow("BLOB of text in Name stays a BLOB")
        << "X'416C706861'" << "'a text'" << "name" << QList<int>{} << ""
        << "Alpha!?" << "blob 416C706861213F text 612074657874";
    // Agreeing to lose the bad byte does not mean agreeing to another type: the value is still a
    // BLOB.
    QTest::newRow("BLOB with bad bytes in Text, OK once")
        << "'Alpha'" << "X'48E96C6C6F'" << "text" << QList<int>{AnswerOk} << notText
        << fffd + "!?" << "text 416C706861 blob 48EFBFBD6C6C6F213F";
    // Only the field being changed matters. The bad E9 in Name raises no box and is kept byte for
    // byte while Text is stored.
    QTest::newRow("bad bytes in Name kept while Text changes")
        << "CAST(X'41E9' AS TEXT)" << "'a text'" << "text" << QList<int>{} << ""
        << "a text!?" << "text 41E9 text 612074657874213F";
    // clang-format on
}

void TestEditForeignValues::bytesNoFieldHoldsAskFirst()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QList<int>, answers);
    QFETCH(QString, words);
    QFETCH(QString, shown);
    QFETCH(QString, row);

    EditSession session;
    writeForeignFile(session.file, kUntyped, title, text);
    // Read before the window starts, so that a write caused by opening or selecting would show up
    // too.
    const QString rowBefore = firstRow(session.file);
    QVERIFY(session.start());
    MessageRecorder rec(answers);
    session.run({"select 0"});
    Ui::FrmEdit& ui = *session.edit()->ui;
    // Merely showing such a value must not ask. The question belongs to the first change.
    QCOMPARE(rec.asked.size(), 0);

    session.run({field + " !?"});

    QCOMPARE(rec.asked.size(), words.isEmpty() ? 0 : qsizetype(answers.size()));
    for (const auto& asked : rec.asked) {
        QCOMPARE(asked.title, QStringLiteral("Tovrel 95"));
        QCOMPARE(asked.buttons, int(window_services::OkCancel));
        QVERIFY2(asked.prompt.contains(words), qPrintable(asked.prompt));
    }
    QCOMPARE(field == "name" ? ui.Text1->text() : ui.Text2->toPlainText(), shown);
    // Whatever was answered, the file is unchanged until the entry is stored.
    QCOMPARE(firstRow(session.file), rowBefore);

    // OK stores the entry and closes the window. The count is compared again because this must not
    // bring up a further box.
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), words.isEmpty() ? 0 : qsizetype(answers.size()));
    QCOMPARE(firstRow(session.file), row);
}

// Cancel in the real box takes the keystroke back, and the file keeps its bytes.
void TestEditForeignValues::bytesNoFieldHoldsThroughRealBox()
{
    EditSession session;
    writeForeignFile(session.file, kUntyped, "'Alpha'", "CAST(X'48E96C6C6F' AS TEXT)");
    QVERIFY(session.start());
    session.run({"select 0"});
    Ui::FrmEdit& ui = *session.edit()->ui;
    const QString before = ui.Text2->toPlainText();

    QString prompt;
    int buttons = 0;
    // The key click below returns only after the modal box has closed, so the answer has to come
    // from a timer that runs inside the box's own event loop.
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        // The timer fires every 10 ms. Until a box is up there is no active modal widget, the cast
        // gives null, and the tick does nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            prompt = box->text();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Cancel)->click();
        }
    });
    answerer.start(10);
    ui.Text2->setFocus();
    // Typing at the end keeps the caret position known, and the refused X would show as a last
    // character.
    ui.Text2->moveCursor(QTextCursor::End);
    QTest::keyClick(ui.Text2, Qt::Key_X);
    answerer.stop();

    QVERIFY2(prompt.contains(QStringLiteral("not valid text")), qPrintable(prompt));
    QCOMPARE(buttons, 2);
    QCOMPARE(ui.Text2->toPlainText(), before);
    // The caret stays in Text, where the next key goes once the window is active again.
    QCOMPARE(session.edit()->focusWidget(), static_cast<QWidget*>(ui.Text2));
    session.run({"ok"});
    QCOMPARE(firstRow(session.file), QStringLiteral("text 416C706861 text 48E96C6C6F"));
}

void TestEditForeignValues::pasteIntoBytesNoFieldHoldsAsksFirst_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("row"); // the first row after OK closes the window

    // The first row as written, with the Latin-1 byte E9 still in Text.
    const QString kept = "text 416C706861 text 48E96C6C6F";
    // The pasted "! " ends the value as 21 20, after EF BF BD has taken the place of E9.
    const QString stored = "text 416C706861 text 48EFBFBD6C6C6F2120";
    // clang-format off
    QTest::newRow("Ctrl+V, Cancel") << int(Qt::Key_V) << int(Qt::ControlModifier)
                                    << int(AnswerCancel) << kept;
    // The second key combination for pasting must not get past the question either.
    QTest::newRow("Shift+Insert, Cancel") << int(Qt::Key_Insert) << int(Qt::ShiftModifier)
                                          << int(AnswerCancel) << kept;
    QTest::newRow("Ctrl+V, OK") << int(Qt::Key_V) << int(Qt::ControlModifier)
                                << int(AnswerOk) << stored;
    // clang-format on
}

// A paste goes into the entry before the field shows it, so it must ask as typing does.
void TestEditForeignValues::pasteIntoBytesNoFieldHoldsAsksFirst()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, answer);
    QFETCH(QString, row);

    EditSession session;
    writeForeignFile(session.file, kUntyped, "'Alpha'", "CAST(X'48E96C6C6F' AS TEXT)");
    QVERIFY(session.start());
    session.run({"select 0"});
    Ui::FrmEdit& ui = *session.edit()->ui;
    const QString before = ui.Text2->toPlainText();
    // The trailing blank is deliberate: after OK it must be both in the field and in the file.
    QApplication::clipboard()->setText(QStringLiteral("! "));
    // A single answer is enough, because a paste is one change however many characters it brings.
    MessageRecorder rec({answer});

    ui.Text2->setFocus();
    ui.Text2->moveCursor(QTextCursor::End);
    QTest::keyClick(ui.Text2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(rec.asked.size(), 1);
    QVERIFY2(rec.asked.first().prompt.contains(QStringLiteral("not valid text")),
             qPrintable(rec.asked.first().prompt));
    QCOMPARE(ui.Text2->toPlainText(), answer == AnswerOk ? before + QStringLiteral("! ") : before);
    // Closing stores what was agreed to, or leaves the old bytes after Cancel, and asks nothing
    // more in either case.
    session.run({"ok"});
    QCOMPARE(rec.asked.size(), 1);
    QCOMPARE(firstRow(session.file), row);
}

void TestEditForeignValues::numericFieldsKeepOnlyWhatReadsBack_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<bool>("adding"); // a new entry, else the first one
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Part of the message expected when saving is refused. An empty string means the entry must be
    // stored without a box.
    QTest::addColumn<QString>("words"); // in the one box asked; stored when empty
    QTest::addColumn<QStringList>("rows");

    // Both rows as written. Every refused save must leave exactly these, with no third row from a
    // new entry.
    const QStringList untouched{"1 text 416C706861 text 612074657874",
                                "2 text 4F74686572 text 6F746865722074657874"};
    // Here the fields have no affinity, but the trigger turns a stored "quiet" into "QUIET", so
    // the value still reads back other than typed. It fires on UPDATE only, so the INSERT that
    // fills the file leaves "Alpha" alone.
    const QString shouting = kUntyped + "; CREATE TRIGGER Shout AFTER UPDATE ON Main BEGIN "
                                        "UPDATE Main SET Title = upper(NEW.Title) WHERE rowid = "
                                        "NEW.rowid; END";
    // clang-format off
    QTest::newRow("name 0042")
        << kNumeric << false << "0042" << "a text" << "\"0042\" would read back as \"42\""
        << untouched;
    // The name "Price" would read back unchanged, but the entry is refused as a whole because its
    // text would not.
    QTest::newRow("new entry, text 1.50")
        << kNumeric << true << "Price" << "1.50" << "\"1.50\" would read back as \"1.5\""
        << untouched;
    // NUMERIC affinity stores a real without a fraction as an integer, so 7.0 comes back as 7.
    QTest::newRow("new entry, name 7.0")
        << kNumeric << true << "7.0" << "seven" << "\"7.0\" would read back as \"7\""
        << untouched;
    QTest::newRow("a trigger that changes the name")
        << shouting << false << "quiet" << "a text" << "a rule stored in the file itself"
        << untouched;
    // The type may change as long as the text does not: "42" is stored as an integer, and its
    // digits read back as 34 32, the same as typed.
    QTest::newRow("name 42 reads back as typed")
        << kNumeric << false << "42" << "a text" << ""
        << QStringList{"1 integer 3432 text 612074657874", untouched.at(1)};
    // 2.5 becomes a real that prints as typed, so the new entry is added under the next key, 3.
    QTest::newRow("new entry, text 2.5 reads back as typed")
        << kNumeric << true << "Half" << "2.5" << ""
        << QStringList{untouched.at(0), untouched.at(1), "3 text 48616C66 real 322E35"};
    // clang-format on
}

void TestEditForeignValues::numericFieldsKeepOnlyWhatReadsBack()
{
    QFETCH(QString, schema);
    QFETCH(bool, adding);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(QStringList, rows);

    EditSession session;
    writeForeignFile(session.file, schema, "'Alpha'", "'a text'");
    QVERIFY(session.start());
    MessageRecorder rec;
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({adding ? "new" : "select 0"});
    // Both fields are typed over even where the text stays the same, so one path serves new and
    // existing entries.
    typeOver(ui.Text1, name);
    typeOver(ui.Text2, text);

    session.run({"save"});

    QCOMPARE(rec.asked.size(), words.isEmpty() ? 0 : 1);
    if (!words.isEmpty()) {
        const QString prompt = rec.asked.at(0).prompt;
        QVERIFY2(prompt.contains(words), qPrintable(prompt));
        QVERIFY2(prompt.contains(QStringLiteral("What you typed is kept in the fields")),
                 qPrintable(prompt));
    }
    // Holds for both outcomes: a refused save must not clear or reset what was typed.
    QCOMPARE(ui.Text1->text(), name);
    QCOMPARE(ui.Text2->toPlainText(), text);
    // Comparing all rows, not just the first, also catches a new entry that was added and not
    // taken back.
    QCOMPARE(fixture::readRowBytes(session.file), rows);
    if (words.isEmpty()) {
        // After an accepted save, closing with OK must not add the entry a second time or change
        // it.
        session.run({"ok"});
        QCOMPARE(fixture::readRowBytes(session.file), rows);
    }
}

QTEST_MAIN(TestEditForeignValues)
#include "tst_edit_foreign_values.moc"
