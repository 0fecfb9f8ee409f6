#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct sqlite3;

// Entry files for tests, written with SQLite directly so that they do not depend on the code
// under test.
namespace fixture {

using Entry = std::pair<QString, QString>; // Title, Text

// A file as the program itself creates it: table Main (id, Title, Text), entries in order.
void writeEntryFile(const QString& path, const std::vector<Entry>& entries);
// Entries named by their titles, each with the text "text <title>".
std::vector<Entry> entriesOf(const QStringList& titles);
// Runs SQL on a file (creating it if missing); fails the test on error.
void execSql(const QString& path, const QString& sql);
// Every entry of table Main in rowid order.
std::vector<Entry> readEntries(const QString& path);
QStringList readTitles(const QString& path);
// Every row of table Main as SQLite holds it: its rowid and each field's type and bytes, for
// telling whether anything was written at all.
QStringList readRowBytes(const QString& path);
// Every object of the file's schema as "type|name|sql", by name; empty when it cannot be read.
QStringList readSchema(const QString& path);
QByteArray fileBytes(const QString& path);
// Writes `bytes` as the whole of the file; fails the test when that does not work.
void writeFileBytes(const QString& path, const QByteArray& bytes);
// Overwrites the first page of table or index `name` with bytes that are no b-tree page.
void spoilRootPage(const QString& path, const QString& name);

// Another program's connection to the file. It has no busy timeout, so a lock that anyone
// else holds makes exec() fail at once; what it began and did not commit is rolled back by
// release() or at the end.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path);
    ~OtherProgram() { release(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool exec(const char* sql);
    void release();

private:
    sqlite3* m_db = nullptr;
};

} // namespace fixture
