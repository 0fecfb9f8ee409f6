/*
 * Opens entry files in every state the data rows describe, sound and broken, and creates new ones,
 * then checks what the store reports against what is on disk. The helpers read through SQLite's
 * own interface and list the folder, so the results do not rest on the store code under test. A
 * test builds its file in a temporary folder of its own, and where nothing may change it notes the
 * bytes and the listing before the store is called and compares them afterwards. Record sets live
 * in an inner block wherever the file is examined next, so that they are gone by then.
 */
#include "data_control.h"
#include "entry_file.h"
#include "entry_fixture.h"
#include "recordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>

using store::StoreError;

namespace {

// Every row of `sql` as its columns joined by '|', NULL written as "NULL".
QStringList query(const QString& path, const char* sql)
{
    // Both start as null so that the cleanup below works however far the calls got. If opening or
    // preparing fails, the result is an empty list, which the callers notice as a mismatch.
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QStringList rows;
    // Read-only, so that looking at a file can neither create nor change it.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // SQLite gives a null pointer for NULL but a valid one for empty text, which keeps
                // the two apart in the result.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                columns.append(text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            rows.append(columns.join(QLatin1Char('|')));
        }
    }
    // The statement goes first, because sqlite3_close refuses while one is still open. The handle
    // is closed even after a failed open, since SQLite usually hands one out then too.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Hidden and system entries are included, so that journals and other side files count as well.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// A file of Microsoft Access's kind: its first page begins with a version number and the
// engine's name.
QByteArray accessHeader(const char* engine)
{
    QByteArray page(2048, '\0');
    page.replace(0, 4, QByteArray::fromHex("00010000"));
    // Both engine names used here are 15 characters long, so the replacement fits exactly and the
    // page keeps its 2048 bytes.
    page.replace(4, 15, engine);
    return page;
}

// Overwrites the page that holds table Main's rows with bytes that are no b-tree page.
void spoilMainPage(const QString& path)
{
    // Gives one row with the root page number and the page size joined by a bar, which is split
    // below.
    const QStringList found = query(path, "SELECT rootpage, (SELECT page_size FROM "
                                          "pragma_page_size) FROM sqlite_master "
                                          "WHERE name = 'Main'");
    // In a helper a failed check returns from the helper alone. The calling test runs on but is
    // still marked as failed.
    QCOMPARE(found.size(), 1);
    const QStringList numbers = found.first().split(QLatin1Char('|'));
    const qint64 pageSize = numbers[1].toLongLong();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so with a page size of 4096 root page 2 starts at byte 4096.
    QVERIFY(file.seek((numbers[0].toLongLong() - 1) * pageSize));
    // Writes exactly one page, so the file keeps its length and the other pages stay whole.
    QCOMPARE(file.write(QByteArray(int(pageSize), char(0xA5))), pageSize);
}

// Makes over 60000 characters of text, so the table needs many pages and cutting the file loses
// most of them.
std::vector<fixture::Entry> manyEntries()
{
    std::vector<fixture::Entry> entries;
    for (int i = 0; i < 200; ++i) {
        entries.emplace_back(QStringLiteral("Entry %1").arg(i), QString(300, QLatin1Char('x')));
    }
    return entries;
}

} // namespace

class TestEntryFile : public QObject {
    Q_OBJECT

private slots:
    void openConditions_data();
    void openConditions();
    void otherColumnsLeftUntouched();
    void createMakesStarterFile();
    void createdFileFollowsUmask_data();
    void createdFileFollowsUmask();
    void createNeverReplaces_data();
    void createNeverReplaces();
    void createInMissingFolder();
};

// The name in the first column picks the branch in openConditions() that builds the file. The
// cause word has to appear in the error, in any case of letters, and is left empty where opening
// succeeds.
void TestEntryFile::openConditions_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<StoreError::Kind>("kind");
    QTest::addColumn<QString>("causeWord");
    QTest::addColumn<int>("count");

    using K = StoreError::Kind;
    QTest::newRow("missing") << "missing" << K::Open << "does not exist" << 0;
    QTest::newRow("text file") << "text" << K::Open << "not an SQLite database" << 0;
    QTest::newRow("zero bytes") << "empty" << K::Open << "empty" << 0;
    QTest::newRow("Access, Jet") << "jet" << K::Open << "Microsoft Access" << 0;
    QTest::newRow("Access, ACE") << "ace" << K::Open << "Microsoft Access" << 0;
    QTest::newRow("cut inside the header") << "short header" << K::Open << "damaged" << 0;
    QTest::newRow("table page overwritten") << "spoiled page" << K::Open << "damaged" << 0;
    QTest::newRow("cut after the first page") << "truncated" << K::Open << "damaged" << 0;
    QTest::newRow("folder") << "folder" << K::Open << "folder" << 0;
    QTest::newRow("no table Main") << "no main" << K::Open << "no table Main" << 0;
    QTest::newRow("Main without Text") << "no text" << K::Open << "lacks the field Text" << 0;
    QTest::newRow("Main without Title") << "no title" << K::Open << "lacks the field Title" << 0;
    QTest::newRow("program's own file") << "own" << K::None << "" << 2;
    // A table made by another tool, without declared types and without an id column, must still
    // open.
    QTest::newRow("Title and Text only") << "tool" << K::None << "" << 2;
    QTest::newRow("other columns too") << "extra" << K::None << "" << 2;
}

// Builds the file the row names, opens it through a DataControl and checks that a bad file gives a
// record set that refuses everything, while a good one gives its entries in order.
void TestEntryFile::openConditions()
{
    QFETCH(QString, make);
    QFETCH(StoreError::Kind, kind);
    QFETCH(QString, causeWord);
    QFETCH(int, count);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("email.mdb"));
    const std::vector<fixture::Entry> two = {{"a", "text a"}, {"b", "text b"}};
    if (make == "text") {
        fixture::writeFileBytes(path, "Dear Sir or Madam,\nthank you for your letter.\n");
    } else if (make == "empty") {
        fixture::writeFileBytes(path, {});
    } else if (make == "jet") {
        fixture::writeFileBytes(path, accessHeader("Standard Jet DB"));
    } else if (make == "ace") {
        fixture::writeFileBytes(path, accessHeader("Standard ACE DB"));
    } else if (make == "short header") {
        fixture::writeEntryFile(path, two);
        // The header of an SQLite file takes 100 bytes, so 60 keep the signature at the start but
        // not the rest.
        QVERIFY(QFile::resize(path, 60));
    } else if (make == "spoiled page") {
        fixture::writeEntryFile(path, two);
        spoilMainPage(path);
    } else if (make == "truncated") {
        fixture::writeEntryFile(path, manyEntries());
        // With SQLite's usual page size of 4096 this leaves the first page, which holds the
        // schema, and none of the pages with rows.
        QVERIFY(QFile::resize(path, 4096));
    } else if (make == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("email.mdb")));
    } else if (make == "no main") {
        // The fields are right and the table name is wrong, so the error has to be about the
        // table.
        fixture::execSql(path, "CREATE TABLE Notes (Title TEXT, Text TEXT)");
    } else if (make == "no text") {
        fixture::execSql(path, "CREATE TABLE Main (Title TEXT, Body TEXT);"
                               "INSERT INTO Main VALUES ('a', 'text a')");
    } else if (make == "no title") {
        fixture::execSql(path, "CREATE TABLE Main (Name TEXT, Text TEXT);"
                               "INSERT INTO Main VALUES ('a', 'text a')");
    } else if (make == "own") {
        fixture::writeEntryFile(path, two);
    } else if (make == "tool") {
        fixture::execSql(path, "CREATE TABLE Main (Title, Text);"
                               "INSERT INTO Main VALUES ('a', 'text a'), ('b', 'text b')");
    } else if (make == "extra") {
        // Title and Text stand second and fourth here, so they have to be found by name and not by
        // position.
        fixture::execSql(path, "CREATE TABLE Main (Category TEXT, Title TEXT, Used INTEGER, "
                               "Text TEXT);"
                               "INSERT INTO Main VALUES ('w', 'a', 1, 'text a'), "
                               "('h', 'b', 2, 'text b')");
    }
    // Taken after the setup and before the store touches the path. For the missing file the
    // listing is empty, so a file created by opening would show.
    const QByteArray bytes = fixture::fileBytes(path);
    const QStringList entries = folderEntries(dir.path());

    {
        // The inner block closes the file before the comparison at the end, so anything written on
        // closing is caught as well.
        store::DataControl data(path);
        store::Recordset& rs = data.Recordset();
        // Copied now, because the calls further down can set errors of their own.
        const StoreError opened = rs.lastError();
        QCOMPARE(opened.kind, kind);
        QCOMPARE(rs.RecordCount(), count);
        if (kind == StoreError::Kind::Open) {
            QCOMPARE(opened.file, QDir::toNativeSeparators(path));
            QVERIFY2(opened.cause.contains(causeWord, Qt::CaseInsensitive),
                     qPrintable(opened.cause));
            QVERIFY(opened.message().contains(opened.file));
            // A record set that cannot serve refuses everything and stays empty.
            QVERIFY(!rs.MoveFirst());
            QCOMPARE(rs.lastError().kind, StoreError::Kind::Open);
            QVERIFY(!rs.AddNew());
            QVERIFY(!rs.setValue(store::Column::Title, QStringLiteral("x")));
            QCOMPARE(rs.value(store::Column::Text), QString());
        } else {
            // The record set stands on the first entry after opening, without a move.
            QCOMPARE(rs.value(store::Column::Title), QStringLiteral("a"));
            QVERIFY(rs.MoveLast());
            QCOMPARE(rs.value(store::Column::Text), QStringLiteral("text b"));
        }
    }
    // Looking is all it does: no byte changes and nothing appears beside the file.
    QCOMPARE(fixture::fileBytes(path), bytes);
    // Finds a journal or another side file left behind, which the bytes of the entry file would
    // not show.
    QCOMPARE(folderEntries(dir.path()), entries);
}

void TestEntryFile::otherColumnsLeftUntouched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("email.mdb"));
    // The table has no id column, and Used has a default, which shows below whether a new row
    // leaves that column to the database.
    fixture::execSql(path, "CREATE TABLE Main (Category TEXT, Title TEXT, Used INTEGER "
                           "DEFAULT 7, Text TEXT);"
                           "INSERT INTO Main VALUES ('work', 'a', 3, 'text a'), "
                           "('home', 'b', 5, 'text b')");
    {
        store::DataControl data(path);
        store::Recordset& rs = data.Recordset();
        QVERIFY(rs.setValue(store::Column::Title, QStringLiteral("a2")));
        // Positions count from 0, so this is the second row, the one titled b.
        QVERIFY(rs.SetAbsolutePosition(1));
        QVERIFY(rs.setValue(store::Column::Text, QStringLiteral("text b2")));
        QVERIFY(rs.AddNew());
        QVERIFY(rs.setValue(store::Column::Title, QStringLiteral("c")));
        // Leaves the new record and is the last call before the block closes the file; if it
        // fails, the cause is shown.
        QVERIFY2(rs.MoveFirst(), qPrintable(rs.lastError().cause));
    }
    // The old rows keep their Category and Used. In the new row Category is NULL and Used is 7,
    // the default, so neither was written. Its Text is empty and not NULL, which query() would
    // have spelled out.
    QCOMPARE(query(path, "SELECT Category, Title, Used, Text FROM Main ORDER BY rowid"),
             QStringList({"work|a2|3|text a", "home|b|5|text b2", "NULL|c|7|"}));
}

// Checks the new file from outside first, by its schema, journal mode and query plan, and opens it
// through the store at the end.
void TestEntryFile::createMakesStarterFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("email.mdb"));
    const StoreError error = store::createEntryFile(path);
    QVERIFY2(!error.isError(), qPrintable(error.cause));

    QCOMPARE(folderEntries(dir.path()), QStringList({"email.mdb"}));
    const QStringList schema = query(path, "SELECT sql FROM sqlite_master WHERE name = 'Main'");
    QCOMPARE(schema.size(), 1);
    // AUTOINCREMENT keeps SQLite from giving the key of a deleted entry to a new one.
    QVERIFY2(schema.first().contains("id INTEGER PRIMARY KEY AUTOINCREMENT"),
             qPrintable(schema.first()));
    QCOMPARE(query(path, "SELECT name FROM pragma_table_info('Main')"),
             QStringList({"id", "Title", "Text"}));
    // The mode "delete" is the rollback journal. WAL would be recorded in the file and could put
    // side files next to it.
    QCOMPARE(query(path, "PRAGMA journal_mode"), QStringList({"delete"}));
    // The names and keys have an index of their own, in key order, and the engine reads the
    // names in key order from it alone.
    QCOMPARE(query(path, "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index'"),
             QStringList({"MainTitles|Main"}));
    // An index on both columns, with id first, can answer a query for keys and titles without
    // reading the table, whose rows also carry the texts.
    QCOMPARE(query(path, "SELECT name FROM pragma_index_info('MainTitles')"),
             QStringList({"id", "Title"}));
    const QStringList plan = query(path, "EXPLAIN QUERY PLAN SELECT rowid, Title FROM Main "
                                         "ORDER BY rowid");
    // One step means that no sort is needed; SQLite would list a temporary b-tree for the order as
    // a second step.
    QCOMPARE(plan.size(), 1);
    // The description is the last column of a plan row, so it ends the joined string whatever the
    // numbers before it are.
    QVERIFY2(plan.first().endsWith("SCAN Main USING COVERING INDEX MainTitles"),
             qPrintable(plan.first()));

    const auto entries = fixture::readEntries(path);
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries[0].first, store::starterTitle());
    QCOMPARE(entries[0].second, store::starterText());
    QVERIFY(!entries[0].first.isEmpty());
    // The starter text has more than one line.
    QVERIFY(entries[0].second.contains(QLatin1Char('\n')));

    store::DataControl data(path);
    QCOMPARE(data.Recordset().lastError().kind, StoreError::Kind::None);
    QCOMPARE(data.Recordset().RecordCount(), 1);
}

// A new entry file gets what any file the user makes gets: the umask decides, so a folder
// shared with a group stays shared and a private umask keeps the file private.
void TestEntryFile::createdFileFollowsUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    // The expected mode is 0666 without the bits of the umask: 002 leaves 0664, 022 leaves 0644
    // and 077 leaves 0600.
    QTest::newRow("group may write") << 002 << 0664;
    QTest::newRow("the usual") << 022 << 0644;
    QTest::newRow("private") << 077 << 0600;
}

void TestEntryFile::createdFileFollowsUmask()
{
    QFETCH(int, umask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("email.mdb"));
    // The umask holds for the whole process, so it is set around this one call and put back before
    // the first check, which could return early.
    const mode_t before = ::umask(mode_t(umask));
    const StoreError error = store::createEntryFile(path);
    ::umask(before);
    QVERIFY2(!error.isError(), qPrintable(error.cause));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The file type bits are masked off. Both sides are int because the data column is.
    QCOMPARE(int(info.st_mode & 07777), mode);
}

// Whatever already has the name must stay, even an empty file, which holds nothing to lose.
void TestEntryFile::createNeverReplaces_data()
{
    QTest::addColumn<QString>("make");
    QTest::newRow("entry file") << "entries";
    QTest::newRow("text file") << "text";
    QTest::newRow("zero bytes") << "empty";
    QTest::newRow("folder") << "folder";
}

void TestEntryFile::createNeverReplaces()
{
    QFETCH(QString, make);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("email.mdb"));
    if (make == "entries") {
        fixture::writeEntryFile(path, {{"mine", "my text"}});
    } else if (make == "text") {
        fixture::writeFileBytes(path, "not a database");
    } else if (make == "empty") {
        fixture::writeFileBytes(path, {});
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("email.mdb")));
    }
    const QByteArray bytes = fixture::fileBytes(path);
    const QStringList entries = folderEntries(dir.path());

    // The outcome is judged by what is on disk: the same bytes, the same listing and a folder that
    // is still a folder.
    store::createEntryFile(path);

    QCOMPARE(fixture::fileBytes(path), bytes);
    QCOMPARE(folderEntries(dir.path()), entries);
    QCOMPARE(QFileInfo(path).isDir(), make == "folder");
}

void TestEntryFile::createInMissingFolder()
{
    QTemporaryDir dir;
    // The folder "gone" is not made, so the path has no parent to hold the file.
    const QString path = dir.filePath(QStringLiteral("gone/email.mdb"));
    const StoreError error = store::createEntryFile(path);
    // A file that cannot be created is reported with the same kind as one that cannot be opened;
    // the cause tells them apart.
    QCOMPARE(error.kind, StoreError::Kind::Open);
    QCOMPARE(error.file, QDir::toNativeSeparators(path));
    QVERIFY2(error.cause.contains("cannot be created"), qPrintable(error.cause));
    // Neither the missing folder nor a partial file may have been made on the way to the error.
    QVERIFY(folderEntries(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestEntryFile)
#include "tst_entry_file.moc"
