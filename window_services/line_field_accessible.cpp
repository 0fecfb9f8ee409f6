/*
 * Answers a screen reader's requests about a QLineEdit in place of Qt's stock accessible object.
 * Once the factory is installed, Qt calls it when it needs an accessible object for a widget, and
 * the object returned gives out its text and editing interfaces through interface_cast. It holds
 * no text, caret or selection of its own: each call reads or changes the live field, and offsets
 * count characters of the displayed text. Qt keeps an accessible object once made, so the factory
 * must be in place before a field is first asked about.
 */
#include "line_field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

namespace window_services {

namespace {

// A one-line field as a screen reader sees it. Every text it tells is the text shown (the
// characters of a password field are never told), and the field has no attributes of its own.
class LineFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit LineFieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return field()->displayText();
        }
        QString told = QAccessibleWidget::text(t);
        // A field with no name of its own goes by its placeholder.
        if (t == QAccessible::Name && told.isEmpty()) {
            told = field()->placeholderText();
        }
        return told;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        // QLineEdit::setText changes even a read-only field, so the refusal has to be made here.
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
        } else if (!field()->isReadOnly()) {
            field()->setText(text);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State told = QAccessibleWidget::state();
        told.editable = !field()->isReadOnly();
        told.readOnly = field()->isReadOnly();
        // Any echo mode but Normal counts, NoEcho included.
        told.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        told.selectableText = true;
        return told;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The caller casts the void pointer straight back to the interface, so each static_cast
        // must pick out the matching base; a plain this would point at the wrong part of the
        // object.
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // The whole text is one run, end exclusive, as AT-SPI counts.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // With "Alpha" (count 5), offsets 0 to 5 all give the run 0 to 5, the place after the last
        // character included; offset 6 gives the empty run 6 to 6.
        const int count = characterCount();
        *startOffset = offset < 0 || offset > count ? offset : 0;
        *endOffset = offset < 0 || offset > count ? offset : count;
        return QString();
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override
    {
        // The field has a single selection, so adding one replaces what was selected.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            field()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            // Qt takes a start and a length: offsets 2 to 5 become start 2, length 3.
            field()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = field()->displayText();
        if (startOffset < 0 || endOffset < startOffset || startOffset > shown.size()) {
            return QString();
        }
        // An end past the text is cut off by mid: 3 to 9 of "Alpha" gives "ha".
        return shown.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(field()->displayText().size()); }

    QRect characterRect(int offset) const override
    {
        // From the caret's place, which Qt gives, by the width of the characters between.
        const QString shown = field()->displayText();
        if (offset < 0 || offset >= shown.size()) {
            return QRect();
        }
        const QFontMetrics metrics = field()->fontMetrics();
        const int caret = field()->cursorPosition();
        const QRect caretRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = caretRect.center().x();
        // The caret's place already includes the field's scrolling. With the caret at 3 in
        // "Alpha", character 1 lies at the caret's x plus the width of "A" less that of "Alp", so
        // to its left.
        const int x = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(caret));
        const QRect local(x, caretRect.top(), metrics.horizontalAdvance(shown.at(offset)),
                          caretRect.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls to keep its caret in view, so this moves the caret, which ends at
        // startIndex.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Inserting and deleting both come through here, so this one check covers them;
        // QLineEdit::insert itself does not heed read-only.
        if (field()->isReadOnly()) {
            return;
        }
        // As typing would: the field's own limits and its undo apply.
        field()->setSelection(startOffset, endOffset - startOffset);
        // Takes the place of the selection: an empty text deletes the range, and an empty range
        // inserts at the caret.
        field()->insert(text);
    }

private:
    // The cast rests on lineFieldFactory, which makes this object for a QLineEdit only.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* lineFieldFactory(const QString& className, QObject* object)
{
    // Qt tries the object's own class name, then those of its base classes, so subclasses of
    // QLineEdit are served too. A null result leaves the object to other factories.
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType()) {
        return new LineFieldAccessible(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

} // namespace

void DescribeLineFieldsWhole()
{
    // The initialiser of a static local runs on the first call only, which keeps the installation
    // to one.
    static const bool installed = [] {
        QAccessible::installFactory(lineFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace window_services
