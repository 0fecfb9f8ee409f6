#include "entry_writer.h"

#include "entry_table.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <sqlite3.h>

namespace store {

EntryWriter::EntryWriter(EntryTable& table, StoreError& error) : m_table(table), m_error(error) {}

// The connection may be what keeps a store failing: one opened read-only, or one still on a
// file that was deleted or replaced. The keys and what was read stay, so that the check
// before every store still guards the entries of whatever file is there now.
bool EntryWriter::reopen()
{
    if (!m_reopenFile) {
        m_reopen = false;
        return true;
    }
    // Every statement goes before the connection does, so that none keeps the old file open;
    // until new ones are prepared, the record set makes every call try the reopening again.
    m_table.clear();
    const StoreError error = m_reopenFile();
    if (error.isError()) {
        m_error = {StoreError::Kind::Write, m_table.file(), error.cause, error.temporary};
        return false;
    }
    if (!m_table.prepare()) {
        fail(StoreError::Kind::Write);
        m_table.clear();
        return false;
    }
    m_reopen = false;
    m_reopened = true;
    return true;
}

bool EntryWriter::fail(StoreError::Kind kind)
{
    m_error = m_table.error(kind);
    if (kind == StoreError::Kind::Write && !m_error.temporary) {
        m_reopen = true;
    }
    return false;
}

bool EntryWriter::beginWrite()
{
    // A store that failed for good left the connection as it was; the next try starts anew.
    if (m_reopen && !reopen()) {
        return false;
    }
    Database& db = m_table.db();
    if (!db.exec("BEGIN IMMEDIATE")) {
        return fail(StoreError::Kind::Write);
    }
    // A sync client brings a copy made on another computer by renaming it over the file this
    // connection has open: what is written now would go into a file nobody reads any more
    // (and in WAL mode into a log the new file would take as its own). Asked under the write
    // lock, just before the first write. The next try opens the file that is there now.
    if (db.fileHasMoved()) {
        db.exec("ROLLBACK");
        const bool replaced = QFileInfo::exists(m_table.file());
        m_error = {StoreError::Kind::Write, m_table.file(),
                   replaced ? QCoreApplication::translate(
                                  "StoreError", "Another program has put another file in its place "
                                                "since Tovrel 95 opened it, as a sync client does "
                                                "when it brings a copy from another computer. "
                                                "Nothing has been written to either file.")
                            : QCoreApplication::translate(
                                  "StoreError", "The file has been deleted, renamed or replaced "
                                                "since Tovrel 95 opened it.")};
        m_reopen = true;
        return false;
    }
    return true;
}

bool EntryWriter::rollBack(StoreError::Kind kind)
{
    fail(kind);
    m_table.db().exec("ROLLBACK");
    return false;
}

bool EntryWriter::stillAsRead(qint64 key, CurrentEntry& entry)
{
    std::unique_ptr<StoredRow> now;
    if (!m_table.readRow(key, now)) {
        return fail(StoreError::Kind::Write);
    }
    m_error = entry.check(now.get(), m_table.file());
    return !m_error.isError();
}

bool EntryWriter::store(CurrentEntry& entry, bool adding, qint64 key,
                        std::unique_ptr<StoredRow>& stored, qint64& added)
{
    Database& db = m_table.db();
    if (!beginWrite()) {
        return false;
    }
    const std::optional<QString>& title = entry.pending(Column::Title);
    const std::optional<QString>& text = entry.pending(Column::Text);
    if (adding) {
        Statement& insert = m_table.insert();
        StatementUse use(insert);
        insert.bind(1, title.value_or(QString()));
        insert.bind(2, text.value_or(QString()));
        if (insert.step() != SQLITE_DONE) {
            return rollBack(StoreError::Kind::Write);
        }
        if (!m_table.readRow(db.lastInsertRowId(), stored)) {
            return rollBack(StoreError::Kind::Write);
        }
        if (!readsBackAsTyped(entry, stored.get())) {
            return false;
        }
    } else {
        // The write lock is held from here on, so nobody can change the row between the
        // check and the write.
        if (!stillAsRead(key, entry)) {
            const StoreError found = m_error;
            db.exec("ROLLBACK");
            m_error = found;
            return false;
        }
        Statement& update = m_table.update();
        StatementUse use(update);
        for (const auto& [index, typed] : {std::pair{1, &title}, {2, &text}}) {
            const FieldValue& read = index == 1 ? entry.read()->first : entry.read()->second;
            if (*typed && read.type == SQLITE_BLOB) {
                // A field another tool keeps as a BLOB stays one.
                update.bindBlob(index, **typed);
            } else if (*typed) {
                update.bind(index, **typed);
            } else {
                update.bindNull(index);
            }
        }
        update.bind(3, key);
        if (update.step() != SQLITE_DONE) {
            return rollBack(StoreError::Kind::Write);
        }
        if (db.changes() == 0) {
            // The row is there as it was read, yet nothing changed: a rule in the file (a
            // trigger) set the write aside.
            db.exec("ROLLBACK");
            m_error = {StoreError::Kind::Refused, m_table.file(),
                       QCoreApplication::translate(
                           "StoreError", "The file refused the change: a rule stored in the file "
                                         "itself (a trigger) keeps this entry as it is.")};
            return false;
        }
        if (!m_table.readRow(key, stored)) {
            return rollBack(StoreError::Kind::Write);
        }
        if (!readsBackAsTyped(entry, stored.get())) {
            return false;
        }
    }
    added = adding ? db.lastInsertRowId() : -1;
    if (!db.exec("COMMIT")) {
        return rollBack(StoreError::Kind::Write);
    }
    return true;
}

bool EntryWriter::readsBackAsTyped(const CurrentEntry& entry, const StoredRow* stored)
{
    if (!stored) {
        return true;
    }
    for (const auto& [column, read] :
         {std::pair{Column::Title, &stored->first}, {Column::Text, &stored->second}}) {
        const std::optional<QString>& typed = entry.pending(column);
        if (!typed || read->bytes == typed->toUtf8()) {
            continue;
        }
        // A field of numeric affinity takes "0042" as the number 42 and "1.50" as 1.5; the
        // entry would then read back other than typed, and nothing says so later.
        const bool number = read->type == SQLITE_INTEGER || read->type == SQLITE_FLOAT;
        const QString what = fieldWord(column);
        const QString field =
            column == Column::Title ? QStringLiteral("Title") : QStringLiteral("Text");
        const QString cause =
            number ? QCoreApplication::translate(
                         "StoreError", "The file would not keep the %1 as you typed it: its field "
                                       "%2 turns a text that looks like a number into that number, "
                                       "so \"%3\" would read back as \"%4\".")
                         .arg(what, field, *typed, QString::fromUtf8(read->bytes))
                   : QCoreApplication::translate(
                         "StoreError", "The file would not keep the %1 as you typed it: a rule "
                                       "stored in the file itself changes what is stored in its "
                                       "field %2.")
                         .arg(what, field);
        m_table.db().exec("ROLLBACK");
        m_error = {StoreError::Kind::Refused, m_table.file(), cause};
        return false;
    }
    return true;
}

bool EntryWriter::remove(qint64 key, CurrentEntry& entry)
{
    Database& db = m_table.db();
    if (!beginWrite()) {
        return false;
    }
    if (entry.read() && !stillAsRead(key, entry)) {
        const StoreError found = m_error;
        db.exec("ROLLBACK");
        if (found.kind == StoreError::Kind::Changed) {
            // A removal stores nothing, so it leaves no mark of a failed store behind: the
            // next Remove checks, and says, the same again.
            entry.clearChanged();
            m_error = {StoreError::Kind::NotRemoved, m_table.file(),
                       QCoreApplication::translate(
                           "StoreError",
                           "This entry has been changed or replaced by another window "
                           "or program since this window read it; what is there now "
                           "may be another entry.")};
            return false;
        }
        if (found.kind != StoreError::Kind::Removed) {
            m_error = found;
            return false;
        }
        // Removed already, which is just as good.
        m_error = {};
        return true;
    }
    {
        Statement& remove = m_table.remove();
        StatementUse use(remove);
        remove.bind(1, key);
        if (remove.step() != SQLITE_DONE) {
            return rollBack(StoreError::Kind::Write);
        }
    }
    // No row deleted: either another window removed it already, which is just as good, or it
    // is the only entry left in the file. The row itself is asked which, since the entry's
    // field would answer with a pending change.
    if (db.changes() == 0) {
        Statement& title = m_table.titleByKey();
        StatementUse use(title);
        title.bind(1, key);
        switch (title.step()) {
        case SQLITE_DONE:
            break;
        case SQLITE_ROW:
            db.exec("ROLLBACK");
            m_error = {StoreError::Kind::Write, m_table.file(),
                       QCoreApplication::translate(
                           "StoreError", "It is the last entry in the file: another window or "
                                         "program has removed the others.")};
            return false;
        default:
            return rollBack(StoreError::Kind::Read);
        }
    }
    if (!db.exec("COMMIT")) {
        return rollBack(StoreError::Kind::Write);
    }
    return true;
}

StoreError EntryWriter::writeProblem()
{
    Database& db = m_table.db();
    const QString& file = m_table.file();
    if (db.isReadOnly()) {
        return {StoreError::Kind::ReadOnly, file, readOnlyCause(file)};
    }
    // Rewriting a header field with its own value needs the write lock and the journal in
    // the file's folder, as every store does, and is rolled back before it reaches the file.
    // It does not wait: a lock held by another program says nothing about the file.
    StoreError problem;
    db.waitForNoLocks();
    if (db.exec("BEGIN IMMEDIATE")) {
        qint64 version = 0;
        {
            Statement read(db, "PRAGMA user_version");
            StatementUse use(read);
            if (read.isValid() && read.step() == SQLITE_ROW) {
                version = read.columnInt64(0);
            }
        }
        const QByteArray same = "PRAGMA user_version = " + QByteArray::number(version);
        if (!db.exec(same.constData())) {
            problem = {StoreError::Kind::ReadOnly, file,
                       describeWriteError(db.errorCode(), db.errorText(), db.systemErrno(), file)};
        }
        db.exec("ROLLBACK");
    } else if (!isTemporary(db.errorCode())) {
        problem = {StoreError::Kind::ReadOnly, file,
                   describeWriteError(db.errorCode(), db.errorText(), db.systemErrno(), file)};
    }
    db.waitForLocks(db.lockWaitMs());
    return problem;
}

} // namespace store
