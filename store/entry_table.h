#pragma once

#include "sqlite_db.h"
#include "store_error.h"

#include <QString>
#include <memory>

namespace store {

// One entry table on one connection: the text of every statement the record set runs, the
// statements prepared from it, and a row read by its key.
//
// Owns: the SQL, the prepared statements, and the words for the connection's last error.
// Never: keeps a statement stepping between calls, begins or ends a transaction, or decides
// what is stored or where the cursor stands.
class EntryTable {
public:
    EntryTable(Database& db, const QString& table, const QString& file);
    ~EntryTable();
    EntryTable(const EntryTable&) = delete;
    EntryTable& operator=(const EntryTable&) = delete;

    // False when a statement could not be prepared; the connection says why.
    bool prepare();
    // Every statement goes, so that none keeps the connection's file open.
    void clear();
    // False after clear() or a failed prepare() with no statements since.
    bool isPrepared() const { return m_selectRow != nullptr; }

    // The row under `key`, or none when it is gone; with `title` and `text`, its fields as
    // the window shows them as well. False when the row cannot be read.
    bool readRow(qint64 key, std::unique_ptr<StoredRow>& row, QString* title = nullptr,
                 QString* text = nullptr);

    // Notes what the file holds as the keys are read: whatever another connection commits
    // after this, a VACUUM or a key given to another entry among it, shows in
    // changedSinceKeysRead. Taken before the keys, so that a commit in between counts too.
    void noteKeysRead();
    // Whether another connection has committed anything since noteKeysRead, or whether that
    // is unknown (never noted, or noted on a connection opened again since): then true as
    // well. False when the file cannot be asked; the connection says why.
    bool changedSinceKeysRead(bool& changed);

    // The connection's last error as the user reads it, for a call of `kind`.
    StoreError error(StoreError::Kind kind) const;

    Database& db() const { return m_db; }
    const QString& file() const { return m_file; }

    // Every key with its Title, in the table's order.
    Statement& keysAndTitles() { return *m_selectKeysTitles; }
    // ?1 key: the Title.
    Statement& titleByKey() { return *m_selectTitle; }
    // ?1 Title, ?2 Text, ?3 key; a NULL field stays as it is.
    Statement& update() { return *m_update; }
    // ?1 Title, ?2 Text.
    Statement& insert() { return *m_insert; }
    // ?1 key; never the table's last row.
    Statement& remove() { return *m_delete; }

private:
    Database& m_db;
    QString m_table;
    QString m_file;
    std::unique_ptr<Statement> m_selectKeysTitles;
    std::unique_ptr<Statement> m_selectTitle;
    std::unique_ptr<Statement> m_selectRow;
    std::unique_ptr<Statement> m_update;
    std::unique_ptr<Statement> m_insert;
    std::unique_ptr<Statement> m_delete;
    std::unique_ptr<Statement> m_dataVersion;
    // SQLite's count of the commits other connections made, as the keys were read; -1 when
    // unknown.
    qint64 m_keysVersion = -1;
};

} // namespace store
