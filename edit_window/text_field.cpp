#include "text_field.h"

#include "clipboard.h"
#include "field_text.h"

#include <QMimeData>

TextField::TextField(QWidget* parent) : QPlainTextEdit(parent)
{
    // Told before the change is: the step it makes is the one to keep.
    connect(document(), &QTextDocument::undoCommandAdded, this, &TextField::forgetRedoSteps);
}

void TextField::showStored(const QString& stored, const QString& asRead)
{
    m_lineBreak = field_text::lineBreakOf(asRead);
    m_storedAtStep.clear();
    setPlainText(stored);
}

std::optional<QString> TextField::storedAtThisStep() const
{
    const size_t step = size_t(document()->availableUndoSteps());
    return step < m_storedAtStep.size() ? m_storedAtStep[step] : std::nullopt;
}

void TextField::rememberStored(const QString& stored)
{
    const size_t step = size_t(document()->availableUndoSteps());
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
