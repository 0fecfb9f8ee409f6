#include "text_field.h"

#include "clipboard.h"
#include "field_text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <vector>

namespace {

// The most characters of a line one block takes. Laying out a block this long takes a few
// milliseconds, whatever its characters.
constexpr qsizetype kPieceLength = 4096;
// On a block whose break before it is one between pieces of a line.
constexpr int kContinuesLine = QTextFormat::UserProperty;

// The characters that Qt's text cursor turns into a break between blocks (CR LF is one).
bool isBlockBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
           c == QChar(0xFDD1);
}

bool continuesLine(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(kContinuesLine);
}

// Where the piece of `line` that begins at `from` ends: where a line may break in its second
// half, so that the piece ends as a wrapped line would; else between two characters as a
// reader sees them, never inside a surrogate pair or before a combining mark.
qsizetype pieceEnd(QStringView line, qsizetype from)
{
    if (line.size() - from <= kPieceLength) {
        return line.size();
    }
    // One character more, so that the place after the last one is judged with what follows.
    const QStringView window = line.mid(from, kPieceLength + 1);
    const std::pair<QTextBoundaryFinder::BoundaryType, qsizetype> ways[] = {
        {QTextBoundaryFinder::Line, kPieceLength / 2}, {QTextBoundaryFinder::Grapheme, 1}};
    for (const auto& [type, least] : ways) {
        QTextBoundaryFinder finder(type, window);
        finder.setPosition(kPieceLength);
        const qsizetype at = finder.isAtBoundary() ? kPieceLength : finder.toPreviousBoundary();
        if (at >= least) {
            return from + at;
        }
    }
    return from + kPieceLength - (window.at(kPieceLength - 1).isHighSurrogate() ? 1 : 0);
}

// `text` with a block break between the pieces of each long line, and for each block break
// of the result in turn, whether it is one between pieces.
struct Pieces {
    QString text;
    std::vector<bool> continues;
};

Pieces inPieces(const QString& text)
{
    Pieces out;
    out.text.reserve(text.size() + text.size() / kPieceLength + 1);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBlockBreak(text.at(i))) {
            continue;
        }
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        for (qsizetype from = 0;;) {
            const qsizetype end = pieceEnd(line, from);
            out.text.append(line.mid(from, end - from));
            if (end == line.size()) {
                break;
            }
            out.text.append(QChar::ParagraphSeparator);
            out.continues.push_back(true);
            from = end;
        }
        if (i == text.size()) {
            break;
        }
        const qsizetype breakEnd =
            text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? i + 2 : i + 1;
        out.text.append(QStringView(text).mid(i, breakEnd - i));
        out.continues.push_back(false);
        lineStart = breakEnd;
        i = breakEnd - 1;
    }
    return out;
}

bool hasLongLine(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = isBlockBreak(c) ? 0 : run + 1;
        if (run > kPieceLength) {
            return true;
        }
    }
    return false;
}

// Gives the blocks after the one at `from` the kinds of break that `continues` lists.
void markPieces(QTextCursor& cursor, int from, const std::vector<bool>& continues)
{
    QTextBlock block = cursor.document()->findBlock(from);
    for (const bool piece : continues) {
        block = block.next();
        if (!block.isValid()) {
            return;
        }
        if (continuesLine(block) != piece) {
            QTextBlockFormat format = block.blockFormat();
            if (piece) {
                format.setProperty(kContinuesLine, true);
            } else {
                format.clearProperty(kContinuesLine);
            }
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
    }
}

} // namespace

TextField::TextField(QWidget* parent) : QPlainTextEdit(parent)
{
    // Told before the change is: the step it makes is the one to keep.
    connect(document(), &QTextDocument::undoCommandAdded, this, &TextField::forgetRedoSteps);
}

void TextField::showStored(const QString& stored, const QString& asRead)
{
    m_lineBreak = field_text::lineBreakOf(asRead);
    m_storedAtStep.clear();
    m_inPieces = hasLongLine(stored);
    if (!m_inPieces) {
        setPlainText(stored);
        return;
    }
    const Pieces pieces = inPieces(stored);
    {
        // The text is not shown until its pieces are told apart from its lines.
        const QSignalBlocker quiet(this);
        setPlainText(pieces.text);
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        markPieces(cursor, 0, pieces.continues);
        cursor.endEditBlock();
        document()->setUndoRedoEnabled(true);
    }
    emit textChanged();
}

void TextField::insertText(const QString& text)
{
    if (!m_inPieces && !hasLongLine(text)) {
        insertPlainText(text);
        return;
    }
    m_inPieces = true;
    // The blocks a break makes take the format of the one it breaks, so each is told its kind.
    const Pieces pieces = inPieces(text);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int from = cursor.position();
    cursor.insertText(pieces.text);
    const int end = cursor.position();
    markPieces(cursor, from, pieces.continues);
    cursor.setPosition(end);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QString TextField::shownText() const
{
    if (!m_inPieces) {
        return document()->toRawText();
    }
    QString shown;
    shown.reserve(document()->characterCount());
    for (QTextBlock block = document()->begin(); block.isValid();) {
        shown.append(block.text());
        block = block.next();
        if (block.isValid() && !continuesLine(block)) {
            shown.append(QChar::ParagraphSeparator);
        }
    }
    return shown;
}

int TextField::shownPosition(int position) const
{
    if (!m_inPieces) {
        return position;
    }
    int breaks = 0;
    for (QTextBlock block = document()->begin().next();
         block.isValid() && block.position() <= position; block = block.next()) {
        breaks += continuesLine(block) ? 1 : 0;
    }
    return position - breaks;
}

bool TextField::pieceEdgeKey(QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        // The new block begins a line of its own, where Qt would give it the format of the
        // block it breaks, a piece's too.
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        QTextBlockFormat format = cursor.blockFormat();
        format.clearProperty(kContinuesLine);
        cursor.insertBlock(format);
        cursor.endEditBlock();
    } else if (cursor.hasSelection()) {
        return false;
    } else if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier &&
               cursor.atBlockStart() && continuesLine(block)) {
        // The break between pieces stands for no character: the one before it goes.
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
        cursor.movePosition(QTextCursor::NextCharacter);
    } else if (event->matches(QKeySequence::Delete) && cursor.atBlockEnd() &&
               continuesLine(block.next())) {
        cursor.movePosition(QTextCursor::NextCharacter);
        cursor.deleteChar();
    } else {
        return false;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (m_inPieces && !isReadOnly() && pieceEdgeKey(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    if (!m_inPieces) {
        return;
    }
    // The end of a piece and the beginning of the next are one place in the line: the caret
    // stops at the beginning only, as it does where a line wraps.
    QTextCursor cursor = textCursor();
    const bool forward = event->matches(QKeySequence::MoveToNextChar) ||
                         event->matches(QKeySequence::SelectNextChar);
    const bool back = event->matches(QKeySequence::MoveToPreviousChar) ||
                      event->matches(QKeySequence::SelectPreviousChar);
    if ((forward || back) && cursor.atBlockEnd() && continuesLine(cursor.block().next())) {
        const bool select = event->matches(QKeySequence::SelectNextChar) ||
                            event->matches(QKeySequence::SelectPreviousChar);
        cursor.movePosition(forward ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
                            select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(cursor);
    }
}

std::optional<QString> TextField::storedAtThisStep() const
{
    const size_t step = size_t(document()->availableUndoSteps());
    return step < m_storedAtStep.size() ? m_storedAtStep[step] : std::nullopt;
}

void TextField::rememberStored(const QString& stored)
{
    const size_t step = size_t(document()->availableUndoSteps());
    // Steps not recorded stay nullopt: from size 1, step 3 leaves slots 1 and 2 unknown.
    if (step >= m_storedAtStep.size()) {
        m_storedAtStep.resize(step + 1);
    }
    m_storedAtStep[step] = stored;
}

void TextField::forgetRedoSteps()
{
    const size_t step = size_t(document()->availableUndoSteps());
    if (step < m_storedAtStep.size()) {
        m_storedAtStep.resize(step);
    }
}

QMimeData* TextField::createMimeDataFromSelection() const
{
    if (!storedSelection) {
        return QPlainTextEdit::createMimeDataFromSelection();
    }
    // Plain text only: the field's own forms would carry its conversions of the characters.
    auto* data = new QMimeData;
    data->setText(storedSelection());
    return data;
}

bool TextField::canInsertFromMimeData(const QMimeData* source) const
{
    return window_services::hasMimeText(source);
}

void TextField::insertFromMimeData(const QMimeData* source)
{
    if (!insertStored) {
        QPlainTextEdit::insertFromMimeData(source);
    } else if (window_services::hasMimeText(source)) {
        insertStored(window_services::mimeText(source));
    }
}
