#include "sqlite_db.h"

#include "titles.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

namespace store {

namespace {

int g_command = 0;
int g_waitRunOutIn = -1;
int g_waitsRunOut = 0;
// The files this process has stored something in, by the engine's name for them.
QSet<QString> g_filesChanged;

} // namespace

void newCommand() { ++g_command; }

int lockWaitsRunOut() { return g_waitsRunOut; }

Database::~Database() { close(); }

bool Database::open(const QString& path, int flags)
{
    close();
    const QByteArray name = path.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        m_errorCode = m_db ? sqlite3_extended_errcode(m_db) : rc;
        m_systemErrno = m_db ? sqlite3_system_errno(m_db) : 0;
        m_errorText =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    return true;
}

void Database::close()
{
    if (m_db) {
        // The last connection to a file in WAL mode copies what the log beside it holds into
        // the file as it closes. A log that another program left there is left as it is
        // unless this program stored something in the file, so that a file merely read
        // stays as it was, byte for byte.
        const char* file = sqlite3_db_filename(m_db, "main");
        if (file && *file) {
            const QString name = QString::fromUtf8(file);
            if (sqlite3_total_changes64(m_db) > 0) {
                g_filesChanged.insert(name);
            }
            const QFileInfo log(QString::fromUtf8(sqlite3_filename_wal(file)));
            if (!g_filesChanged.contains(name) && log.exists() && log.size() > 0) {
                sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            }
        }
        // A statement still alive (opening a file that turns out unfit closes the connection
        // under the statement that found it out) keeps the connection until it is finalized,
        // and the connection goes with the last one.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_folder.reset();
}

void Database::keepFolderWhileOpen(std::unique_ptr<QTemporaryDir> folder)
{
    m_folder = std::move(folder);
}

bool Database::fileHasMoved() const
{
    // The engine compares the inode of the file it holds open with the one the name leads
    // to now. While the old file is open its inode cannot be given to another file, so the
    // two differ exactly when the name leads elsewhere. A file opened without locking (one
    // that nothing can change) is never reported as moved.
    int moved = 0;
    return m_db &&
           sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

bool Database::exec(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        takeError();
        return false;
    }
    return true;
}

bool Database::isReadOnly() const { return m_db && sqlite3_db_readonly(m_db, "main") == 1; }

bool Database::inTransaction() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

int Database::changes() const { return sqlite3_changes(m_db); }

qint64 Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

void Database::takeError()
{
    m_errorCode = sqlite3_extended_errcode(m_db);
    m_systemErrno = sqlite3_system_errno(m_db);
    m_errorText = QString::fromUtf8(sqlite3_errmsg(m_db));
}

void Database::waitForLocks(int ms)
{
    m_waitMs = ms;
    sqlite3_busy_handler(m_db, &Database::onBusy, this);
}

void Database::waitForNoLocks() { sqlite3_busy_handler(m_db, nullptr, nullptr); }

int Database::onBusy(void* self, int count)
{
    auto* db = static_cast<Database*>(self);
    if (count == 0) {
        if (g_waitRunOutIn == g_command) {
            return 0;
        }
        db->m_waiting.start();
    }
    if (db->m_waiting.hasExpired(db->m_waitMs)) {
        g_waitRunOutIn = g_command;
        ++g_waitsRunOut;
        return 0;
    }
    QThread::msleep(count < 10 ? 1 : 10);
    return 1;
}

Statement::Statement(Database& db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) !=
        SQLITE_OK) {
        db.takeError();
        m_stmt = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bind(int index, qint64 value) { sqlite3_bind_int64(m_stmt, index, value); }

void Statement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // constData() of an empty QByteArray is "", never null, so SQLite stores ''.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindBlob(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_blob(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindNull(int index) { sqlite3_bind_null(m_stmt, index); }

void Statement::bindStored(int index, const StoredField& field)
{
    bindStoredField(m_stmt, index, field);
}

StoredField storedField(sqlite3_stmt* stmt, int column)
{
    StoredField field;
    // The type first: asking for the bytes may convert the value.
    field.type = sqlite3_column_type(stmt, column);
    const void* data = nullptr;
    switch (field.type) {
    case SQLITE_INTEGER:
        field.integer = sqlite3_column_int64(stmt, column);
        data = sqlite3_column_text(stmt, column);
        break;
    case SQLITE_FLOAT:
        field.real = sqlite3_column_double(stmt, column);
        data = sqlite3_column_text(stmt, column);
        break;
    case SQLITE_TEXT:
        data = sqlite3_column_text(stmt, column);
        break;
    case SQLITE_BLOB:
        data = sqlite3_column_blob(stmt, column);
        break;
    default:
        return field;
    }
    // A text or BLOB of no bytes may have no data at all.
    field.bytes = QByteArrayView(data ? static_cast<const char*>(data) : "",
                                 sqlite3_column_bytes(stmt, column));
    return field;
}

void bindStoredField(sqlite3_stmt* to, int index, const StoredField& field)
{
    switch (field.type) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(to, index, field.integer);
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(to, index, field.real);
        break;
    case SQLITE_BLOB:
        sqlite3_bind_blob(to, index, field.bytes.data(), int(field.bytes.size()), SQLITE_STATIC);
        break;
    case SQLITE_TEXT:
        sqlite3_bind_text(to, index, field.bytes.data(), int(field.bytes.size()), SQLITE_STATIC);
        break;
    default:
        sqlite3_bind_text(to, index, "", 0, SQLITE_STATIC);
        break;
    }
}

int Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        m_db.takeError();
    }
    return rc;
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

qint64 Statement::columnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }

FieldValue Statement::columnValue(int column) const
{
    FieldValue value;
    value.type = sqlite3_column_type(m_stmt, column);
    switch (value.type) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        if (value.type == SQLITE_INTEGER) {
            value.integer = sqlite3_column_int64(m_stmt, column);
        } else {
            value.real = sqlite3_column_double(m_stmt, column);
        }
        value.bytes = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                                 sqlite3_column_bytes(m_stmt, column));
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const void* data = value.type == SQLITE_TEXT
                               ? static_cast<const void*>(sqlite3_column_text(m_stmt, column))
                               : sqlite3_column_blob(m_stmt, column);
        value.bytes =
            QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_stmt, column));
        break;
    }
    default:
        break;
    }
    return value;
}

QString Statement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text) {
        return QString();
    }
    return names::textFromUtf8(columnBytes(column));
}

QByteArrayView Statement::columnBytes(int column) const
{
    // One look-up of the column for both its text and its length: a list is read through
    // here a name at a time. The value is used at once, on the connection's own thread.
    sqlite3_value* value = sqlite3_column_value(m_stmt, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? QByteArrayView(text, sqlite3_value_bytes(value)) : QByteArrayView();
}

} // namespace store
