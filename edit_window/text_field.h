#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <vector>

// The Text field. It shows an entry's text, but cannot keep its kinds of line break apart (see
// field_text.h), so the characters as stored travel beside it: every way text leaves the
// field (Copy and Cut by any key or menu, the selection that a middle-click pastes elsewhere,
// a drag) takes the stored characters of its selection, and every way text enters it (Paste
// by any key or menu, a middle-click, a drop, a drag within it) hands the characters over as
// they came. Its undo history keeps the stored text of each step, for undo and redo to give
// it back.
//
// A line of many thousand characters is shown in pieces, each a block of the field's document
// that starts a new line on the screen: Qt lays out a block whole, at every change of it, and
// the time that takes grows with the square of a run without a place to break, so a line of a
// megabyte would hold the window for a minute. The breaks between pieces stand for no
// character: the field's text without them is what it shows of the entry (shownText), and
// positions in the field are counted in that text (shownPosition).
class TextField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);

    // The stored characters of the selection, for the clipboard or a drag.
    std::function<QString()> storedSelection;
    // Puts characters that came from the clipboard or a drop in place of the selection.
    std::function<void(const QString&)> insertStored;

    // Shows `stored` afresh: the undo history begins again, and the line breaks typed from now
    // on are those of `asRead`, the entry as it was read.
    void showStored(const QString& stored, const QString& asRead);
    const QString& lineBreak() const { return m_lineBreak; }

    // The field's raw text (blocks joined by U+2029) without the breaks between pieces of a
    // line, and a position of the field in that text.
    QString shownText() const;
    int shownPosition(int position) const;
    // Puts `text` in place of the selection as typed text, a long line in pieces.
    void insertText(const QString& text);

    // The stored text the field showed at the present step of its undo history, if known.
    std::optional<QString> storedAtThisStep() const;
    void rememberStored(const QString& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // A new edit leaves the steps that redo could have brought back.
    void forgetRedoSteps();
    // Backspace, Delete and Return where a piece of a line meets the next: false when the key
    // is the field's own to handle.
    bool pieceEdgeKey(QKeyEvent* event);

    // Whether the field has held pieces of a line since it last showed an entry; until then,
    // its text and positions are Qt's own.
    bool m_inPieces = false;

    QString m_lineBreak = QStringLiteral("\n");
    // Index: the number of undo steps behind the field's text.
    std::vector<std::optional<QString>> m_storedAtStep;
};
