#include "entry_table.h"

#include <sqlite3.h>

namespace store {

namespace {

QByteArray quotedName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

std::unique_ptr<Statement> prepareOne(Database& db, const QByteArray& sql)
{
    return std::make_unique<Statement>(db, sql.constData());
}

} // namespace

EntryTable::EntryTable(Database& db, const QString& table, const QString& file)
    : m_db(db), m_table(table), m_file(file)
{
}

EntryTable::~EntryTable() = default;

bool EntryTable::prepare()
{
    Database& db = m_db;
    const QByteArray t = quotedName(m_table);
    // Order is insertion order, always: the rowid never changes when an entry is stored.
    m_selectKeysTitles = prepareOne(db, "SELECT rowid, Title FROM " + t + " ORDER BY rowid");
    m_selectTitle = prepareOne(db, "SELECT Title FROM " + t + " WHERE rowid = ?1");
    // Both fields at once: what a store later checks is one moment's state of the entry.
    m_selectRow = prepareOne(db, "SELECT Title, Text FROM " + t + " WHERE rowid = ?1");
    // A NULL parameter leaves its field as it is, so only what was typed is written.
    m_update = prepareOne(db, "UPDATE " + t +
                                  " SET Title = coalesce(?1, Title), "
                                  "Text = coalesce(?2, Text) WHERE rowid = ?3");
    m_insert = prepareOne(db, "INSERT INTO " + t + " (Title, Text) VALUES (?1, ?2)");
    // However stale the record set's keys are, the file always keeps one entry.
    m_delete = prepareOne(db, "DELETE FROM " + t + " WHERE rowid = ?1 AND EXISTS (SELECT 1 FROM " +
                                  t + " WHERE rowid <> ?1)");
    // Changes with every commit of another connection, VACUUM included, and costs a glance
    // at the file's header: cheap enough to ask before every quick copy.
    m_dataVersion = prepareOne(db, "PRAGMA data_version");
    // A connection opened anew counts from its own start: what was noted before says nothing.
    m_keysVersion = -1;
    return m_selectKeysTitles->isValid() && m_selectTitle->isValid() && m_selectRow->isValid() &&
           m_update->isValid() && m_insert->isValid() && m_delete->isValid() &&
           m_dataVersion->isValid();
}

void EntryTable::clear()
{
    for (auto* statement : {&m_selectKeysTitles, &m_selectTitle, &m_selectRow, &m_update, &m_insert,
                            &m_delete, &m_dataVersion}) {
        *statement = nullptr;
    }
    m_keysVersion = -1;
}

namespace {

bool readDataVersion(Statement& pragma, qint64& version)
{
    StatementUse use(pragma);
    if (pragma.step() != SQLITE_ROW) {
        return false;
    }
    version = pragma.columnInt64(0);
    return true;
}

} // namespace

void EntryTable::noteKeysRead()
{
    qint64 version = -1;
    m_keysVersion = m_dataVersion && readDataVersion(*m_dataVersion, version) ? version : -1;
}

bool EntryTable::changedSinceKeysRead(bool& changed)
{
    qint64 version = -1;
    if (!m_dataVersion || !readDataVersion(*m_dataVersion, version)) {
        return false;
    }
    changed = m_keysVersion < 0 || version != m_keysVersion;
    return true;
}

bool EntryTable::readRow(qint64 key, std::unique_ptr<StoredRow>& row, QString* title, QString* text)
{
    StatementUse use(*m_selectRow);
    m_selectRow->bind(1, key);
    switch (m_selectRow->step()) {
    case SQLITE_ROW:
        row = std::make_unique<StoredRow>(m_selectRow->columnValue(0), m_selectRow->columnValue(1));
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

StoreError EntryTable::error(StoreError::Kind kind) const
{
    const QString cause =
        kind == StoreError::Kind::Write
            ? describeWriteError(m_db.errorCode(), m_db.errorText(), m_db.systemErrno(), m_file)
            : describeSqliteError(m_db.errorCode(), m_db.errorText(), m_db.systemErrno());
    return {kind, m_file, cause, isTemporary(m_db.errorCode())};
}

} // namespace store
