// Converting an Access email.mdb, beside its floor. Each run copies the Access file into a
// fresh folder as email.mdb (not timed), then times either the program's conversion
// (transfer::convertAccessFile: read, write, sync, backup, rename) or the floor: libmdb
// alone reading the same rows into its own bound buffers and SQLite inserting them into a new
// file in one transaction, synced at commit. Prints one line:
//     mode=program n=ENTRIES ms=MEDIAN maxrss_kb=PEAK
//
//     bench_conversion program|floor ACCESS_FILE RUNS

#include "bench_util.h"
#include "entry_import.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <mdbtools.h>
#include <sqlite3.h>

namespace {

// Returns the number of rows copied, or -1 when the Access file or its table cannot be read or an
// insert fails. The two buffers are the whole path of the data: libmdb fills them and SQLite reads
// from them.
qint64 floorCopy(const QString& access, const QString& target)
{
    MdbHandle* mdb = mdb_open(QFile::encodeName(access).constData(), MDB_NOFLAGS);
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) {
        return -1;
    }
    char mainName[] = "Main";
    MdbTableDef* table = mdb_read_table_by_name(mdb, mainName, MDB_TABLE);
    if (!table) {
        return -1;
    }
    mdb_read_columns(table);
    mdb_rewind_table(table);
    // Sized by the handle's own bind_size, the room libmdb counts on when it writes a bound
    // column.
    std::vector<char> title(mdb->bind_size);
    std::vector<char> text(mdb->bind_size);
    int titleLen = 0;
    int textLen = 0;
    char titleName[] = "Title";
    char textName[] = "Text";
    // Bound before the first fetch: from then on each mdb_fetch_row overwrites the same buffers
    // and lengths.
    mdb_bind_column_by_name(table, titleName, title.data(), &titleLen);
    mdb_bind_column_by_name(table, textName, text.data(), &textLen);

    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(target).constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Set before BEGIN, because SQLite does not change this setting inside a transaction.
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // One transaction around every insert; without it each row would be committed and synced by
    // itself.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "Title TEXT NOT NULL DEFAULT '', Text TEXT NOT NULL DEFAULT '')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)", -1, &insert, nullptr);
    qint64 rows = 0;
    while (mdb_fetch_row(table)) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the bytes. That holds
        // here because the buffers stay unchanged until the step is done; the next fetch comes
        // after the reset.
        sqlite3_bind_text(insert, 1, title.data(), titleLen, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, text.data(), textLen, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            rows = -1;
            break;
        }
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(insert);
        ++rows;
    }
    // Finalized before the close, since sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    mdb_free_tabledef(table);
    mdb_close(mdb);
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_conversion program|floor ACCESS_FILE RUNS\n");
        return 2;
    }
    const bool floor = QByteArray(argv[1]) == "floor";
    const QString access = QString::fromLocal8Bit(argv[2]);
    const int runs = std::max(1, std::atoi(argv[3]));
    std::vector<double> samples;
    qint64 entries = 0;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("email.mdb"));
        if (!QFile::copy(access, file)) {
            return 1;
        }
        const std::int64_t start = bench::monotonicNs();
        if (floor) {
            entries = floorCopy(file, folder.filePath(QStringLiteral("new.mdb")));
        } else {
            const transfer::ConversionResult result = transfer::convertAccessFile(file);
            entries = result.error.isError() ? -1 : result.entries;
            if (result.error.isError()) {
                std::fprintf(stderr, "%s\n", qPrintable(result.error.cause));
            }
        }
        samples.push_back(double(bench::monotonicNs() - start) / 1e6);
        if (entries < 0) {
            return 1;
        }
    }
    std::printf("mode=%s n=%lld ms=%.1f maxrss_kb=%ld\n", floor ? "floor" : "program",
                static_cast<long long>(entries), bench::median(samples), bench::peakRssKb());
    return 0;
}
