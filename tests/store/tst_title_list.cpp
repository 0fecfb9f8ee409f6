#include "data_control.h"
#include "entry_file.h"
#include "entry_fixture.h"
#include "failing_vfs.h"
#include "recordset.h"
#include "title_list.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using fixture::entriesOf;
using store::Column;
using store::StoreError;
using store::TitleLoad;

namespace {

// A list that keeps its lines and every call made to it.
class FakeList : public store::TitleList {
public:
    void Clear() override
    {
        // The call is logged besides its effect, so a list that was cleared and refilled with the
        // same lines can be told from one that was never touched.
        calls.append(QStringLiteral("Clear"));
        lines.clear();
    }
    void AddItems(const QStringList& titles) override
    {
        calls.append(QStringLiteral("AddItems"));
        // Lines are added to those already there, so a second load that did not clear first would
        // show up as doubled lines.
        lines += titles;
    }

    QStringList lines;
    QStringList calls;
};

// A list that keeps the names as read, in their block, as the windows' lists do.
class BlockList : public store::TitleList {
public:
    void Clear() override { titles = {}; }
    void AddItems(const QStringList& added) override
    {
        for (const QString& title : added) {
            titles.append(title);
        }
    }
    void AddTitles(names::Titles read) override { titles = std::move(read); }

    names::Titles titles;
};

// `count` entries named "Entry 1" on, each with a text of 1,000 characters, about the size of a
// real collection's texts: small enough to share the table's pages with the names.
void writeFileOfKind(const QString& path, const QString& kind, int count)
{
    // The text of `kind` decides: "program's" takes the schema of createEntryFile, anything else
    // the plain table of the fixture. The DELETE takes out whatever entries a new file may start
    // with, so the table holds just the rows inserted below.
    if (kind == QLatin1String("program's")) {
        QVERIFY(!store::createEntryFile(path).isError());
        fixture::execSql(path, QStringLiteral("DELETE FROM Main"));
    } else {
        fixture::writeEntryFile(path, {});
    }
    // hex() writes two digits for a byte, so zeroblob(500) becomes 1,000 characters. The recursion
    // adds a row while i is below `count`: 300 ends with "Entry 300". `count` must be at least 1,
    // because the first SELECT gives a row in any case.
    fixture::execSql(path, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + "
                                          "1 FROM n WHERE i < %1) INSERT INTO Main (Title, Text) "
                                          "SELECT 'Entry ' || i, hex(zeroblob(500)) FROM n")
                               .arg(count));
}

} // namespace

class TestTitleList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void load_data();
    void load();
    void failedMoveKeepsLines_data();
    void failedMoveKeepsLines();
    void readsNoText();
    void namesComeFromTheIndex_data();
    void namesComeFromTheIndex();
    void namesAsStored_data();
    void namesAsStored();
    void longNamesOfEveryLength();
    void listsOneAfterAnother_data();
    void listsOneAfterAnother();

private:
    // Held by pointer so that init() can put a new folder in its place; the replaced QTemporaryDir
    // deletes its folder with the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestTitleList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is made here. The file does not exist until the test writes it.
    m_path = m_dir->filePath(QStringLiteral("email.mdb"));
}

// A row gives the titles to write, the change to make between two loads, the form of the second
// load, and the lines and position expected after it. The position follows the number of lines
// left: 0 for exactly one, -1 for none or several. Deleting "b" from "a", "b" therefore ends at 0,
// and adding "New" to "a" ends at -1.
void TestTitleList::load_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("change");
    QTest::addColumn<TitleLoad>("form");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("position");

    const QStringList abc = {"a", "b", "c"};
    const QStringList one = {"a"};
    const auto full = TitleLoad::Full;
    const auto save = TitleLoad::SaveChanges;
    const auto remove = TitleLoad::Remove;

    QTest::newRow("one entry, full") << one << "" << full << one << 0;
    QTest::newRow("one entry, save changes") << one << "" << save << one << 0;
    QTest::newRow("one entry, remove") << one << "" << remove << one << 0;
    QTest::newRow("two entries") << QStringList({"a", "b"}) << "" << full << QStringList({"a", "b"})
                                 << -1;
    QTest::newRow("three entries, full") << abc << "" << full << abc << -1;
    QTest::newRow("three entries, save changes") << abc << "" << save << abc << -1;
    QTest::newRow("three entries, remove") << abc << "" << remove << abc << -1;
    // An entry without a name still has its line; dropping it would shift the lines after it away
    // from their records.
    QTest::newRow("empty title") << QStringList({"a", "", "c"}) << "" << full
                                 << QStringList({"a", "", "c"}) << -1;
    // Two entries may share a title, and both lines must stay.
    QTest::newRow("same title twice")
        << QStringList({"a", "a"}) << "" << full << QStringList({"a", "a"}) << -1;
    QTest::newRow("title changed, full")
        << abc << "retitle" << full << QStringList({"a", "B2", "c"}) << -1;
    QTest::newRow("title changed, save changes")
        << abc << "retitle" << save << QStringList({"a", "B2", "c"}) << -1;
    // Here the recordset has nothing pending, so "B2" can reach the list only if the second load
    // reads the file again.
    QTest::newRow("title changed elsewhere")
        << abc << "retitle elsewhere" << full << QStringList({"a", "B2", "c"}) << -1;
    QTest::newRow("new entry, full")
        << abc << "add" << full << QStringList({"a", "b", "c", "New"}) << -1;
    QTest::newRow("new entry, save changes")
        << abc << "add" << save << QStringList({"a", "b", "c", "New"}) << -1;
    QTest::newRow("new entry after the only one")
        << one << "add" << full << QStringList({"a", "New"}) << -1;
    QTest::newRow("removed, remove") << abc << "delete" << remove << QStringList({"a", "c"}) << -1;
    QTest::newRow("removed down to one, remove")
        << QStringList({"a", "b"}) << "delete" << remove << one << 0;
    QTest::newRow("removed elsewhere, remove")
        << abc << "delete elsewhere" << remove << QStringList({"a", "c"}) << -1;
    // The Remove form too has to pick up a row that another connection added, not just drop lines.
    QTest::newRow("added elsewhere, remove")
        << abc << "add elsewhere" << remove << QStringList({"a", "b", "c", "d"}) << -1;
    QTest::newRow("empty Main, full") << QStringList() << "" << full << QStringList() << -1;
    QTest::newRow("empty Main, save changes") << QStringList() << "" << save << QStringList() << -1;
    QTest::newRow("empty Main, remove") << QStringList() << "" << remove << QStringList() << -1;
}

void TestTitleList::load()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, change);
    QFETCH(TitleLoad, form);
    QFETCH(QStringList, lines);
    QFETCH(int, position);

    fixture::writeEntryFile(m_path, entriesOf(titles));
    // Taken before the DataControl exists, so the comparison at the end covers opening the file as
    // well as both loads.
    const QStringList schema = fixture::readSchema(m_path);
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    FakeList list;
    QVERIFY(!store::LoadTitleList(data, list).isError());
    // Fixes the starting point: differences found later come from the change or from the second
    // load.
    QCOMPARE(list.lines, titles);

    if (change == "retitle") {
        // Positions count from 0, so 1 is the second entry, "b".
        QVERIFY(rs.SetAbsolutePosition(1));
        // The test itself does not store this value. The second load has to, which the titles read
        // back from the file show below.
        QVERIFY(rs.setValue(Column::Title, QStringLiteral("B2")));
    } else if (change == "retitle elsewhere") {
        fixture::execSql(m_path, "UPDATE Main SET Title = 'B2' WHERE Title = 'b'");
    } else if (change == "add") {
        QVERIFY(rs.AddNew());
        QVERIFY(rs.setValue(Column::Title, QStringLiteral("New")));
    } else if (change == "delete") {
        QVERIFY(rs.SetAbsolutePosition(1));
        QVERIFY(rs.Delete());
    } else if (change == "delete elsewhere") {
        fixture::execSql(m_path, "DELETE FROM Main WHERE Title = 'b'");
    } else if (change == "add elsewhere") {
        fixture::execSql(m_path, "INSERT INTO Main (Title, Text) VALUES ('d', 'text d')");
    }

    // Drops the calls of the first load, so that the check below sees those of the second alone.
    list.calls.clear();
    const StoreError error = store::LoadTitleList(data, list, form);
    QVERIFY2(!error.isError(), qPrintable(error.cause));
    QCOMPARE(list.lines, lines);
    // One Clear and then one AddItems, also when Main is empty and there is nothing to add.
    QCOMPARE(list.calls, QStringList({"Clear", "AddItems"}));
    // The file is read over its own connection and must hold the same titles in the same order as
    // the list, so a change that was listed but not stored fails here.
    QCOMPARE(fixture::readTitles(m_path), lines);
    QCOMPARE(rs.AbsolutePosition(), position);
    // Position -1 and Eof go together: with several entries, or none, no record is current after a
    // load.
    QCOMPARE(rs.Eof(), position == -1);
    QVERIFY(!rs.hasPendingChange());
    QCOMPARE(rs.RecordCount(), int(lines.size()));
    // Storing and removing change entries only: a file made elsewhere keeps its schema.
    QCOMPARE(fixture::readSchema(m_path), schema);
}

// Two causes keep the pending title from being stored: a failing journal write, or the entry
// having been deleted over another connection. `linesAfter` is what the list holds once the cause
// is gone and the load is repeated: "B2" is stored in the first case, and the entry is given up in
// the second.
void TestTitleList::failedMoveKeepsLines_data()
{
    QTest::addColumn<TitleLoad>("form");
    QTest::addColumn<bool>("removedElsewhere");
    QTest::addColumn<StoreError::Kind>("kind");
    QTest::addColumn<QStringList>("linesAfter");

    using K = StoreError::Kind;
    QTest::newRow("disk full, full")
        << TitleLoad::Full << false << K::Write << QStringList({"a", "B2", "c"});
    QTest::newRow("disk full, save changes")
        << TitleLoad::SaveChanges << false << K::Write << QStringList({"a", "B2", "c"});
    QTest::newRow("disk full, remove")
        << TitleLoad::Remove << false << K::Write << QStringList({"a", "B2", "c"});
    QTest::newRow("removed elsewhere, full")
        << TitleLoad::Full << true << K::Removed << QStringList({"a", "c"});
    QTest::newRow("removed elsewhere, save changes")
        << TitleLoad::SaveChanges << true << K::Removed << QStringList({"a", "c"});
}

void TestTitleList::failedMoveKeepsLines()
{
    QFETCH(TitleLoad, form);
    QFETCH(bool, removedElsewhere);
    QFETCH(StoreError::Kind, kind);
    QFETCH(QStringList, linesAfter);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    // Declared before `data`, so it exists when the DataControl is made and is destroyed after it.
    FailingVfs vfs;
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    FakeList list;
    QVERIFY(!store::LoadTitleList(data, list).isError());
    QVERIFY(rs.SetAbsolutePosition(1));
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("B2")));
    if (removedElsewhere) {
        // The title change is still pending at this point, so the load will try to store it in a
        // row that no longer exists.
        fixture::execSql(m_path, "DELETE FROM Main WHERE Title = 'b'");
    } else {
        // Writes to the journal now fail with SQLite's code for a full disk, so storing "B2"
        // cannot succeed.
        vfs.failWrites(FailingVfs::Target::Journal, SQLITE_FULL);
    }

    list.calls.clear();
    const StoreError error = store::LoadTitleList(data, list, form);
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.file, QDir::toNativeSeparators(m_path));
    // Equal lines alone would not prove this, as a list cleared and filled again would pass too.
    // The failed load must not have called the list at all.
    QVERIFY(list.calls.isEmpty());
    QCOMPARE(list.lines, QStringList({"a", "b", "c"}));
    // The unsaved title and the place in the recordset survive the failure; without them the
    // repeated call below would have nothing to store.
    QCOMPARE(rs.value(Column::Title), QStringLiteral("B2"));
    QCOMPARE(rs.AbsolutePosition(), 1);

    // Once the cause is gone, the same call stores the change and lists it.
    if (removedElsewhere) {
        // Deleting gives up the change to the entry that is gone, leaving "a" and "c". After a
        // full disk no new edit is needed, since "B2" is still pending.
        QVERIFY(rs.Delete());
    } else {
        vfs.stopFailing();
    }
    QVERIFY(!store::LoadTitleList(data, list, form).isError());
    QCOMPARE(list.lines, linesAfter);
}

// Texts can be long; filling a list must not read them. The file is counted as the engine
// reads it: the names take a few pages, the texts nearly all of them.
void TestTitleList::readsNoText()
{
    // Thirty texts of 100,000 one-byte characters make a file of about 3 MB. The limit of a tenth
    // is thus about 300 KB, or three texts, which leaves ample room for the names.
    QStringList titles;
    std::vector<fixture::Entry> entries;
    for (int i = 0; i < 30; ++i) {
        titles.append(QStringLiteral("Entry %1").arg(i));
        entries.emplace_back(titles.last(), QString(100000, QLatin1Char('x')));
    }
    fixture::writeEntryFile(m_path, entries);
    const qint64 fileSize = QFileInfo(m_path).size();

    FailingVfs vfs;
    {
        // The inner scope ends this DataControl before the counters are reset, so the second count
        // starts with a new one.
        store::DataControl data(m_path);
        FakeList list;
        QVERIFY(!store::LoadTitleList(data, list).isError());
        QCOMPARE(list.lines, titles);
        QVERIFY2(
            vfs.databaseBytesRead() < fileSize / 10,
            qPrintable(
                QStringLiteral("%1 of %2 bytes read").arg(vfs.databaseBytesRead()).arg(fileSize)));
    }
    // The same count sees the texts when they are read.
    vfs.resetCounters();
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QCOMPARE(rs.value(Column::Text).size(), 100000);
    }
    QVERIFY(vfs.databaseBytesRead() > fileSize / 2);
}

// The file the program creates keeps the keys and names in an index of their own, so a list is
// filled from that index alone even where the texts share the table's pages with the names. A
// file made elsewhere has no such index: it is read as it is, and it is never given one.
void TestTitleList::namesComeFromTheIndex_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<TitleLoad>("form");

    for (const char* kind : {"program's", "other tool's"}) {
        // Streams the kind into the new row and returns it, so the calls below add just the change
        // and the form. With two kinds and four calls this gives eight rows.
        auto row = [kind](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 file, %2").arg(kind, what)))
                   << QString::fromLatin1(kind);
        };
        row("newly opened") << "" << TitleLoad::Full;
        row("renamed elsewhere, full") << "rename" << TitleLoad::Full;
        row("renamed elsewhere, save changes") << "rename" << TitleLoad::SaveChanges;
        row("removed elsewhere, remove") << "remove" << TitleLoad::Remove;
    }
}

void TestTitleList::namesComeFromTheIndex()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    QFETCH(TitleLoad, form);

    const int count = 300;
    writeFileOfKind(m_path, kind, count);
    QStringList expected;
    for (int i = 1; i <= count; ++i) {
        expected.append(QStringLiteral("Entry %1").arg(i));
    }
    const QStringList schema = fixture::readSchema(m_path);
    // Makes sure the files differ in the point the test rests on. Schema rows start with the
    // object's type, and an INTEGER PRIMARY KEY needs no index of its own, so the plain file has
    // none.
    QCOMPARE(schema.filter(QStringLiteral("index|")).size(), kind == "program's" ? 1 : 0);

    FailingVfs vfs;
    store::DataControl data(m_path);
    FakeList list;
    // Without a change, the load measured below is the first one on the file; otherwise it is a
    // repeat after the file changed.
    if (!change.isEmpty()) {
        QVERIFY(!store::LoadTitleList(data, list).isError());
        QCOMPARE(list.lines, expected);
        // Another program's change makes the engine drop what it has read of the file.
        if (change == "rename") {
            fixture::execSql(m_path, "UPDATE Main SET Title = 'Renamed' WHERE Title = 'Entry 150'");
            // Names count from 1 and list places from 0, so "Entry 150" is at 149.
            expected[149] = QStringLiteral("Renamed");
        } else {
            fixture::execSql(m_path, "DELETE FROM Main WHERE Title = 'Entry 150'");
            expected.removeAt(149);
        }
    }
    // Reset after the first load and the other connection's change, so that only the load under
    // test is counted.
    vfs.resetCounters();
    const StoreError error = store::LoadTitleList(data, list, form);
    QVERIFY2(!error.isError(), qPrintable(error.cause));
    QCOMPARE(list.lines, expected);

    const qint64 read = vfs.databaseBytesRead();
    const qint64 fileSize = QFileInfo(m_path).size();
    const QString figures = QStringLiteral("%1 of %2 bytes read").arg(read).arg(fileSize);
    if (kind == "program's") {
        // The 300 names come to 2,592 bytes and the texts to 300,000, so a tenth of the file is
        // far more than the names need and far less than the texts take up.
        QVERIFY2(read < fileSize / 10, qPrintable(figures));
    } else {
        // Without the index the names must be fetched from table pages full of text. This also
        // shows that the low figure for the other kind comes from the index.
        QVERIFY2(read > fileSize / 2, qPrintable(figures));
    }
    QCOMPARE(fixture::readSchema(m_path), schema);
}

// The stored bytes are given in hexadecimal because some of them are not valid UTF-8 and could not
// be written as a QString. They go into an X'...' literal, so the digits must come in pairs.
void TestTitleList::namesAsStored_data()
{
    QTest::addColumn<QByteArray>("stored"); // the name's bytes in hexadecimal
    QTest::addColumn<QString>("line");

    QTest::newRow("ASCII") << QByteArray("416220") << QStringLiteral("Ab ");
    QTest::newRow("accent at the end") << QByteArray("436166C3A9") << QStringLiteral("Café");
    QTest::newRow("accent, then ASCII") << QByteArray("C3A97421") << QStringLiteral("ét!");
    QTest::newRow("leading byte order mark") << QByteArray("EFBBBF41") << QStringLiteral("\uFEFFA");
    QTest::newRow("byte order mark inside")
        << QByteArray("41EFBBBF42") << QStringLiteral("A\uFEFFB");
    QTest::newRow("invalid byte") << QByteArray("41FF42") << QStringLiteral("A\uFFFDB");
    // E2 82 begins a three-byte character that 42 does not continue; the two stray bytes give one
    // U+FFFD each.
    QTest::newRow("character cut, then ASCII")
        << QByteArray("41E28242") << QStringLiteral("A\uFFFD\uFFFDB");
    // As the decoder reads a text whose last character is cut off: without it.
    QTest::newRow("character cut at the end") << QByteArray("41E282") << QStringLiteral("A");
    QTest::newRow("emoji") << QByteArray("F09F98802E") << QStringLiteral("\U0001F600.");
    // The length is passed because the literal would otherwise end at its first NUL. The name also
    // ends in a NUL, which has to be kept.
    QTest::newRow("NUL inside") << QByteArray("41004200") << QString::fromUtf8("A\0B\0", 4);
}

namespace {

// The lines of the file at `path`, on opening it and on reading the names again.
void expectLinesOnBothReads(const QString& path, const QStringList& lines)
{
    store::DataControl data(path);
    FakeList list;
    QVERIFY(!store::LoadTitleList(data, list).isError());
    QCOMPARE(list.lines, lines);
    // Nothing is pending, so this load stores nothing and just reads the names again on the same
    // DataControl.
    QVERIFY(!store::LoadTitleList(data, list, TitleLoad::SaveChanges).isError());
    QCOMPARE(list.lines, lines);
}

} // namespace

// A name is read as the bytes stored, on opening the file and on reading the names again.
void TestTitleList::namesAsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, line);
    // Ordinary names on both sides show whether an odd one disturbs its neighbours.
    fixture::writeEntryFile(m_path, entriesOf({"before", "placeholder", "after"}));
    // The cast keeps the bytes as they are but gives them type text; a bare X'...' would stay a
    // blob even in a TEXT column.
    fixture::execSql(m_path, QStringLiteral("UPDATE Main SET Title = CAST(X'%1' AS TEXT) "
                                            "WHERE Title = 'placeholder'")
                                 .arg(QString::fromLatin1(stored)));
    expectLinesOnBothReads(m_path, {QStringLiteral("before"), line, QStringLiteral("after")});
}

// Names far longer than most, from a few bytes to more than a page of the index, each given
// back whole and in its place, on opening the file and on reading the names again.
void TestTitleList::longNamesOfEveryLength()
{
    QStringList titles;
    // The number in front makes each name distinct, so a swapped pair is noticed. The repeat count
    // jumps about: 0 for i = 0, 37 for 1, 1,961 for 53, 35 for 55. The units take two and four
    // bytes in UTF-8, so name 53 has 7,844 bytes after its number.
    for (int i = 0; i < 400; ++i) {
        const QString unit = i % 3 == 0 ? QStringLiteral("\u00e9") : QStringLiteral("ab\u00a0");
        titles.append(QString::number(i) + unit.repeated((i * 37) % 2000));
    }
    fixture::writeEntryFile(m_path, entriesOf(titles));
    expectLinesOnBothReads(m_path, titles);
}

void TestTitleList::listsOneAfterAnother_data()
{
    // Entries of each list in turn; from some 131,000 on, the names and where they end pass a
    // megabyte each, and a list is read into the memory of the one before it.
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("longer each time") << QList<int>{140000, 170000, 200000};
    QTest::newRow("shorter each time") << QList<int>{200000, 170000, 140000};
    QTest::newRow("long, short, long") << QList<int>{200000, 3, 170000};
}

// Windows read a whole list on a record set opened anew while the other window's list is still
// there, and let that one go right after: each list, read the way they read it, holds its own
// names, every one whole and in its place, and nothing of a list before it.
void TestTitleList::listsOneAfterAnother()
{
    QFETCH(QList<int>, counts);
    fixture::writeEntryFile(m_path, {});
    auto held = std::make_unique<BlockList>();
    for (qsizetype round = 0; round < counts.size(); ++round) {
        fixture::execSql(
            m_path, QStringLiteral("DELETE FROM Main; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                   "SELECT i + 1 FROM n WHERE i < %1) INSERT INTO Main (Title, "
                                   "Text) SELECT 'R%2 \u00e9 ' || i, '' FROM n")
                        .arg(counts[round])
                        .arg(round));
        auto data = std::make_unique<store::DataControl>(m_path);
        auto list = std::make_unique<BlockList>();
        QVERIFY(!store::LoadTitleList(*data, *list).isError());
        // The keys are read the same way: each line's key leads to that line's entry.
        store::Recordset& rs = data->Recordset();
        for (const int line : {0, counts[round] / 2, counts[round] - 1}) {
            QVERIFY(rs.SetAbsolutePosition(line));
            QCOMPARE(rs.value(Column::Title),
                     QStringLiteral("R%1 \u00e9 %2").arg(round).arg(line + 1));
        }
        data.reset();
        held = std::move(list);
        QCOMPARE(held->titles.size(), counts[round]);
        for (int i = 0; i < counts[round]; ++i) {
            const QString expected = QStringLiteral("R%1 \u00e9 %2").arg(round).arg(i + 1);
            if (held->titles.at(i) != expected) {
                QCOMPARE(held->titles.at(i), expected);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestTitleList)
#include "tst_title_list.moc"
