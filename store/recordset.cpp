#include "recordset.h"

#include "sqlite_db.h"

#include <QStorageInfo>
#include <algorithm>
#include <sqlite3.h>

namespace store {

namespace {

QByteArray quotedName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

std::unique_ptr<Statement> prepare(Database& db, const QByteArray& sql)
{
    return std::make_unique<Statement>(db, sql.constData());
}

// A field as the edit window names it.
QString fieldWord(Column column)
{
    return column == Column::Title ? QStringLiteral("name") : QStringLiteral("text");
}

} // namespace

struct Recordset::LastStored {
    qint64 key;
    std::pair<FieldValue, FieldValue> row;
    QString title;
    QString text;
};

Recordset::Recordset(Database& db, const QString& table, const QString& file, Titles* titles)
    : m_db(db), m_file(file), m_table(table)
{
    if (!prepareStatements(table)) {
        m_openError = {StoreError::Kind::Open, m_file,
                       describeSqliteError(db.errorCode(), db.errorText(), db.systemErrno()),
                       isTemporary(db.errorCode())};
        m_error = m_openError;
        return;
    }
    if (!loadKeys(titles)) {
        m_openError = {StoreError::Kind::Open, m_file, m_error.cause, m_error.temporary};
        m_error = m_openError;
    }
}

bool Recordset::prepareStatements(const QString& table)
{
    Database& db = m_db;
    const QByteArray t = quotedName(table);
    // Order is insertion order, always: the rowid never changes when an entry is stored.
    m_selectKeysTitles = prepare(db, "SELECT rowid, Title FROM " + t + " ORDER BY rowid");
    m_selectTitle = prepare(db, "SELECT Title FROM " + t + " WHERE rowid = ?1");
    // Both fields at once: what a store later checks is one moment's state of the entry.
    m_selectRow = prepare(db, "SELECT Title, Text FROM " + t + " WHERE rowid = ?1");
    // A NULL parameter leaves its field as it is, so only what was typed is written.
    m_update = prepare(db, "UPDATE " + t +
                               " SET Title = coalesce(?1, Title), "
                               "Text = coalesce(?2, Text) WHERE rowid = ?3");
    m_insert = prepare(db, "INSERT INTO " + t + " (Title, Text) VALUES (?1, ?2)");
    // However stale this record set's keys are, the file always keeps one entry.
    m_delete = prepare(db, "DELETE FROM " + t + " WHERE rowid = ?1 AND EXISTS (SELECT 1 FROM " + t +
                               " WHERE rowid <> ?1)");
    return m_selectKeysTitles->isValid() && m_selectTitle->isValid() && m_selectRow->isValid() &&
           m_update->isValid() && m_insert->isValid() && m_delete->isValid();
}

// The connection may be what keeps a store failing: one opened read-only, or one still on a
// file that was deleted or replaced. The keys and what was read stay, so that the check
// before every store still guards the entries of whatever file is there now.
bool Recordset::reopen()
{
    if (!m_reopenFile) {
        m_reopen = false;
        return true;
    }
    // Every statement goes before the connection does, so that none keeps the old file open;
    // until new ones are prepared, begin() makes every call try the reopening again.
    for (auto* statement :
         {&m_selectKeysTitles, &m_selectTitle, &m_selectRow, &m_update, &m_insert, &m_delete}) {
        *statement = nullptr;
    }
    const StoreError error = m_reopenFile();
    if (error.isError()) {
        m_error = {StoreError::Kind::Write, m_file, error.cause, error.temporary};
        return false;
    }
    if (!prepareStatements(m_table)) {
        fail(StoreError::Kind::Write);
        m_selectRow.reset();
        return false;
    }
    m_reopen = false;
    return true;
}

Recordset::Recordset(Database& db, const StoreError& error)
    : m_db(db), m_file(error.file), m_openError(error), m_error(error)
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
    if (!m_selectRow) {
        return reopen();
    }
    return true;
}

bool Recordset::fail(StoreError::Kind kind)
{
    const QString cause =
        kind == StoreError::Kind::Write
            ? describeWriteError(m_db.errorCode(), m_db.errorText(), m_db.systemErrno(), m_file)
            : describeSqliteError(m_db.errorCode(), m_db.errorText(), m_db.systemErrno());
    m_error = {kind, m_file, cause, isTemporary(m_db.errorCode())};
    if (kind == StoreError::Kind::Write && !m_error.temporary) {
        m_reopen = true;
    }
    return false;
}

bool Recordset::beginWrite()
{
    // A store that failed for good left the connection as it was; the next try starts anew.
    if (m_reopen && !reopen()) {
        return false;
    }
    if (!m_db.exec("BEGIN IMMEDIATE")) {
        return fail(StoreError::Kind::Write);
    }
    return true;
}

bool Recordset::rollBack(StoreError::Kind kind)
{
    fail(kind);
    m_db.exec("ROLLBACK");
    return false;
}

bool Recordset::loadKeys(Titles* titles)
{
    std::vector<qint64> keys;
    // Read again, the table is most likely about as long as before.
    keys.reserve(m_keys.size());
    if (titles) {
        titles->reserve(titles->size() + qsizetype(m_keys.size()));
    }
    // The names come with the keys at little cost: the same pages are read either way.
    Statement& select = *m_selectKeysTitles;
    StatementUse use(select);
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        keys.push_back(select.columnInt64(0));
        if (titles) {
            titles->append(select.columnBytes(1));
        }
    }
    if (rc != SQLITE_DONE) {
        return fail(StoreError::Kind::Read);
    }
    m_keys = std::move(keys);
    m_pos = 0;
    forgetFetched();
    return true;
}

void Recordset::forgetFetched()
{
    m_fetchedTitle.reset();
    m_fetchedText.reset();
    m_read.reset();
    m_currentRemoved = false;
    m_currentChanged = false;
    m_lossAccepted = {};
}

bool Recordset::readRow(qint64 key, std::unique_ptr<std::pair<FieldValue, FieldValue>>& row,
                        QString* title, QString* text)
{
    StatementUse use(*m_selectRow);
    m_selectRow->bind(1, key);
    switch (m_selectRow->step()) {
    case SQLITE_ROW:
        row = std::make_unique<std::pair<FieldValue, FieldValue>>(m_selectRow->columnValue(0),
                                                                  m_selectRow->columnValue(1));
        if (title && text) {
            *title = m_selectRow->columnText(0);
            *text = m_selectRow->columnText(1);
        }
        return true;
    case SQLITE_DONE:
        row.reset();
        if (title && text) {
            *title = QString();
            *text = QString();
        }
        return true;
    default:
        return false;
    }
}

bool Recordset::stillAsRead()
{
    std::unique_ptr<std::pair<FieldValue, FieldValue>> now;
    if (!readRow(m_keys[size_t(m_pos)], now)) {
        return fail(StoreError::Kind::Write);
    }
    if (!now) {
        // The row is gone: writing anywhere else would put the text into an entry the user
        // never chose.
        m_currentRemoved = true;
        m_error = {StoreError::Kind::Removed, m_file,
                   QStringLiteral("This entry has been removed by another window or program "
                                  "since it was opened.")};
        return false;
    }
    if (!m_read || *now != *m_read) {
        // Another copy's edit, or another entry under the same key: a file without
        // AUTOINCREMENT gives a removed last entry's key to the next one, and a VACUUM
        // renumbers every row of a table without a key of its own.
        m_currentChanged = true;
        m_error = {StoreError::Kind::Changed, m_file,
                   QStringLiteral("This entry has been changed or replaced by another window or "
                                  "program since this window read it; storing your changes "
                                  "would have overwritten what is there now.")};
        return false;
    }
    return true;
}

std::optional<QString>& Recordset::pending(Column column)
{
    return column == Column::Title ? m_pendingTitle : m_pendingText;
}

std::optional<QString>& Recordset::fetched(Column column)
{
    return column == Column::Title ? m_fetchedTitle : m_fetchedText;
}

bool Recordset::store()
{
    if (!hasPendingChange()) {
        if (m_adding) {
            // Nothing was typed into the new entry: there is nothing to keep.
            m_adding = false;
            m_pos = -1;
        }
        return true;
    }
    if (!beginWrite()) {
        return false;
    }
    std::unique_ptr<std::pair<FieldValue, FieldValue>> stored;
    if (m_adding) {
        StatementUse use(*m_insert);
        m_insert->bind(1, m_pendingTitle.value_or(QString()));
        m_insert->bind(2, m_pendingText.value_or(QString()));
        if (m_insert->step() != SQLITE_DONE) {
            return rollBack(StoreError::Kind::Write);
        }
        if (!readRow(m_db.lastInsertRowId(), stored)) {
            return rollBack(StoreError::Kind::Write);
        }
        if (!readsBackAsTyped(stored.get())) {
            return false;
        }
    } else {
        // The write lock is held from here on, so nobody can change the row between the
        // check and the write.
        if (!stillAsRead()) {
            const StoreError found = m_error;
            m_db.exec("ROLLBACK");
            m_error = found;
            return false;
        }
        StatementUse use(*m_update);
        for (const auto& [index, text] : {std::pair{1, &m_pendingTitle}, {2, &m_pendingText}}) {
            const FieldValue& read = index == 1 ? m_read->first : m_read->second;
            if (*text && read.type == SQLITE_BLOB) {
                // A field another tool keeps as a BLOB stays one.
                m_update->bindBlob(index, **text);
            } else if (*text) {
                m_update->bind(index, **text);
            } else {
                m_update->bindNull(index);
            }
        }
        m_update->bind(3, m_keys[size_t(m_pos)]);
        if (m_update->step() != SQLITE_DONE) {
            return rollBack(StoreError::Kind::Write);
        }
        if (m_db.changes() == 0) {
            // The row is there as it was read, yet nothing changed: a rule in the file (a
            // trigger) set the write aside.
            m_db.exec("ROLLBACK");
            m_error = {StoreError::Kind::Refused, m_file,
                       QStringLiteral("The file refused the change: a rule stored in the file "
                                      "itself (a trigger) keeps this entry as it is.")};
            return false;
        }
        if (!readRow(m_keys[size_t(m_pos)], stored)) {
            return rollBack(StoreError::Kind::Write);
        }
        if (!readsBackAsTyped(stored.get())) {
            return false;
        }
    }
    const qint64 added = m_adding ? m_db.lastInsertRowId() : -1;
    if (!m_db.exec("COMMIT")) {
        return rollBack(StoreError::Kind::Write);
    }
    // What the file holds now is what the next store or removal of this entry checks
    // against; the fields go on showing what was typed, and a new entry's field that nothing
    // was typed into is empty, as it was stored.
    m_read = std::move(stored);
    if (m_adding) {
        m_keys.push_back(added);
        m_pos = int(m_keys.size()) - 1;
        m_lastAdded = added;
        m_adding = false;
        m_fetchedTitle = m_fetchedTitle.value_or(QString());
        m_fetchedText = m_fetchedText.value_or(QString());
    }
    for (Column column : {Column::Title, Column::Text}) {
        if (pending(column)) {
            fetched(column) = *pending(column);
        }
    }
    m_pendingTitle.reset();
    m_pendingText.reset();
    m_lastStored.reset();
    if (m_read && m_fetchedTitle && m_fetchedText) {
        m_lastStored = std::make_unique<LastStored>(
            LastStored{m_keys[size_t(m_pos)], *m_read, *m_fetchedTitle, *m_fetchedText});
    }
    return true;
}

bool Recordset::readsBackAsTyped(const std::pair<FieldValue, FieldValue>* stored)
{
    if (!stored) {
        return true;
    }
    for (const auto& [column, read] :
         {std::pair{Column::Title, &stored->first}, {Column::Text, &stored->second}}) {
        const std::optional<QString>& typed = pending(column);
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
            number ? QStringLiteral("The file would not keep the %1 as you typed it: its field "
                                    "%2 turns a text that looks like a number into that number, "
                                    "so \"%3\" would read back as \"%4\".")
                         .arg(what, field, *typed, QString::fromUtf8(read->bytes))
                   : QStringLiteral("The file would not keep the %1 as you typed it: a rule "
                                    "stored in the file itself changes what is stored in its "
                                    "field %2.")
                         .arg(what, field);
        m_db.exec("ROLLBACK");
        m_error = {StoreError::Kind::Refused, m_file, cause};
        return false;
    }
    return true;
}

bool Recordset::moveTo(int position)
{
    if (!begin() || !store()) {
        return false;
    }
    m_pos = std::clamp(position, 0, int(m_keys.size()));
    forgetFetched();
    return true;
}

bool Recordset::MoveFirst() { return moveTo(0); }

bool Recordset::MoveLast() { return moveTo(std::max(0, int(m_keys.size()) - 1)); }

bool Recordset::MoveNext()
{
    // Storing a new entry makes it current, so the step is counted from where it landed.
    if (!begin() || !store()) {
        return false;
    }
    return moveTo(m_pos + 1);
}

bool Recordset::SetAbsolutePosition(int position)
{
    if (!begin()) {
        return false;
    }
    if (position < 0 || position >= int(m_keys.size())) {
        m_error = {StoreError::Kind::Read, m_file,
                   QStringLiteral("There is no entry at position %1.").arg(position)};
        return false;
    }
    return moveTo(position);
}

bool Recordset::Eof() const { return !m_adding && m_pos >= int(m_keys.size()); }

int Recordset::AbsolutePosition() const
{
    return !m_adding && m_pos >= 0 && m_pos < int(m_keys.size()) ? m_pos : -1;
}

bool Recordset::currentRead() const { return m_read != nullptr; }

bool Recordset::hasCurrent() const { return m_adding || AbsolutePosition() >= 0; }

qint64 Recordset::Bookmark() const
{
    const int pos = AbsolutePosition();
    return pos >= 0 ? m_keys[size_t(pos)] : -1;
}

bool Recordset::SetBookmark(qint64 key)
{
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    if (found == m_keys.end()) {
        m_error = {StoreError::Kind::Read, m_file, QStringLiteral("The entry is not there.")};
        return false;
    }
    if (!SetAbsolutePosition(int(found - m_keys.begin()))) {
        return false;
    }
    // Back on the entry just stored, whose fields still show what was stored: that, and not
    // whatever the file holds by now, is what a later store or removal must find there.
    if (m_lastStored && m_lastStored->key == key) {
        m_read = std::make_unique<std::pair<FieldValue, FieldValue>>(m_lastStored->row);
        m_fetchedTitle = m_lastStored->title;
        m_fetchedText = m_lastStored->text;
    }
    return true;
}

bool Recordset::AddNew()
{
    if (!begin() || !store()) {
        return false;
    }
    forgetFetched();
    m_lastStored.reset();
    m_adding = true;
    m_lastAdded = -1;
    return true;
}

bool Recordset::Delete()
{
    if (!begin()) {
        return false;
    }
    const int pos = AbsolutePosition();
    if (m_adding || m_currentChanged || (m_currentRemoved && pos >= 0)) {
        // Nothing of this record set's own is in the file to remove: least of all the entry
        // that took the place of the one the user chose. A row gone already loses its key.
        if (m_currentRemoved && !m_adding) {
            m_keys.erase(m_keys.begin() + pos);
        }
        CancelUpdate();
        m_pos = -1;
        forgetFetched();
        return true;
    }
    if (pos < 0) {
        return true;
    }
    if (!beginWrite()) {
        return false;
    }
    if (m_read && !stillAsRead()) {
        const StoreError found = m_error;
        m_db.exec("ROLLBACK");
        if (found.kind == StoreError::Kind::Changed) {
            // A removal stores nothing, so it leaves no mark of a failed store behind: the
            // next Remove checks, and says, the same again.
            m_currentChanged = false;
            m_error = {StoreError::Kind::NotRemoved, m_file,
                       QStringLiteral("This entry has been changed or replaced by another window "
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
    } else {
        {
            StatementUse use(*m_delete);
            m_delete->bind(1, m_keys[size_t(pos)]);
            if (m_delete->step() != SQLITE_DONE) {
                return rollBack(StoreError::Kind::Write);
            }
        }
        // No row deleted: either another window removed it already, which is just as good,
        // or it is the only entry left in the file. The row itself is asked which, since
        // value() would answer with a pending change.
        if (m_db.changes() == 0) {
            StatementUse use(*m_selectTitle);
            m_selectTitle->bind(1, m_keys[size_t(pos)]);
            switch (m_selectTitle->step()) {
            case SQLITE_DONE:
                break;
            case SQLITE_ROW:
                m_db.exec("ROLLBACK");
                m_error = {StoreError::Kind::Write, m_file,
                           QStringLiteral("It is the last entry in the file: another window or "
                                          "program has removed the others.")};
                return false;
            default:
                return rollBack(StoreError::Kind::Read);
            }
        }
        if (!m_db.exec("COMMIT")) {
            return rollBack(StoreError::Kind::Write);
        }
    }
    m_pendingTitle.reset();
    m_pendingText.reset();
    m_keys.erase(m_keys.begin() + pos);
    m_pos = -1;
    forgetFetched();
    m_lastStored.reset();
    return true;
}

void Recordset::CancelUpdate()
{
    m_pendingTitle.reset();
    m_pendingText.reset();
    if (m_adding) {
        m_adding = false;
        m_pos = -1;
    }
}

StoreError Recordset::WriteProblem()
{
    if (!begin()) {
        return m_error;
    }
    if (m_db.isReadOnly()) {
        return {StoreError::Kind::ReadOnly, m_file,
                QStorageInfo(m_file).isReadOnly()
                    ? QStringLiteral("The file system that holds the file is read-only.")
                    : QStringLiteral("The file is read-only.")};
    }
    // Rewriting a header field with its own value needs the write lock and the journal in
    // the file's folder, as every store does, and is rolled back before it reaches the file.
    // It does not wait: a lock held by another program says nothing about the file.
    StoreError problem;
    m_db.waitForNoLocks();
    if (m_db.exec("BEGIN IMMEDIATE")) {
        qint64 version = 0;
        {
            Statement read(m_db, "PRAGMA user_version");
            StatementUse use(read);
            if (read.isValid() && read.step() == SQLITE_ROW) {
                version = read.columnInt64(0);
            }
        }
        const QByteArray same = "PRAGMA user_version = " + QByteArray::number(version);
        if (!m_db.exec(same.constData())) {
            problem = {
                StoreError::Kind::ReadOnly, m_file,
                describeWriteError(m_db.errorCode(), m_db.errorText(), m_db.systemErrno(), m_file)};
        }
        m_db.exec("ROLLBACK");
    } else if (!isTemporary(m_db.errorCode())) {
        problem = {
            StoreError::Kind::ReadOnly, m_file,
            describeWriteError(m_db.errorCode(), m_db.errorText(), m_db.systemErrno(), m_file)};
    }
    m_db.waitForLocks(m_db.lockWaitMs());
    return problem;
}

bool Recordset::Refresh(Titles* titles)
{
    if (!begin() || !store()) {
        return false;
    }
    return loadKeys(titles);
}

bool Recordset::ReadTitles(QStringList& titles)
{
    Titles utf8;
    if (!ReadTitles(utf8)) {
        return false;
    }
    titles = utf8.toStringList();
    return true;
}

bool Recordset::ReadTitles(Titles& titles)
{
    if (!begin() || !store()) {
        return false;
    }
    ReadBatch batch(*this);
    titles.reserve(qsizetype(m_keys.size()));
    if (!std::is_sorted(m_keys.begin(), m_keys.end())) {
        // Keys out of order (a file whose largest rowid was taken): read them one by one.
        for (qint64 key : m_keys) {
            StatementUse use(*m_selectTitle);
            m_selectTitle->bind(1, key);
            const int rc = m_selectTitle->step();
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
                return fail(StoreError::Kind::Read);
            }
            titles.append(rc == SQLITE_ROW ? m_selectTitle->columnBytes(0) : QByteArrayView());
        }
    } else {
        // One pass in rowid order, matched against the keys: rows added by others since the
        // keys were read are passed over, a row removed meanwhile gives an empty line, as
        // reading it by its key does.
        Statement& scan = *m_selectKeysTitles;
        StatementUse use(scan);
        int rc = scan.step();
        qint64 rowKey = rc == SQLITE_ROW ? scan.columnInt64(0) : 0;
        const auto next = [&scan, &rc, &rowKey] {
            rc = scan.step();
            if (rc == SQLITE_ROW) {
                rowKey = scan.columnInt64(0);
            }
        };
        for (qint64 key : m_keys) {
            while (rc == SQLITE_ROW && rowKey < key) {
                next();
            }
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
                return fail(StoreError::Kind::Read);
            }
            if (rc == SQLITE_ROW && rowKey == key) {
                titles.append(scan.columnBytes(1));
                next();
            } else {
                titles.append(QByteArrayView());
            }
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            return fail(StoreError::Kind::Read);
        }
    }
    // Where the walk over every entry leaves the cursor: past the last, or on the only one.
    m_pos = m_keys.size() > 1 ? int(m_keys.size()) : 0;
    forgetFetched();
    return true;
}

bool Recordset::Update() { return begin() && store(); }

QString Recordset::value(Column column)
{
    if (!begin()) {
        return {};
    }
    if (auto& text = pending(column)) {
        return *text;
    }
    if (m_adding || AbsolutePosition() < 0) {
        return {};
    }
    auto& cached = fetched(column);
    if (!cached) {
        // Whatever the window shows from here on is what it reads now.
        m_lastStored.reset();
        QString title;
        QString text;
        if (!readRow(m_keys[size_t(m_pos)], m_read, &title, &text)) {
            fail(StoreError::Kind::Read);
            return {};
        }
        if (!m_read) {
            m_currentRemoved = true;
        }
        m_fetchedTitle = title;
        m_fetchedText = text;
    }
    return *cached;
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
    if (!m_adding && fetched(column) == text) {
        // Back to what the entry holds, by undo or by typing: nothing of this field to store.
        pending(column).reset();
    } else if (current != text) {
        if (const QString loss = storeLoss(column); !loss.isEmpty()) {
            m_error = {StoreError::Kind::Refused, m_file, loss};
            return false;
        }
        pending(column) = text;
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
    if (m_currentRemoved || now != title) {
        m_error = {StoreError::Kind::OutOfDate, m_file,
                   m_currentRemoved
                       ? QStringLiteral("The entry \"%1\" has been removed by another window or "
                                        "program since the list was read.")
                             .arg(title)
                       : QStringLiteral("The line \"%1\" no longer names the entry in its place: "
                                        "another window or program has changed the file since "
                                        "the list was read.")
                             .arg(title)};
        return false;
    }
    text = value(Column::Text);
    return !m_error.isError();
}

QString Recordset::storeLoss(Column column)
{
    if (m_adding || AbsolutePosition() < 0 || m_lossAccepted[size_t(column)]) {
        return {};
    }
    value(column);
    const std::optional<QString>& shown = fetched(column);
    if (m_error.isError() || !m_read || !shown) {
        return {};
    }
    const FieldValue& stored = column == Column::Title ? m_read->first : m_read->second;
    if (stored.type != SQLITE_TEXT && stored.type != SQLITE_BLOB) {
        return {};
    }
    const QByteArray shownBytes = shown->toUtf8();
    if (shownBytes == stored.bytes) {
        return {};
    }
    const QString what = fieldWord(column);
    if (stored.bytes.startsWith(shownBytes)) {
        return QStringLiteral("The %1 of this entry, as another program stored it, ends in a "
                              "character cut off in the middle (%2 bytes), which Tovrel 95 "
                              "cannot show. Storing your change leaves those bytes out.")
            .arg(what)
            .arg(stored.bytes.size() - shownBytes.size());
    }
    return QStringLiteral("The %1 of this entry, as another program stored it, holds bytes that "
                          "are not valid text; Tovrel 95 shows each of them as \"\uFFFD\". "
                          "Storing your change stores that character in their place, and the "
                          "bytes are lost.")
        .arg(what);
}

void Recordset::acceptStoreLoss(Column column) { m_lossAccepted[size_t(column)] = true; }

Recordset::ReadBatch::ReadBatch(Recordset& rs) : m_rs(rs)
{
    if (!rs.m_openError.isError() && !rs.m_db.inTransaction()) {
        m_began = rs.m_db.exec("BEGIN");
    }
}

Recordset::ReadBatch::~ReadBatch()
{
    if (m_began) {
        m_rs.m_db.exec("COMMIT");
    }
}

} // namespace store
