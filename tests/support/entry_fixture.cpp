/*
 * Creates, alters and reads entry files through SQLite's C interface or as raw bytes. Most
 * functions open a connection of their own and close it before returning, so a test sees what is
 * really in the file and no lock stays behind. OtherProgram is the exception: it keeps its
 * connection open between calls so that a test can hold a transaction. A failure in Connection
 * ends the whole test program, whereas readSchema and fileBytes answer with an empty result.
 */
#include "entry_fixture.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>
#include <sqlite3.h>

namespace fixture {

namespace {

// Opens the file for reading and writing, creating it if needed, and closes it at the end of the
// scope.
struct Connection {
    explicit Connection(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            qFatal("fixture: cannot open %s", qPrintable(path));
        }
        // Waits up to five seconds for a lock held by another connection before giving up.
        sqlite3_busy_timeout(db, 5000);
    }
    // sqlite3_close refuses to close while a prepared statement remains, so users of this type
    // finalize theirs before the scope ends.
    ~Connection() { sqlite3_close(db); }
    void exec(const QString& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            qFatal("fixture: %s: %s", qPrintable(sql), message);
        }
    }
    sqlite3* db = nullptr;
};

} // namespace

// The file must not have a table Main yet, or CREATE TABLE fails and ends the program.
void writeEntryFile(const QString& path, const std::vector<Entry>& entries)
{
    Connection c(path);
    c.exec(QStringLiteral("CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "Title TEXT NOT NULL DEFAULT '', Text TEXT NOT NULL DEFAULT '')"));
    // One transaction for all rows spares a commit, with its wait for the disk, after each insert.
    c.exec(QStringLiteral("BEGIN"));
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(c.db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)", -1, &insert,
                       nullptr);
    for (const auto& [title, text] : entries) {
        const QByteArray t = title.toUtf8();
        const QByteArray x = text.toUtf8();
        // The length is passed so that a NUL inside the title is stored too. SQLITE_TRANSIENT
        // makes SQLite copy the bytes, which live only for this round of the loop.
        sqlite3_bind_text(insert, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, x.constData(), int(x.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            qFatal("fixture: insert failed");
        }
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    c.exec(QStringLiteral("COMMIT"));
}

std::vector<Entry> entriesOf(const QStringList& titles)
{
    std::vector<Entry> entries;
    for (const QString& title : titles) {
        entries.emplace_back(title, QStringLiteral("text ") + title);
    }
    return entries;
}

// The temporary Connection lives until the end of the statement, so the file is closed again
// before this returns.
void execSql(const QString& path, const QString& sql) { Connection(path).exec(sql); }

std::vector<Entry> readEntries(const QString& path)
{
    Connection c(path);
    std::vector<Entry> entries;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(c.db, "SELECT Title, Text FROM Main ORDER BY rowid", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        auto text = [&](int column) {
            // Kept whole: a leading U+FEFF is a character of the field, not a byte order mark.
            QStringDecoder decoder(QStringConverter::Utf8,
                                   QStringConverter::Flag::ConvertInitialBom);
            // The byte count comes from SQLite, so a NUL does not end the field. The QString is
            // built at once because SQLite's pointer holds only until the next step.
            return QString(decoder.decode(
                QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(select, column)),
                               sqlite3_column_bytes(select, column))));
        };
        entries.emplace_back(text(0), text(1));
    }
    sqlite3_finalize(select);
    return entries;
}

QStringList readTitles(const QString& path)
{
    QStringList titles;
    for (const auto& entry : readEntries(path)) {
        titles.append(entry.first);
    }
    return titles;
}

QStringList readRowBytes(const QString& path)
{
    Connection c(path);
    QStringList rows;
    sqlite3_stmt* select = nullptr;
    // An entry "a" with text "b" in row 1 gives "1 text 61 text 62". The type is included because
    // a blob and a text can have the same bytes, and hex() keeps the result plain ASCII.
    sqlite3_prepare_v2(c.db,
                       "SELECT rowid || ' ' || typeof(Title) || ' ' || hex(Title) || ' ' || "
                       "typeof(Text) || ' ' || hex(Text) FROM Main ORDER BY rowid",
                       -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        rows.append(
            QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))));
    }
    sqlite3_finalize(select);
    return rows;
}

QStringList readSchema(const QString& path)
{
    QStringList rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    // Opened read-only and without the create flag, so asking for the schema of a missing file
    // does not bring it into being.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master ORDER BY name", -1,
                           &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < 3; ++i) {
                // SQLite holds NULL as the sql of indexes it makes by itself; that becomes an
                // empty third field.
                columns.append(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(select, i))));
            }
            rows.append(columns.join(QLatin1Char('|')));
        }
    }
    // Both calls accept a null pointer, and a handle must be closed even when opening failed, so
    // this one path serves every outcome.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

void spoilRootPage(const QString& path, const QString& name)
{
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        // The inner scope closes the connection before the file is overwritten behind SQLite's
        // back.
        Connection c(path);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(c.db,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                           "sqlite_master WHERE name = ?1",
                           -1, &select, nullptr);
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(select, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) {
            page = sqlite3_column_int64(select, 0);
            pageSize = sqlite3_column_int64(select, 1);
        }
        sqlite3_finalize(select);
    }
    // Stays 0 when no object has that name; a view, which has no page, is refused as well.
    if (page < 1) {
        qFatal("fixture: no table or index %s", qPrintable(name));
    }
    QFile file(path);
    // Pages count from 1: with 4,096-byte pages, page 3 starts at byte 8,192. ReadWrite is needed
    // because WriteOnly alone would empty the file first.
    if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * pageSize) ||
        file.write(QByteArray(int(pageSize), char(0xA5))) != pageSize) {
        qFatal("fixture: cannot overwrite a page of %s", qPrintable(path));
    }
}

OtherProgram::OtherProgram(const QString& path)
{
    // Without the create flag the file has to exist already.
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
}

bool OtherProgram::exec(const char* sql)
{
    // False also after release(), when there is no connection left.
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void OtherProgram::release()
{
    if (m_db) {
        // Fails harmlessly when no transaction is open, so the result is ignored. Clearing m_db
        // afterwards lets the destructor call release() again without effect.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

} // namespace fixture
