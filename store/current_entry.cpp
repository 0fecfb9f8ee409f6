#include "current_entry.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace store {

QString fieldWord(Column column)
{
    //: The field of an entry named in "The %1 of this entry ..." and "would not keep the %1"
    return column == Column::Title ? QCoreApplication::translate("StoreError", "name")
                                   //: The field of an entry named in "The %1 of this entry ..."
                                   : QCoreApplication::translate("StoreError", "text");
}

struct CurrentEntry::LastStored {
    qint64 key;
    StoredRow row;
    QString title;
    QString text;
};

CurrentEntry::CurrentEntry() = default;
CurrentEntry::~CurrentEntry() = default;

std::optional<QString>& CurrentEntry::pending(Column column)
{
    return column == Column::Title ? m_pendingTitle : m_pendingText;
}

const std::optional<QString>& CurrentEntry::pending(Column column) const
{
    return column == Column::Title ? m_pendingTitle : m_pendingText;
}

void CurrentEntry::dropPending()
{
    m_pendingTitle.reset();
    m_pendingText.reset();
}

std::optional<QString>& CurrentEntry::shown(Column column)
{
    return column == Column::Title ? m_shownTitle : m_shownText;
}

void CurrentEntry::tookRead(std::unique_ptr<StoredRow> row, const QString& title,
                            const QString& text)
{
    m_read = std::move(row);
    if (!m_read) {
        m_removed = true;
    }
    m_shownTitle = title;
    m_shownText = text;
}

void CurrentEntry::forget()
{
    m_shownTitle.reset();
    m_shownText.reset();
    m_read.reset();
    m_removed = false;
    m_changed = false;
    m_lossAccepted = {};
}

StoreError CurrentEntry::check(const StoredRow* now, const QString& file)
{
    if (!now) {
        // The row is gone: writing anywhere else would put the text into an entry the user
        // never chose.
        m_removed = true;
        return {StoreError::Kind::Removed, file,
                QCoreApplication::translate(
                    "StoreError", "This entry has been removed by another window or program "
                                  "since it was opened.")};
    }
    if (!m_read || *now != *m_read) {
        // Another copy's edit, or another entry under the same key: a file without
        // AUTOINCREMENT gives a removed last entry's key to the next one, and a VACUUM
        // renumbers every row of a table without a key of its own.
        m_changed = true;
        return {StoreError::Kind::Changed, file,
                QCoreApplication::translate(
                    "StoreError", "This entry has been changed or replaced by another window or "
                                  "program since this window read it; storing your changes "
                                  "would have overwritten what is there now.")};
    }
    return {};
}

void CurrentEntry::stored(std::unique_ptr<StoredRow> row, bool wasNew, qint64 key)
{
    // What the file holds now is what the next store or removal of this entry checks
    // against; the fields go on showing what was typed.
    m_read = std::move(row);
    if (wasNew) {
        m_shownTitle = m_shownTitle.value_or(QString());
        m_shownText = m_shownText.value_or(QString());
    }
    for (Column column : {Column::Title, Column::Text}) {
        if (pending(column)) {
            shown(column) = *pending(column);
        }
    }
    dropPending();
    m_lastStored.reset();
    if (m_read && m_shownTitle && m_shownText) {
        m_lastStored =
            std::make_unique<LastStored>(LastStored{key, *m_read, *m_shownTitle, *m_shownText});
    }
}

void CurrentEntry::backTo(qint64 key)
{
    // Back on the entry just stored, whose fields still show what was stored: that, and not
    // whatever the file holds by now, is what a later store or removal must find there.
    if (m_lastStored && m_lastStored->key == key) {
        m_read = std::make_unique<StoredRow>(m_lastStored->row);
        m_shownTitle = m_lastStored->title;
        m_shownText = m_lastStored->text;
    }
}

void CurrentEntry::forgetLastStored() { m_lastStored.reset(); }

QString CurrentEntry::loss(Column column) const
{
    const std::optional<QString>& shownText = column == Column::Title ? m_shownTitle : m_shownText;
    if (!m_read || !shownText) {
        return {};
    }
    const FieldValue& stored = column == Column::Title ? m_read->first : m_read->second;
    if (stored.type != SQLITE_TEXT && stored.type != SQLITE_BLOB) {
        return {};
    }
    const QByteArray shownBytes = shownText->toUtf8();
    if (shownBytes == stored.bytes) {
        return {};
    }
    const QString what = fieldWord(column);
    if (stored.bytes.startsWith(shownBytes)) {
        return QCoreApplication::translate(
                   "StoreError", "The %1 of this entry, as another program stored it, ends in a "
                                 "character cut off in the middle (%2 bytes), which Tovrel 95 "
                                 "cannot show. Storing your change leaves those bytes out.")
            .arg(what)
            .arg(stored.bytes.size() - shownBytes.size());
    }
    return QCoreApplication::translate(
               "StoreError", "The %1 of this entry, as another program stored it, holds bytes that "
                             "are not valid text; Tovrel 95 shows each of them as \"\uFFFD\". "
                             "Storing your change stores that character in their place, and the "
                             "bytes are lost.")
        .arg(what);
}

} // namespace store
