#include "recordset.h"

#include <QCoreApplication>
#include <algorithm>

namespace store {

Recordset::Recordset(Database& db, const QString& table, const QString& file, names::Titles* titles)
    : m_table(db, table, file), m_writer(m_table, m_error), m_titles(m_table, m_error)
{
    if (!m_table.prepare()) {
        m_openError = m_table.error(StoreError::Kind::Open);
        m_error = m_openError;
        return;
    }
    if (!loadKeys(titles)) {
        m_openError = {StoreError::Kind::Open, file, m_error.cause, m_error.temporary};
        m_error = m_openError;
    }
}

Recordset::Recordset(Database& db, const StoreError& error)
    : m_openError(error), m_error(error), m_table(db, QString(), error.file),
      m_writer(m_table, m_error), m_titles(m_table, m_error)
{
}

Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Recordset::unavailable(Database& db, const StoreError& error)
{
    return std::unique_ptr<Recordset>(new Recordset(db, error));
}

bool Recordset::begin()
{
    if (m_openError.isError()) {
        m_error = m_openError;
        return false;
    }
    m_error = {};
    // A reopening that failed left no statements: every call tries it again until it works.
    if (!m_table.isPrepared()) {
        return m_writer.reopen();
    }
    return true;
}

bool Recordset::loadKeys(names::Titles* titles)
{
    // Read again, the table is most likely about as long as before.
    RowKeys keys;
    m_table.noteKeysRead();
    if (!m_titles.readKeys(keys, titles, m_cursor.keys().size())) {
        return false;
    }
    m_cursor.setKeys(std::move(keys));
    m_entry.forget();
    return true;
}

bool Recordset::store()
{
    if (!m_entry.hasPendingChange()) {
        // Nothing was typed into a new entry: there is nothing to keep.
        m_cursor.dropAdding();
        return true;
    }
    const bool adding = m_cursor.isAdding();
    std::unique_ptr<StoredRow> stored;
    qint64 added = -1;
    if (!m_writer.store(m_entry, adding, adding ? -1 : m_cursor.currentKey(), stored, added)) {
        return false;
    }
    if (adding) {
        m_cursor.added(added);
    }
    m_entry.stored(std::move(stored), adding, m_cursor.currentKey());
    return true;
}

bool Recordset::moveTo(int position)
{
    if (!begin() || !store()) {
        return false;
    }
    m_cursor.moveTo(position);
    m_entry.forget();
    return true;
}

bool Recordset::MoveFirst() { return moveTo(0); }

bool Recordset::MoveLast() { return moveTo(std::max(0, m_cursor.count() - 1)); }

bool Recordset::MoveNext()
{
    // Storing a new entry makes it current, so the step is counted from where it landed.
    if (!begin() || !store()) {
        return false;
    }
    return moveTo(m_cursor.position() + 1);
}

bool Recordset::SetAbsolutePosition(int position)
{
    if (!begin()) {
        return false;
    }
    if (position < 0 || position >= m_cursor.count()) {
        m_error = {StoreError::Kind::Read, m_table.file(),
                   QCoreApplication::translate("StoreError", "There is no entry at position %1.")
                       .arg(position)};
        return false;
    }
    return moveTo(position);
}

bool Recordset::Eof() const { return m_cursor.eof(); }

int Recordset::AbsolutePosition() const { return m_cursor.absolutePosition(); }

bool Recordset::currentRead() const { return m_entry.read() != nullptr; }

bool Recordset::hasCurrent() const { return m_cursor.hasCurrent(); }

qint64 Recordset::Bookmark() const { return m_cursor.bookmark(); }

bool Recordset::SetBookmark(qint64 key)
{
    const int position = m_cursor.find(key);
    if (position < 0) {
        m_error = {StoreError::Kind::Read, m_table.file(),
                   QCoreApplication::translate("StoreError", "The entry is not there.")};
        return false;
    }
    if (!SetAbsolutePosition(position)) {
        return false;
    }
    m_entry.backTo(key);
    return true;
}

bool Recordset::AddNew()
{
    if (!begin() || !store()) {
        return false;
    }
    m_entry.forget();
    m_entry.forgetLastStored();
    m_cursor.beginAdding();
    return true;
}

bool Recordset::Delete()
{
    if (!begin()) {
        return false;
    }
    const int pos = AbsolutePosition();
    if (m_cursor.isAdding() || m_entry.changed() || (m_entry.removed() && pos >= 0)) {
        // Nothing of this record set's own is in the file to remove: least of all the entry
        // that took the place of the one the user chose. A row gone already loses its key.
        if (m_entry.removed() && !m_cursor.isAdding()) {
            m_cursor.removeAt(pos);
        }
        CancelUpdate();
        m_cursor.leave();
        m_entry.forget();
        return true;
    }
    if (pos < 0) {
        return true;
    }
    if (!m_writer.remove(m_cursor.currentKey(), m_entry)) {
        return false;
    }
    m_entry.dropPending();
    m_cursor.removeAt(pos);
    m_entry.forget();
    m_entry.forgetLastStored();
    return true;
}

void Recordset::CancelUpdate()
{
    m_entry.dropPending();
    m_cursor.dropAdding();
}

StoreError Recordset::WriteProblem()
{
    if (!begin()) {
        return m_error;
    }
    return m_writer.writeProblem();
}

bool Recordset::Refresh(names::Titles* titles)
{
    if (!begin() || !store()) {
        return false;
    }
    return loadKeys(titles);
}

bool Recordset::ReadTitles(QStringList& titles)
{
    names::Titles utf8;
    if (!ReadTitles(utf8)) {
        return false;
    }
    titles = utf8.toStringList();
    return true;
}

bool Recordset::ReadTitles(names::Titles& titles)
{
    if (!begin() || !store()) {
        return false;
    }
    if (m_writer.takeReopened()) {
        // The file opened again may be another one now: its own keys, read with the names.
        if (!loadKeys(&titles)) {
            return false;
        }
    } else if (!m_titles.readTitles(m_cursor.keys(), titles)) {
        return false;
    }
    m_cursor.moveToEndOfWalk();
    m_entry.forget();
    return true;
}

bool Recordset::Update() { return begin() && store(); }

QString Recordset::value(Column column)
{
    if (!begin()) {
        return {};
    }
    if (const auto& text = m_entry.pending(column)) {
        return *text;
    }
    if (AbsolutePosition() < 0) {
        return {};
    }
    if (!m_entry.shown(column)) {
        // Whatever the window shows from here on is what it reads now.
        m_entry.forgetLastStored();
        std::unique_ptr<StoredRow> row;
        QString title;
        QString text;
        if (!m_table.readRow(m_cursor.currentKey(), row, &title, &text)) {
            m_error = m_table.error(StoreError::Kind::Read);
            return {};
        }
        m_entry.tookRead(std::move(row), title, text);
    }
    return *m_entry.shown(column);
}

bool Recordset::setValue(Column column, const QString& text)
{
    if (!hasCurrent()) {
        return false;
    }
    // An entry that could not be read takes no change: nothing would show what it overwrites.
    const QString current = value(column);
    if (m_error.isError()) {
        return false;
    }
    if (!m_cursor.isAdding() && m_entry.shown(column) == text) {
        // Back to what the entry holds, by undo or by typing: nothing of this field to store.
        m_entry.pending(column).reset();
    } else if (current != text) {
        if (const QString loss = storeLoss(column); !loss.isEmpty()) {
            m_error = {StoreError::Kind::Refused, m_table.file(), loss};
            return false;
        }
        m_entry.pending(column) = text;
    }
    return true;
}

bool Recordset::textIfTitle(int position, const QString& title, QString& text)
{
    if (!SetAbsolutePosition(position)) {
        return false;
    }
    // Both fields come from one read of the row, so the text is the one under that name.
    const QString now = value(Column::Title);
    if (m_error.isError()) {
        return false;
    }
    if (m_entry.removed() || now != title) {
        m_error = {StoreError::Kind::OutOfDate, m_table.file(),
                   m_entry.removed()
                       ? QCoreApplication::translate(
                             "StoreError", "The entry \"%1\" has been removed by another window or "
                                           "program since the list was read.")
                             .arg(title)
                       : QCoreApplication::translate(
                             "StoreError",
                             "The line \"%1\" no longer names the entry in its place: "
                             "another window or program has changed the file since "
                             "the list was read.")
                             .arg(title)};
        return false;
    }
    // The same name in the same place proves nothing once another program has written: a
    // VACUUM, or a key given to another entry, can have put the line's twin, or an entry of
    // the same name, under it. Asked after the read, so that a commit just before it counts.
    bool changed = true;
    if (!m_table.changedSinceKeysRead(changed)) {
        m_error = m_table.error(StoreError::Kind::Read);
        return false;
    }
    if (changed) {
        m_error = {StoreError::Kind::OutOfDate, m_table.file(),
                   QCoreApplication::translate(
                       "StoreError", "Another window or program has changed the file since the "
                                     "list was read, so the line \"%1\" may no longer name the "
                                     "entry it named then.")
                       .arg(title)};
        return false;
    }
    text = value(Column::Text);
    return !m_error.isError();
}

QString Recordset::storeLoss(Column column)
{
    if (AbsolutePosition() < 0 || m_entry.lossAccepted(column)) {
        return {};
    }
    value(column);
    if (m_error.isError()) {
        return {};
    }
    return m_entry.loss(column);
}

void Recordset::acceptStoreLoss(Column column) { m_entry.acceptLoss(column); }

} // namespace store
