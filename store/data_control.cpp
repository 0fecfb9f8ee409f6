/*
 * Opens the entry file on first use and keeps one record set over it until a file is named again.
 * A failed open is kept too, as a record set that carries the error, so Recordset() does not try
 * the file again before then.
 */
#include "data_control.h"

#include "entry_file.h"
#include "store_error.h"

#include <sqlite3.h>

namespace store {

DataControl::DataControl(const QString& databaseName) : m_databaseName(databaseName) {}

// The record set's statements go before the connection they belong to.
DataControl::~DataControl() { m_recordset.reset(); }

// Naming the file again opens it anew, so the record set sees what others stored meanwhile.
void DataControl::setDatabaseName(const QString& name)
{
    m_recordset.reset();
    m_db.close();
    m_databaseName = name;
}

bool DataControl::Refresh() { return Recordset().Refresh(); }

bool DataControl::isUnavailable() const
{
    // Asks the member directly, as Recordset() would open the file just to answer.
    return m_recordset && m_recordset->lastError().kind == StoreError::Kind::Open;
}

Recordset& DataControl::Recordset(names::Titles* titles)
{
    // `titles` counts only in the call that opens the file; later calls ignore it.
    if (!m_recordset) {
        const QString file = nativePath(m_databaseName);
        const StoreError error = openEntryFile(m_db, m_databaseName, RecordSource, ReadOnly);
        if (error.isError()) {
            m_recordset = store::Recordset::unavailable(m_db, error);
        } else {
            if (Exclusive) {
                m_db.exec("PRAGMA locking_mode = EXCLUSIVE");
            }
            m_recordset = std::make_unique<store::Recordset>(m_db, RecordSource, file, titles);
            m_recordset->setReopen([this] {
                const StoreError reopened =
                    openEntryFile(m_db, m_databaseName, RecordSource, ReadOnly);
                // The locking mode belongs to the connection, not the file, so reopening must set
                // it again.
                if (!reopened.isError() && Exclusive) {
                    m_db.exec("PRAGMA locking_mode = EXCLUSIVE");
                }
                return reopened;
            });
        }
    }
    return *m_recordset;
}

void DataControl::ReleaseCache()
{
    if (m_db.isOpen()) {
        sqlite3_db_release_memory(m_db.handle());
    }
}

} // namespace store
