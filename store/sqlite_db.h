#pragma once

#include <QString>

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
    void takeError();

    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    int m_errorCode = 0;
    QString m_errorText;
};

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
    void bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code; on an error the database keeps its text.
    int step();
    void reset();

    qint64 columnInt64(int column) const;
    // NULL reads as an empty text: a file made by another tool may hold NULL fields.
    QString columnText(int column) const;

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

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
