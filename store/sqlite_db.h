#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// One connection to an SQLite file. Nothing here throws or shows anything: calls answer
// whether they worked and the connection keeps the text of its last error.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // flags are SQLite's SQLITE_OPEN_* flags; a file that does not exist is created only
    // when they ask for it.
    bool open(const QString& path, int flags);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    bool exec(const char* sql);
    bool isReadOnly() const;
    bool inTransaction() const;
    int changes() const;
    qint64 lastInsertRowId() const;

    int errorCode() const { return m_errorCode; }
    const QString& errorText() const { return m_errorText; }
    // The operating system's error behind the last one, 0 if there was none.
    int systemErrno() const { return m_systemErrno; }
    void takeError();

    // Waits up to `ms` for another connection's lock, but only once a command: once a wait
    // has run out, every later lock in the same command fails at once, so that one click
    // never freezes the window for several waits in a row.
    void waitForLocks(int ms);
    // Lock conflicts fail at once until waitForLocks is called again.
    void waitForNoLocks();
    int lockWaitMs() const { return m_waitMs; }

    sqlite3* handle() const { return m_db; }

    // A folder that the open file lives in, made for this connection alone (a private copy
    // of a file that cannot be read where it is): it goes when the connection closes.
    void keepFolderWhileOpen(std::unique_ptr<QTemporaryDir> folder);
    // True when the file the connection has open no longer has its name: another program
    // renamed, replaced or deleted it. Asks the file system, so it is cheap but not free.
    bool fileHasMoved() const;

private:
    static int onBusy(void* self, int count);

    sqlite3* m_db = nullptr;
    int m_errorCode = 0;
    int m_systemErrno = 0;
    QString m_errorText;
    int m_waitMs = 0;
    QElapsedTimer m_waiting;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// A new command begins: the user's next action may wait for a lock once again.
void newCommand();
// How many lock waits have run out in this process; for tests and diagnostics.
int lockWaitsRunOut();

// One field's value exactly as the file holds it: its type and its bytes, so that a text the
// program would read the same way still compares unequal when anything in the file differs.
struct FieldValue {
    int type = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    // A text's or BLOB's bytes; for a number, the text SQLite reads it as ("42", "1.5").
    QByteArray bytes;
    qint64 integer = 0;
    double real = 0;

    bool operator==(const FieldValue& other) const = default;
};

// Title and Text of one row exactly as the file holds them.
using StoredRow = std::pair<FieldValue, FieldValue>;

// One field of a statement's current row as SQLite holds it, read once: its type, and its
// bytes (a number's as the text SQLite gives it), valid until the statement steps again.
struct StoredField {
    int type = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    QByteArrayView bytes;
    qint64 integer = 0;
    double real = 0;
};
StoredField storedField(sqlite3_stmt* stmt, int column);

// A prepared statement. Binding is 1-based, columns are 0-based. Reset it as soon as its
// rows are read: a statement left stepping holds a read lock on the file, and another
// connection's write then waits for it and fails.
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    void bind(int index, qint64 value);
    // An empty string binds as an empty text, never as NULL: the fields hold text.
    void bind(int index, const QString& value);
    // The text's UTF-8 as a BLOB: a field another tool keeps as a BLOB stays one.
    void bindBlob(int index, const QString& value);
    void bindNull(int index);
    // Binds `field` as bindStoredField does.
    void bindStored(int index, const StoredField& field);

    // SQLITE_ROW, SQLITE_DONE or an error code; on an error the database keeps its text.
    int step();
    void reset();

    qint64 columnInt64(int column) const;
    FieldValue columnValue(int column) const;
    // NULL reads as an empty text: a file made by another tool may hold NULL fields.
    QString columnText(int column) const;
    // The column's bytes as SQLite holds them, valid until the next step; empty for NULL.
    QByteArrayView columnBytes(int column) const;
    StoredField storedField(int column) const { return store::storedField(m_stmt, column); }

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Binds `field` to parameter `index` of `to` as it is stored: a text with the same bytes
// (valid UTF-8 or not), a BLOB as a BLOB, a number as that number. NULL binds as an empty
// text, since the fields hold text. The bytes are not copied.
void bindStoredField(sqlite3_stmt* to, int index, const StoredField& field);

// Resets a statement when the scope ends, whatever way it ends.
class StatementUse {
public:
    explicit StatementUse(Statement& statement) : m_statement(statement) {}
    ~StatementUse() { m_statement.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    Statement& m_statement;
};

} // namespace store
