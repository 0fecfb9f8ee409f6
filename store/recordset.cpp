#include "recordset.h"

#include "sqlite_db.h"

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

} // namespace

Recordset::Recordset(Database& db, const QString& table, const QString& file, QStringList* titles)
    : m_db(db), m_file(file)
{
    const QByteArray t = quotedName(table);
    // Order is insertion order, always: the rowid never changes when an entry is stored.
    m_selectKeysTitles = prepare(db, "SELECT rowid, Title FROM " + t + " ORDER BY rowid");
    m_selectTitle = prepare(db, "SELECT Title FROM " + t + " WHERE rowid = ?1");
    m_selectText = prepare(db, "SELECT Text FROM " + t + " WHERE rowid = ?1");
    // A NULL parameter leaves its field as it is, so only what was typed is written.
    m_update = prepare(db, "UPDATE " + t +
                               " SET Title = coalesce(?1, Title), "
                               "Text = coalesce(?2, Text) WHERE rowid = ?3");
    m_insert = prepare(db, "INSERT INTO " + t + " (Title, Text) VALUES (?1, ?2)");
    // However stale this record set's keys are, the file always keeps one entry.
    m_delete = prepare(db, "DELETE FROM " + t + " WHERE rowid = ?1 AND EXISTS (SELECT 1 FROM " + t +
                               " WHERE rowid <> ?1)");
    if (!m_selectKeysTitles->isValid() || !m_selectTitle->isValid() || !m_selectText->isValid() ||
        !m_update->isValid() || !m_insert->isValid() || !m_delete->isValid()) {
        m_openError = {StoreError::Kind::Open, m_file,
                       describeSqliteError(db.errorCode(), db.errorText())};
        m_error = m_openError;
        return;
    }
    if (!loadKeys(titles)) {
        m_openError = {StoreError::Kind::Open, m_file, m_error.cause};
        m_error = m_openError;
    }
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
    return true;
}

bool Recordset::fail(StoreError::Kind kind)
{
    m_error = {kind, m_file, describeSqliteError(m_db.errorCode(), m_db.errorText())};
    return false;
}

bool Recordset::loadKeys(QStringList* titles)
{
    std::vector<qint64> keys;
    // The names come with the keys at little cost: the same pages are read either way.
    Statement& select = *m_selectKeysTitles;
    StatementUse use(select);
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        keys.push_back(select.columnInt64(0));
        if (titles) {
            titles->append(select.columnText(1));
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
    m_currentRemoved = false;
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
    if (!m_db.exec("BEGIN IMMEDIATE")) {
        return fail(StoreError::Kind::Write);
    }
    auto rollback = [this](StoreError::Kind kind) {
        fail(kind);
        m_db.exec("ROLLBACK");
        return false;
    };
    if (m_adding) {
        StatementUse use(*m_insert);
        m_insert->bind(1, m_pendingTitle.value_or(QString()));
        m_insert->bind(2, m_pendingText.value_or(QString()));
        if (m_insert->step() != SQLITE_DONE) {
            return rollback(StoreError::Kind::Write);
        }
    } else {
        StatementUse use(*m_update);
        for (const auto& [index, text] : {std::pair{1, &m_pendingTitle}, {2, &m_pendingText}}) {
            if (*text) {
                m_update->bind(index, **text);
            } else {
                m_update->bindNull(index);
            }
        }
        m_update->bind(3, m_keys[size_t(m_pos)]);
        if (m_update->step() != SQLITE_DONE) {
            return rollback(StoreError::Kind::Write);
        }
        if (m_db.changes() == 0) {
            // The row is gone: writing anywhere else would put the text into an entry the
            // user never chose.
            m_db.exec("ROLLBACK");
            m_currentRemoved = true;
            m_error = {StoreError::Kind::Removed, m_file,
                       QStringLiteral("This entry has been removed by another window or "
                                      "program since it was opened.")};
            return false;
        }
    }
    const qint64 added = m_adding ? m_db.lastInsertRowId() : -1;
    if (!m_db.exec("COMMIT")) {
        return rollback(StoreError::Kind::Write);
    }
    if (m_adding) {
        m_keys.push_back(added);
        m_pos = int(m_keys.size()) - 1;
        m_lastAdded = added;
        m_adding = false;
    }
    for (Column column : {Column::Title, Column::Text}) {
        if (pending(column)) {
            fetched(column) = *pending(column);
        }
    }
    m_pendingTitle.reset();
    m_pendingText.reset();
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
    return SetAbsolutePosition(int(found - m_keys.begin()));
}

bool Recordset::AddNew()
{
    if (!begin() || !store()) {
        return false;
    }
    forgetFetched();
    m_adding = true;
    m_lastAdded = -1;
    return true;
}

bool Recordset::Delete()
{
    if (!begin()) {
        return false;
    }
    if (m_adding) {
        m_pendingTitle.reset();
        m_pendingText.reset();
        m_adding = false;
        m_pos = -1;
        return true;
    }
    const int pos = AbsolutePosition();
    if (pos < 0) {
        return true;
    }
    {
        StatementUse use(*m_delete);
        m_delete->bind(1, m_keys[size_t(pos)]);
        if (m_delete->step() != SQLITE_DONE) {
            return fail(StoreError::Kind::Write);
        }
    }
    // No row deleted: either another window removed it already, which is just as good, or it
    // is the only entry left in the file. The row itself is asked which, since value() would
    // answer with a pending change.
    if (m_db.changes() == 0) {
        StatementUse use(*m_selectTitle);
        m_selectTitle->bind(1, m_keys[size_t(pos)]);
        switch (m_selectTitle->step()) {
        case SQLITE_DONE:
            break;
        case SQLITE_ROW:
            m_error = {StoreError::Kind::Write, m_file,
                       QStringLiteral("It is the last entry in the file: another window or "
                                      "program has removed the others.")};
            return false;
        default:
            return fail(StoreError::Kind::Read);
        }
    }
    m_pendingTitle.reset();
    m_pendingText.reset();
    m_keys.erase(m_keys.begin() + pos);
    m_pos = -1;
    forgetFetched();
    return true;
}

bool Recordset::Refresh(QStringList* titles)
{
    if (!begin() || !store()) {
        return false;
    }
    return loadKeys(titles);
}

bool Recordset::ReadTitles(QStringList& titles)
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
            titles.append(rc == SQLITE_ROW ? m_selectTitle->columnText(0) : QString());
        }
    } else {
        // One pass in rowid order, matched against the keys: rows added by others since the
        // keys were read are passed over, a row removed meanwhile gives an empty line, as
        // reading it by its key does.
        Statement& scan = *m_selectKeysTitles;
        StatementUse use(scan);
        int rc = scan.step();
        for (qint64 key : m_keys) {
            while (rc == SQLITE_ROW && scan.columnInt64(0) < key) {
                rc = scan.step();
            }
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
                return fail(StoreError::Kind::Read);
            }
            if (rc == SQLITE_ROW && scan.columnInt64(0) == key) {
                titles.append(scan.columnText(1));
                rc = scan.step();
            } else {
                titles.append(QString());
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
        Statement& select = column == Column::Title ? *m_selectTitle : *m_selectText;
        StatementUse use(select);
        select.bind(1, m_keys[size_t(m_pos)]);
        switch (select.step()) {
        case SQLITE_ROW:
            cached = select.columnText(0);
            break;
        case SQLITE_DONE:
            m_currentRemoved = true;
            cached = QString();
            break;
        default:
            fail(StoreError::Kind::Read);
            return {};
        }
    }
    return *cached;
}

bool Recordset::setValue(Column column, const QString& text)
{
    if (!hasCurrent()) {
        return false;
    }
    if (value(column) != text) {
        pending(column) = text;
    }
    return true;
}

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
