/*
 * Turns three kinds of file into one stream of title and text rows. makeSource picks the class by
 * kind, and a copy then goes through open, prepare, total and read, where read hands each row to
 * the caller's sink until the sink returns false or the rows end. The choice of table, columns or
 * separator is kept in the source and has to be made before the step that uses it. Rows from
 * Access and CSV files are encoded to UTF-8 here, while those of an entry file pass on as SQLite
 * holds them. Errors of the Access reader are translated into StoreError on the way out.
 */
#include "entry_source.h"

#include "access_entry_table.h"
#include "access_file.h"
#include "entry_file.h"

#include <QCoreApplication>
#include <sqlite3.h>
#include <sys/stat.h>

namespace transfer {

using namespace store;
using access_reader::AccessFile;
using access_reader::AccessTable;

namespace {

// What the Access reader reports, as the store reports it: the same kind, cause and file,
// the file named as the messages name it.
StoreError storeError(const access_reader::AccessError& error)
{
    using K = access_reader::AccessError::Kind;
    // A kind without a case below would leave as Kind::None with its cause still set, so a kind
    // added to the reader needs its case here.
    StoreError::Kind kind = StoreError::Kind::None;
    switch (error.kind) {
    case K::None:
        return {};
    case K::Open:
        kind = StoreError::Kind::Open;
        break;
    case K::Read:
        kind = StoreError::Kind::Read;
        break;
    case K::Password:
        kind = StoreError::Kind::Password;
        break;
    }
    return {kind, nativePath(error.file), error.cause};
}

// The field is made from a view of the array, so `utf8` has to outlive every use of the result.
StoredField textField(const QByteArray& utf8)
{
    StoredField field;
    field.type = SQLITE_TEXT;
    // Never a null pointer: SQLite would store NULL for an empty text.
    field.bytes = utf8.isEmpty() ? QByteArrayView("", 0) : QByteArrayView(utf8);
    return field;
}

// True when both names lead to one file.
bool sameFileFollowed(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    // stat follows symbolic links, so a link and its target count as one file, as do two hard
    // links. Where either name cannot be examined, the answer is false.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

// The ending is tested first, so a file with a CSV ending is never examined as an Access database.
// Whatever neither test claims is taken for an entry file, and opening it has to show whether it
// is one.
SourceKind sourceKind(const QString& path)
{
    if (isCsvFile(path)) {
        return SourceKind::Csv;
    }
    return access_reader::isAccessFile(path) ? SourceKind::Access : SourceKind::EntryFile;
}

std::unique_ptr<EntrySource> makeSource(const QString& path)
{
    switch (sourceKind(path)) {
    case SourceKind::Csv:
        return std::make_unique<CsvSource>(path);
    case SourceKind::Access:
        return std::make_unique<AccessSource>(path);
    case SourceKind::EntryFile:
        break;
    }
    return std::make_unique<EntryFileSource>(path);
}

EntrySource::EntrySource(QString path) : m_path(std::move(path)) {}

EntrySource::~EntrySource() = default;

StoreError EntrySource::open(const QString& password)
{
    const StoreError error = openFile(password);
    // Follows the latest attempt: a failed second opening also clears the flag of an earlier
    // success.
    m_open = !error.isError();
    return error;
}

StoreError EntrySource::prepare(const QString&) { return {}; }

AccessSource::AccessSource(const QString& path)
    : EntrySource(path), m_access(std::make_unique<AccessFile>())
{
}

// Defined here, where AccessFile is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
AccessSource::~AccessSource() = default;

StoreError AccessSource::openFile(const QString& password)
{
    return storeError(m_access->open(path(), password));
}

QList<SourceTable> AccessSource::tables() const
{
    QList<SourceTable> tables;
    for (const AccessTable& table : m_access->tables()) {
        SourceTable found{table.name, {}, table.rowCount};
        for (const access_reader::AccessField& field : table.textFields) {
            found.fields.append(field.name);
        }
        tables.append(found);
    }
    return tables;
}

bool AccessSource::findFields(QString& table, QString& title, QString& text) const
{
    const AccessTable* found = m_access->findTable(table);
    const access_reader::AccessField* titleField =
        found ? AccessFile::findField(*found, title) : nullptr;
    const access_reader::AccessField* textField =
        found ? AccessFile::findField(*found, text) : nullptr;
    // The arguments are written only once all three names are found, so a false answer leaves the
    // caller's strings as they were.
    if (!found || !titleField || !textField) {
        return false;
    }
    table = found->name;
    title = titleField->name;
    text = textField->name;
    return true;
}

void AccessSource::setFields(const QString& table, const QString& title, const QString& text)
{
    m_table = table;
    m_title = title;
    m_text = text;
}

StoreError AccessSource::useEntryTable()
{
    const AccessTable* table = nullptr;
    if (const StoreError error = storeError(access_reader::findEntryTable(*m_access, table));
        error.isError()) {
        return error;
    }
    setFields(table->name, QStringLiteral("Title"), QStringLiteral("Text"));
    return {};
}

StoreError AccessSource::prepare(const QString&)
{
    if (!m_access->findTable(m_table)) {
        // Both values go into one arg() call, so a table name that itself contains "%2" is not
        // filled in a second time.
        return openError(
            path(), QCoreApplication::translate("EntrySource", "The database has no table %1.%2")
                        .arg(m_table, m_access->catalogDamage()));
    }
    return {};
}

qint64 AccessSource::total() const
{
    const AccessTable* table = m_access->findTable(m_table);
    return table ? table->rowCount : 0;
}

StoreError AccessSource::read(const RowSink& sink)
{
    return storeError(m_access->readRows(m_table, m_title, m_text,
                                         [&](const QString& title, const QString& text) {
                                             // The two arrays live until the sink returns, and the
                                             // fields only point into them; a sink that keeps a
                                             // row must copy it.
                                             const QByteArray t = title.toUtf8();
                                             const QByteArray x = text.toUtf8();
                                             return sink(textField(t), textField(x));
                                         }));
}

qint64 AccessSource::replacedCharacters() const { return m_access->replacedCharacters(); }

CsvSource::CsvSource(const QString& path) : EntrySource(path) {}

CsvColumns CsvSource::inspect(QChar separator) const { return inspectCsvFile(path(), separator); }

void CsvSource::setColumns(QChar separator, bool firstRowNamesColumns, int titleColumn,
                           int textColumn)
{
    m_separator = separator;
    m_firstRowNamesColumns = firstRowNamesColumns;
    m_titleColumn = titleColumn;
    m_textColumn = textColumn;
}

// The separator is used at opening, so setColumns has to come before open for its separator to
// count. The password is ignored.
StoreError CsvSource::openFile(const QString&) { return m_reader.open(path(), m_separator); }

qint64 CsvSource::total() const { return m_reader.size(); }

qint64 CsvSource::progressAt(qint64) const { return m_reader.bytesRead(); }

// Gives the full size whatever the row count, so a finished copy of a 5000-byte file shows 5000 of
// 5000.
qint64 CsvSource::progressAtEnd(qint64) const { return total(); }

StoreError CsvSource::read(const RowSink& sink)
{
    QStringList fields;
    bool first = m_firstRowNamesColumns;
    while (m_reader.next(fields)) {
        if (first) {
            first = false;
            continue;
        }
        // value() gives an empty string for a column the record lacks: with text column 3, a
        // record of two fields still becomes a row, with empty text.
        const QByteArray title = fields.value(m_titleColumn).toUtf8();
        const QByteArray text = fields.value(m_textColumn).toUtf8();
        if (!sink(textField(title), textField(text))) {
            break;
        }
    }
    // next() returning false ends the loop at the end of the file and on a failure alike; the
    // reader's error tells them apart.
    return m_reader.error();
}

EntryFileSource::EntryFileSource(const QString& path) : EntrySource(path) {}

EntryFileSource::~EntryFileSource() = default;

StoreError EntryFileSource::openFile(const QString&)
{
    return openEntryFile(m_db, path(), QStringLiteral("Main"), true);
}

// Reports the connection's latest error, so call it straight after the failing step, before
// another SQLite call replaces it.
StoreError EntryFileSource::readFailed() const
{
    return StoreError{StoreError::Kind::Read, nativePath(path()),
                      describeSqliteError(m_db.errorCode(), m_db.errorText())};
}

StoreError EntryFileSource::prepare(const QString& target)
{
    m_itself = sameFileFollowed(path(), target);
    // When the source is the target, no read transaction is opened on the file that is to be
    // written, and m_total stays 0.
    if (!m_itself) {
        Statement count(m_db, "SELECT count(*) FROM Main");
        StatementUse use(count);
        // BEGIN comes before the count, so the count and the later SELECT read the same state of
        // the file, and the total fits the rows even if another program writes meanwhile.
        if (!m_db.exec("BEGIN") || !count.isValid() || count.step() != SQLITE_ROW) {
            return readFailed();
        }
        m_total = count.columnInt64(0);
    }
    m_select.emplace(m_db, "SELECT Title, Text FROM Main ORDER BY rowid");
    if (!m_select->isValid()) {
        return readFailed();
    }
    return {};
}

// Needs a successful prepare first, as m_select is dereferenced without a check.
StoreError EntryFileSource::read(const RowSink& sink)
{
    // Bytes that are not valid UTF-8, a character cut off at the end and a BLOB stay exactly
    // what they were.
    StatementUse use(*m_select);
    int rc;
    while ((rc = m_select->step()) == SQLITE_ROW) {
        if (!sink(m_select->storedField(0), m_select->storedField(1))) {
            return {};
        }
    }
    // Only SQLITE_DONE means that the rows ran out; any other code ends the loop as a read error.
    return rc == SQLITE_DONE ? StoreError{} : readFailed();
}

} // namespace transfer
