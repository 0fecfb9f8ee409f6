// An entry whose text is one line of ten million characters keeps every character through
// every road: selecting, typing, Backspace, Delete and Return where the field shows the line
// in two pieces, the caret moved over that place, paste, copy, undo and Save Changes. Each
// step acts on the field as the user does and on a model of the stored text beside it.

#include "edit_session.h"
#include "field_text.h"
#include "frm_edit.h"
#include "frm_main.h"
#include "ui_frm_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QtTest>

using namespace edit_test;

namespace {

// Letters, an accented one, a no-break space, a letter beyond the BMP, a combining mark: no
// place to break a line anywhere. CR LF at the end.
const QString& longLine()
{
    static const QString line = [] {
        const QString unit = QString::fromUtf16(u"ab\u00e9\u00a0\U0001D400ce\u0301");
        QString text;
        text.reserve(10'000'010);
        while (text.size() < 10'000'000) {
            text.append(unit);
        }
        return text + QStringLiteral("\r\n");
    }();
    return line;
}

const QString kShort = QStringLiteral("short\r\ntext");

// Where two strings part, for a message that shows it in a text of megabytes.
QString firstDifference(const QString& got, const QString& expected)
{
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got.at(at) == expected.at(at)) {
        ++at;
    }
    return QStringLiteral("sizes %1 and %2, first difference at %3: %4 / %5")
        .arg(got.size())
        .arg(expected.size())
        .arg(at)
        .arg(hexOf(got.mid(std::max<qsizetype>(0, at - 4), 12)),
             hexOf(expected.mid(std::max<qsizetype>(0, at - 4), 12)));
}

// The stored text of the entry on screen and the caret in it, as the steps should leave them.
struct Model {
    QString text;
    qsizetype caret = 0;
    QStringList undo;

    void edit(qsizetype from, qsizetype removed, const QString& added)
    {
        undo.append(text);
        text = text.left(from) + added + text.mid(from + removed);
        caret = from + added.size();
    }
    // Where a place in the field's text is in the stored text: CR LF is one break there.
    qsizetype storedOffset(qsizetype shown) const
    {
        qsizetype at = 0;
        for (; shown > 0; --shown) {
            at += text.mid(at, 2) == QLatin1String("\r\n") ? 2 : 1;
        }
        return at;
    }
    qsizetype previousCodePoint() const
    {
        return caret >= 2 && text.at(caret - 1).isLowSurrogate() ? 2 : 1;
    }
    qsizetype nextGrapheme() const
    {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme,
                                       QStringView(text).mid(caret, 16));
        return characters.toNextBoundary();
    }
};

} // namespace

class TestEditLongLine : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void everyRoadKeepsTheLine_data();
    void everyRoadKeepsTheLine();
    void copyAcrossPiecesGivesTheStoredCharacters();
};

void TestEditLongLine::cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

void TestEditLongLine::everyRoadKeepsTheLine_data()
{
    // Steps: "select N"; "edge", the caret where the second piece of the line begins; a key
    // sequence ("Backspace", "Ctrl+V"); "type:text"; "clip long" or "clip:text", the
    // clipboard; "save".
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("selected, then the other entry") << QStringList{"select 0", "select 1"};
    QTest::newRow("typed at the end, saved")
        << QStringList{"select 0", "Ctrl+End", "type:Z", "save"};
    QTest::newRow("typed, undone, the other entry")
        << QStringList{"select 0", "Ctrl+End", "type:Z", "Ctrl+Z", "select 1"};
    QTest::newRow("Backspace where a piece begins")
        << QStringList{"select 0", "edge", "Backspace", "save"};
    QTest::newRow("Delete where a piece ends")
        << QStringList{"select 0", "edge", "Left", "Right", "Delete", "save"};
    QTest::newRow("Return between pieces, typed")
        << QStringList{"select 0", "edge", "Return", "type:Z", "save"};
    QTest::newRow("caret back over the place between pieces, typed")
        << QStringList{"select 0", "edge", "Left", "type:Z", "save"};
    QTest::newRow("line breaks pasted between pieces, typed")
        << QStringList{"select 0", "edge", "clip:x\r\ny\u00a0", "Ctrl+V", "type:Z", "save"};
    QTest::newRow("the line pasted into a short entry, saved")
        << QStringList{"select 1", "Ctrl+End", "clip long", "Ctrl+V", "save"};
    QTest::newRow("the line pasted, undone, the other entry")
        << QStringList{"select 1", "Ctrl+End", "clip long", "Ctrl+V", "Ctrl+Z", "select 0"};
    QTest::newRow("the line pasted, Return in it, saved")
        << QStringList{"select 1", "Ctrl+End", "clip long", "Ctrl+V", "edge", "Return", "save"};
}

void TestEditLongLine::everyRoadKeepsTheLine()
{
    QFETCH(QStringList, steps);

    EditSession session;
    QVERIFY(session.open({{"Long", longLine()}, {"Short", kShort}}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    QStringList expected{longLine(), kShort};
    int row = -1;
    Model model;
    auto leaveEntry = [&] {
        if (row >= 0) {
            expected[row] = model.text;
        }
    };
    for (const QString& step : steps) {
        if (step.startsWith("select ")) {
            leaveEntry();
            row = step.section(' ', 1).toInt();
            session.run({step});
            model = {expected[row], 0, {}};
            QVERIFY(field_text::shows(expected[row], ui.Text2->shownText()));
            ui.Text2->setFocus();
        } else if (step == "edge") {
            // The first block of the line ends where the field has put the line in pieces.
            const QTextBlock second = ui.Text2->document()->findBlock(int(model.caret)).next();
            QVERIFY(second.isValid());
            QTextCursor cursor = ui.Text2->textCursor();
            cursor.setPosition(second.position());
            ui.Text2->setTextCursor(cursor);
            model.caret = model.storedOffset(ui.Text2->shownPosition(second.position()));
            QVERIFY(model.caret > 0 && model.caret < model.text.size() - 2);
        } else if (step == "save") {
            QTest::mouseClick(ui.CmdSave, Qt::LeftButton);
        } else if (step.startsWith("clip")) {
            QGuiApplication::clipboard()->setText(step == "clip long" ? longLine() : step.mid(5));
        } else if (step.startsWith("type:")) {
            QTest::keyClicks(ui.Text2, step.mid(5));
            model.edit(model.caret, 0, step.mid(5));
        } else {
            QTest::keySequence(ui.Text2, QKeySequence(step));
            if (step == "Ctrl+End") {
                model.caret = model.text.size();
            } else if (step == "Left") {
                model.caret -= model.previousCodePoint();
            } else if (step == "Right") {
                model.caret += model.nextGrapheme();
            } else if (step == "Backspace") {
                const qsizetype back = model.previousCodePoint();
                model.edit(model.caret - back, back, {});
            } else if (step == "Delete") {
                model.edit(model.caret, model.nextGrapheme(), {});
            } else if (step == "Return") {
                model.edit(model.caret, 0, QStringLiteral("\r\n"));
            } else if (step == "Ctrl+V") {
                model.edit(model.caret, 0, QGuiApplication::clipboard()->text());
            } else if (step == "Ctrl+Z") {
                model.text = model.undo.takeLast();
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }
    leaveEntry();
    session.run({"ok"});
    QTRY_VERIFY(!session.edit() || !session.edit()->isVisible());
    const std::vector<fixture::Entry> stored = fixture::readEntries(session.file);
    QCOMPARE(stored.size(), size_t(2));
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(stored[size_t(i)].second == expected[i],
                 qPrintable(firstDifference(stored[size_t(i)].second, expected[i])));
    }
}

void TestEditLongLine::copyAcrossPiecesGivesTheStoredCharacters()
{
    EditSession session;
    QVERIFY(session.open({{"Long", longLine()}, {"Short", kShort}}));
    Ui::FrmEdit& ui = *session.edit()->ui;
    session.run({"select 0"});
    ui.Text2->setFocus();
    const int edge = ui.Text2->document()->firstBlock().next().position();
    QTextCursor cursor = ui.Text2->textCursor();
    cursor.setPosition(edge);
    ui.Text2->setTextCursor(cursor);
    // Two characters either side of the place between pieces, by the keys.
    for (const char* key :
         {"Left", "Left", "Shift+Right", "Shift+Right", "Shift+Right", "Shift+Right"}) {
        QTest::keySequence(ui.Text2, QKeySequence(QString::fromLatin1(key)));
    }
    QTest::keySequence(ui.Text2, QKeySequence::Copy);
    const int from = ui.Text2->shownPosition(ui.Text2->textCursor().selectionStart());
    const int to = ui.Text2->shownPosition(ui.Text2->textCursor().selectionEnd());
    QVERIFY(from < edge - 1 && to > edge - 1);
    QCOMPARE(hexOf(QGuiApplication::clipboard()->text()), hexOf(longLine().mid(from, to - from)));
}

QTEST_MAIN(TestEditLongLine)
#include "tst_edit_long_line.moc"
