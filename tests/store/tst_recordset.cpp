/*
 * Exercises the record set, a cursor over the table Main that holds typed changes until a move or
 * an update stores them. A test writes a file, opens it through a DataControl, moves and types,
 * and then reads the file again by its path, so that what is stored and what the cursor shows are
 * checked separately. Other writers are played by a second DataControl, by direct SQL or by a
 * program holding a lock, and faults come from a VFS that fails on request. Across the failure
 * tests one rule holds: a store that fails leaves the typed change pending and the file as it was.
 * The order in which faults are set, the file is opened and values are first read matters in most
 * tests.
 */
#include "data_control.h"
#include "entry_fixture.h"
#include "failing_vfs.h"
#include "recordset.h"
#include "sqlite_db.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <optional>
#include <sqlite3.h>

using fixture::entriesOf;
using store::Column;
using store::StoreError;

namespace {

// The file's entries as "title|text", in file order.
QStringList rows(const QString& path)
{
    // The entries are read by path and not through the Recordset under test, so changes that are
    // only pending do not show up here.
    QStringList result;
    for (const auto& [title, text] : fixture::readEntries(path)) {
        result.append(title + QLatin1Char('|') + text);
    }
    return result;
}

// One cursor step by name: first, last, next, pos:N, refresh, update.
bool step(store::Recordset& rs, const QString& name)
{
    // The names let data rows spell out a series of calls as plain strings. The result is that of
    // the call itself, so false means refused or failed.
    if (name == "first") {
        return rs.MoveFirst();
    }
    if (name == "last") {
        return rs.MoveLast();
    }
    if (name == "next") {
        return rs.MoveNext();
    }
    if (name.startsWith("pos:")) {
        // mid(4) drops "pos:", so "pos:2" gives 2 and "pos:-1" gives -1, which the refusal tests
        // need to pass through.
        return rs.SetAbsolutePosition(name.mid(4).toInt());
    }
    if (name == "refresh") {
        return rs.Refresh();
    }
    if (name == "update") {
        return rs.Update();
    }
    // A misspelt step aborts the run. Returning false instead would look like a refused move and
    // could let a test pass.
    qFatal("unknown step %s", qPrintable(name));
}

} // namespace

// Slots ending in _data supply the rows for the test of the same name. The tests have only the
// folder and the path in common, and init() renews both.
class TestRecordset : public QObject {
    Q_OBJECT

private slots:
    void init();

    void cursor_data();
    void cursor();
    void emptyMain();
    void orderIsRowidOrder_data();
    void orderIsRowidOrder();

    void moveStoresPendingChange_data();
    void moveStoresPendingChange();
    void writingBackWhatIsHeldStoresNothing();
    void addNew_data();
    void addNew();
    void deleteEntry_data();
    void deleteEntry();

    void twoRecordSetsWriteInTurn_data();
    void twoRecordSetsWriteInTurn();
    void writeToEntryRemovedElsewhere();
    void noSilentOverwrite_data();
    void noSilentOverwrite();
    // The same meddling that must stop a store must also stop a removal, so both tests run on one
    // set of rows.
    void removeTakesNoOtherEntry_data() { noSilentOverwrite_data(); }
    void removeTakesNoOtherEntry();
    void storedEntryStaysGuarded_data();
    void storedEntryStaysGuarded();
    void removeReportsFailedCheck();

    void lastingFaultKeepsChange_data();
    void lastingFaultKeepsChange();
    void retryReopensFile_data();
    void retryReopensFile();
    void failedReopenTriedByEveryCall_data();
    void failedReopenTriedByEveryCall();
    void writeProblem_data();
    void writeProblem();
    void oneLockWaitPerCommand();

    void failedWriteKeepsChange_data();
    void failedWriteKeepsChange();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Runs before each data row. The earlier folder goes with its QTemporaryDir, and the file at
// m_path does not exist until the test makes it.
void TestRecordset::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("email.mdb"));
}

// Steps run on three entries, a, b and c, so valid positions are 0 to 2. A position of -1 stands
// for past the last entry, where the title is empty. lastOk concerns the last step alone.
void TestRecordset::cursor_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("lastOk");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");

    QTest::newRow("just opened") << QStringList() << true << 0 << "a";
    QTest::newRow("MoveLast") << QStringList({"last"}) << true << 2 << "c";
    QTest::newRow("MoveFirst") << QStringList({"last", "first"}) << true << 0 << "a";
    QTest::newRow("MoveNext") << QStringList({"next"}) << true << 1 << "b";
    // Stepping off the last entry succeeds and leaves the cursor past the end; the next row shows
    // that stepping again from there succeeds too and changes nothing.
    QTest::newRow("MoveNext from the last") << QStringList({"last", "next"}) << true << -1 << "";
    QTest::newRow("MoveNext past the last")
        << QStringList({"last", "next", "next"}) << true << -1 << "";
    QTest::newRow("MoveFirst from past the last")
        << QStringList({"last", "next", "first"}) << true << 0 << "a";
    QTest::newRow("position 1") << QStringList({"pos:1"}) << true << 1 << "b";
    QTest::newRow("position of the last") << QStringList({"pos:2"}) << true << 2 << "c";
    QTest::newRow("position from past the last")
        << QStringList({"last", "next", "pos:0"}) << true << 0 << "a";
    // A refused position leaves the cursor where it was: after pos:1 then pos:3 it is still on b.
    QTest::newRow("position 3 refused") << QStringList({"pos:1", "pos:3"}) << false << 1 << "b";
    QTest::newRow("position -1 refused") << QStringList({"last", "pos:-1"}) << false << 2 << "c";
    QTest::newRow("refused past the last")
        << QStringList({"last", "next", "pos:3"}) << false << -1 << "";
}

void TestRecordset::cursor()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, lastOk);
    QFETCH(int, position);
    QFETCH(QString, title);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    // With no steps at all this stays true, which is what the "just opened" row expects.
    bool ok = true;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        ok = step(rs, steps[i]);
        // Every step but the last has to succeed, so a failure on the way there isn't mistaken for
        // the refusal being tested.
        QVERIFY(ok || i == steps.size() - 1);
    }
    QCOMPARE(ok, lastOk);
    QCOMPARE(rs.lastError().isError(), !lastOk);
    QCOMPARE(rs.AbsolutePosition(), position);
    // Past the end, position -1, Eof() and no current entry go together in these rows. They part
    // while an entry is being added, as addNew() shows.
    QCOMPARE(rs.Eof(), position == -1);
    QCOMPARE(rs.hasCurrent(), position != -1);
    QCOMPARE(rs.RecordCount(), 3);
    QCOMPARE(rs.value(Column::Title), title);
    // entriesOf() gives each title the text "text " plus the title, so b comes with "text b".
    // Without a current entry the text is empty as well.
    QCOMPARE(rs.value(Column::Text), title.isEmpty() ? QString() : "text " + title);
}

// With no entries the cursor is at the end from the start. Moves, Refresh, Update and Delete have
// nothing to do and succeed, while choosing position 0 or typing is refused because there is no
// entry to take it.
void TestRecordset::emptyMain()
{
    fixture::writeEntryFile(m_path, {});
    // Kept to show that none of the calls on the empty table writes even one byte.
    const QByteArray bytes = fixture::fileBytes(m_path);
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();

    QVERIFY(!rs.lastError().isError());
    QCOMPARE(rs.RecordCount(), 0);
    QVERIFY(rs.Eof());
    for (const char* name : {"last", "first", "next", "refresh", "update"}) {
        QVERIFY2(step(rs, name), name);
        QVERIFY(rs.Eof());
        QCOMPARE(rs.AbsolutePosition(), -1);
    }
    QVERIFY(!rs.SetAbsolutePosition(0));
    QCOMPARE(rs.value(Column::Title), QString());
    // Typing with no current entry must leave no pending change, or the next move would try to
    // store it.
    QVERIFY(!rs.setValue(Column::Title, QStringLiteral("x")));
    QVERIFY(!rs.hasPendingChange());
    QVERIFY(rs.Delete());
    QCOMPARE(fixture::fileBytes(m_path), bytes);

    // An empty file is still usable: a new entry is stored as usual.
    QVERIFY(rs.AddNew());
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("first")));
    // The move is what stores the new entry. No text was typed, hence "first|" with nothing after
    // the bar.
    QVERIFY(rs.MoveFirst());
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rows(m_path), QStringList({"first|"}));
}

// Each schema gives the table rowids in a different setting: an id column of its own, none, and
// one with an index that could supply another order.
void TestRecordset::orderIsRowidOrder_data()
{
    QTest::addColumn<QString>("schema");
    QTest::newRow("program's own file")
        << "CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Text TEXT)";
    QTest::newRow("Title and Text only") << "CREATE TABLE Main (Title TEXT, Text TEXT)";
    // With an index the engine would rather walk the index, in title order, unless told.
    QTest::newRow("index on Title")
        << "CREATE TABLE Main (Title TEXT, Text TEXT); CREATE INDEX ByTitle ON Main (Title)";
}

void TestRecordset::orderIsRowidOrder()
{
    QFETCH(QString, schema);
    fixture::execSql(m_path, schema);
    // The rows get rowids 1 to 4, and removing x leaves a gap at 2. The titles are out of
    // alphabetical order on purpose: by rowid they read m, g, q, by title g, m, q.
    fixture::execSql(m_path, "INSERT INTO Main (Title, Text) VALUES ('m', '1'), ('x', '2'), "
                             "('g', '3'), ('q', '4'); DELETE FROM Main WHERE Title = 'x'");
    // Walks the whole set the way a caller would. MoveFirst() also stores a pending change, so
    // calling this after typing both saves the change and reads the order.
    auto titles = [](store::Recordset& rs) {
        QStringList seen;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            seen.append(rs.value(Column::Title));
        }
        return seen;
    };
    {
        // The inner block closes this DataControl before the VACUUM, and the check after it opens
        // the file anew.
        store::DataControl data(m_path);
        store::Recordset& rs = data.Recordset();
        QCOMPARE(titles(rs), QStringList({"m", "g", "q"}));
        QVERIFY(rs.SetAbsolutePosition(0));
        // Sorted by title, z would go to the end. It has to stay first, where m was.
        QVERIFY(rs.setValue(Column::Title, QStringLiteral("z")));
        // 5000 characters make the row far longer than it was, so it can't stay in its old space
        // in the file. Its place in the order must not depend on that.
        QVERIFY(rs.setValue(Column::Text, QString(5000, QLatin1Char('t'))));
        QCOMPARE(titles(rs), QStringList({"z", "g", "q"}));
    }
    // VACUUM may give new rowids to rows without an integer primary key but keeps them in
    // sequence, so the order has to survive while the keys may not.
    fixture::execSql(m_path, "VACUUM");
    store::DataControl data(m_path);
    QCOMPARE(titles(data.Recordset()), QStringList({"z", "g", "q"}));
}

// Each move starts from position 1. Refresh ends on the first entry and Update stays, and even a
// move to the same position has to store.
void TestRecordset::moveStoresPendingChange_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("position");

    QTest::newRow("MoveFirst") << "first" << 0;
    QTest::newRow("MoveLast") << "last" << 2;
    QTest::newRow("MoveNext") << "next" << 2;
    QTest::newRow("SetAbsolutePosition") << "pos:0" << 0;
    QTest::newRow("SetAbsolutePosition to itself") << "pos:1" << 1;
    QTest::newRow("Refresh") << "refresh" << 0;
    QTest::newRow("Update") << "update" << 1;
}

void TestRecordset::moveStoresPendingChange()
{
    QFETCH(QString, move);
    QFETCH(int, position);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(1));
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("b2")));
    // The line break and the two characters beyond ASCII must come back exactly, which a store
    // that converts line ends or narrows the text would spoil.
    QVERIFY(rs.setValue(Column::Text, QStringLiteral("line 1\r\nline 2 \u00e9\u20ac")));
    // The record set shows the typed value at once, although the file checked below still has the
    // old one.
    QCOMPARE(rs.value(Column::Title), QStringLiteral("b2"));
    QVERIFY(rs.hasPendingChange());
    // Typing alone writes nothing.
    QCOMPARE(rows(m_path), QStringList({"a|text a", "b|text b", "c|text c"}));

    // The failure message is the store's own cause, so a move that fails here says why.
    QVERIFY2(step(rs, move), qPrintable(rs.lastError().cause));
    QVERIFY(!rs.hasPendingChange());
    QCOMPARE(rs.AbsolutePosition(), position);
    QCOMPARE(rs.RecordCount(), 3);
    QCOMPARE(rows(m_path),
             QStringList({"a|text a", "b2|line 1\r\nline 2 \u00e9\u20ac", "c|text c"}));
}

// A change counts as pending only while some field differs from what the entry holds. Typing a
// value and then putting the old one back must leave nothing to store.
void TestRecordset::writingBackWhatIsHeldStoresNothing()
{
    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(1));
    // Undo in a field writes back what the entry held, field by field.
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("b2")));
    QVERIFY(rs.setValue(Column::Text, QStringLiteral("line\r\n")));
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("b")));
    // The title is back to b but the text still differs, so one restored field is not enough to
    // clear the change.
    QVERIFY(rs.hasPendingChange());
    QVERIFY(rs.setValue(Column::Text, QStringLiteral("text b")));
    QVERIFY(!rs.hasPendingChange());
    // Taken just before the move, to show that leaving an entry put back as it was writes nothing
    // at all.
    const QByteArray file = fixture::fileBytes(m_path);
    QVERIFY(rs.MoveFirst());
    QVERIFY(fixture::fileBytes(m_path) == file);

    // After a store, what it stored is what the entry holds.
    QVERIFY(rs.SetAbsolutePosition(1));
    // Update() moves the base of the comparison: it is now b2, so going b3 and back to b2 clears
    // the change. Compared with the original b, b2 would still count as a change.
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("b2")));
    QVERIFY(rs.Update());
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("b3")));
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("b2")));
    QVERIFY(!rs.hasPendingChange());
    QCOMPARE(rows(m_path), QStringList({"a|text a", "b2|text b", "c|text c"}));
}

// changeBefore is typed into entry b before AddNew() is called; where it is empty nothing is typed
// there. stored is the file after the move that ends the adding.
void TestRecordset::addNew_data()
{
    QTest::addColumn<QString>("changeBefore");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("title and text") << ""
                                    << "new"
                                    << "body" << QStringList({"a|text a", "b|text b", "new|body"});
    QTest::newRow("title only") << ""
                                << "new"
                                << "" << QStringList({"a|text a", "b|text b", "new|"});
    QTest::newRow("text only") << ""
                               << ""
                               << "body" << QStringList({"a|text a", "b|text b", "|body"});
    // An entry in which nothing was typed is dropped when the cursor leaves it, so no blank row
    // appears in the file.
    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << "" << QStringList({"a|text a", "b|text b"});
    // AddNew() leaves entry b, so like any move it must store b's change, even if the new entry
    // then comes to nothing.
    QTest::newRow("stores the change it leaves") << "b2"
                                                 << ""
                                                 << "" << QStringList({"a|text a", "b2|text b"});
    QTest::newRow("after a change, a new one")
        << "b2"
        << "new"
        << "body" << QStringList({"a|text a", "b2|text b", "new|body"});
}

void TestRecordset::addNew()
{
    QFETCH(QString, changeBefore);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, stored);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(1));
    if (!changeBefore.isEmpty()) {
        QVERIFY(rs.setValue(Column::Title, changeBefore));
    }
    QVERIFY(rs.AddNew());
    QVERIFY(rs.isAdding());
    // While adding, the position is -1 as it is past the end, but Eof() is false. A caller has to
    // ask isAdding() or Eof() to tell the two apart.
    QCOMPARE(rs.AbsolutePosition(), -1);
    QVERIFY(!rs.Eof());
    QCOMPARE(rs.value(Column::Title), QString());
    QCOMPARE(rs.value(Column::Text), QString());
    // In some rows these values are empty. Setting an empty value in a new entry must not count as
    // something typed.
    QVERIFY(rs.setValue(Column::Title, title));
    QVERIFY(rs.setValue(Column::Text, text));
    // The new entry is not in the count until it is stored, whatever has been typed into it.
    QCOMPARE(rs.RecordCount(), 2);

    QVERIFY(rs.MoveFirst());
    QVERIFY(!rs.isAdding());
    QCOMPARE(rows(m_path), stored);
    QCOMPARE(rs.RecordCount(), int(stored.size()));
    // Two entries were there at first, so three stored means one was added. If none was,
    // LastAdded() stays at -1.
    QCOMPARE(rs.LastAdded() != -1, stored.size() == 3);
    if (stored.size() == 3) {
        QVERIFY(rs.MoveLast());
        // Bookmark() is the key of the current entry, so this shows that the new entry went to the
        // end and that LastAdded() names that very one.
        QCOMPARE(rs.Bookmark(), rs.LastAdded());
        QCOMPARE(rs.value(Column::Title), title);
    }
}

// count is what the record set reports afterwards, which can differ from the number of entries
// left in the file. otherRemoves is a title deleted behind its back before Delete() is called.
void TestRecordset::deleteEntry_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("otherRemoves");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("count");

    const QStringList abc = {"a", "b", "c"};
    QTest::newRow("current") << abc << "pos:1"
                             << ""
                             << "" << true << QStringList({"a", "c"}) << 2;
    QTest::newRow("first") << abc << "pos:0"
                           << ""
                           << "" << true << QStringList({"b", "c"}) << 2;
    QTest::newRow("drops its pending change") << abc << "pos:1"
                                              << ""
                                              << "b2" << true << QStringList({"a", "c"}) << 2;
    QTest::newRow("no current entry") << abc << "eof"
                                      << ""
                                      << "" << true << abc << 3;
    // Delete during adding throws away the unstored entry and touches none of the three in the
    // file.
    QTest::newRow("while adding") << abc << "adding"
                                  << ""
                                  << "new" << true << abc << 3;
    // The last entry in the file may not be removed. The refusal leaves it current and reports an
    // error.
    QTest::newRow("the only entry") << QStringList({"a"}) << "pos:0"
                                    << ""
                                    << "" << false << QStringList({"a"}) << 1;
    // The record set still counts two, but a has been removed elsewhere and b is the last one in
    // the file. Delete must go by the file and refuse; a check against its own count of 2 would
    // empty the table. The count stays at 2.
    QTest::newRow("the last left, keyset stale") << QStringList({"a", "b"}) << "pos:1"
                                                 << "a"
                                                 << "" << false << QStringList({"b"}) << 2;
    // The entry is already gone, which is the result asked for, so this succeeds and the count
    // drops from 3 to 2.
    QTest::newRow("removed elsewhere already") << abc << "pos:1"
                                               << "b"
                                               << "" << true << QStringList({"a", "c"}) << 2;
    QTest::newRow("removed elsewhere, with a pending change")
        << abc << "pos:1"
        << "b"
        << "b2" << true << QStringList({"a", "c"}) << 2;
}

void TestRecordset::deleteEntry()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, where);
    QFETCH(QString, otherRemoves);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QStringList, left);
    QFETCH(int, count);

    fixture::writeEntryFile(m_path, entriesOf(titles));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    if (where == "eof") {
        QVERIFY(rs.MoveLast() && rs.MoveNext() && rs.Eof());
    } else if (where == "adding") {
        QVERIFY(rs.AddNew());
    } else {
        QVERIFY(step(rs, where));
    }
    if (!typed.isEmpty()) {
        QVERIFY(rs.setValue(Column::Title, typed));
    }
    // Done after the cursor is on its entry and after any typing, so the record set's own list of
    // keys is out of date when Delete() runs.
    if (!otherRemoves.isEmpty()) {
        fixture::execSql(m_path, "DELETE FROM Main WHERE Title = '" + otherRemoves + "'");
    }

    QCOMPARE(rs.Delete(), ok);
    QCOMPARE(fixture::readTitles(m_path), left);
    QCOMPARE(rs.RecordCount(), count);
    if (ok) {
        // After a removal no entry is current, not even the next one; the caller has to move
        // before reading or typing.
        QVERIFY(!rs.hasCurrent());
        QVERIFY(!rs.hasPendingChange());
        QVERIFY(!rs.isAdding());
    } else {
        QCOMPARE(rs.lastError().kind, StoreError::Kind::Write);
        // The kind Write is shared with other failures, so the cause is looked at as well, to know
        // that the last-entry rule refused it.
        QVERIFY2(rs.lastError().cause.contains("last entry"), qPrintable(rs.lastError().cause));
        QVERIFY(rs.hasCurrent());
    }
    // Nothing dropped or refused comes back with the next move.
    QVERIFY(rs.MoveFirst());
    // The move above would store any change still pending. The titles being the same shows that
    // the dropped typing is really gone.
    QCOMPARE(fixture::readTitles(m_path), left);
}

// A and B each pick a position and a field; titleA and titleB choose the title when true and the
// text when false. A always stores first, so only B's result varies.
void TestRecordset::twoRecordSetsWriteInTurn_data()
{
    QTest::addColumn<int>("positionA");
    QTest::addColumn<bool>("titleA");
    QTest::addColumn<int>("positionB");
    QTest::addColumn<bool>("titleB");
    QTest::addColumn<bool>("storedB");
    QTest::addColumn<QStringList>("stored");

    // Two copies editing one entry: the later one would overwrite what the first stored, so
    // it stores nothing and keeps its change, whichever field each of them changed.
    QTest::newRow("different entries")
        << 0 << true << 2 << true << true << QStringList({"A|text a", "b|text b", "B|text c"});
    // A changes the title of b and B its text. B is refused although A left the text alone,
    // because the whole entry is compared and not just the field typed in.
    QTest::newRow("one entry, different fields")
        << 1 << true << 1 << false << false << QStringList({"a|text a", "A|text b", "c|text c"});
    QTest::newRow("one entry, one field")
        << 1 << false << 1 << false << false << QStringList({"a|text a", "b|A", "c|text c"});
}

// Both record sets are open on one file at once, each through its own DataControl, as two windows
// would be.
void TestRecordset::twoRecordSetsWriteInTurn()
{
    QFETCH(int, positionA);
    QFETCH(bool, titleA);
    QFETCH(int, positionB);
    QFETCH(bool, titleB);
    QFETCH(bool, storedB);
    QFETCH(QStringList, stored);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl dataA(m_path);
    store::DataControl dataB(m_path);
    store::Recordset& a = dataA.Recordset();
    store::Recordset& b = dataB.Recordset();
    QVERIFY(a.SetAbsolutePosition(positionA));
    QVERIFY(b.SetAbsolutePosition(positionB));
    // Both have read their entry; neither keeps the file locked for it.
    QVERIFY(!a.value(Column::Text).isEmpty());
    // Both entries are read before anything is stored. That is what makes B's copy out of date in
    // the rows where both are on b.
    QVERIFY(!b.value(Column::Text).isEmpty());
    QVERIFY(a.setValue(titleA ? Column::Title : Column::Text, QStringLiteral("A")));
    QVERIFY(b.setValue(titleB ? Column::Title : Column::Text, QStringLiteral("B")));

    // A's move stores first; B's move below meets whatever A has put in the file.
    QVERIFY2(a.MoveFirst(), qPrintable(a.lastError().cause));
    QCOMPARE(b.MoveFirst(), storedB);
    QCOMPARE(rows(m_path), stored);
    if (!storedB) {
        // The refusal has a kind of its own, and B keeps its typed value, so the text is not lost
        // and the user can decide what to do with it.
        QCOMPARE(b.lastError().kind, StoreError::Kind::Changed);
        QVERIFY(b.currentChanged());
        QVERIFY(b.hasPendingChange());
        QCOMPARE(b.value(titleB ? Column::Title : Column::Text), QStringLiteral("B"));
    }
}

// The entry disappears between reading and storing. An UPDATE by key would then match no row
// without any SQL error, so the loss has to be noticed and reported as Removed.
void TestRecordset::writeToEntryRemovedElsewhere()
{
    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl dataA(m_path);
    store::DataControl dataB(m_path);
    store::Recordset& a = dataA.Recordset();
    store::Recordset& b = dataB.Recordset();
    QVERIFY(a.SetAbsolutePosition(1));
    QCOMPARE(a.value(Column::Title), QStringLiteral("b"));
    QVERIFY(b.SetAbsolutePosition(1));
    QVERIFY(b.Delete());

    QVERIFY(a.setValue(Column::Text, QStringLiteral("typed")));
    // The three calls run one after another on the same record set. Each must fail in the same
    // way, so a first failure can't leave a state in which the second passes and drops the typing.
    for (const char* move : {"first", "last", "update"}) {
        QVERIFY2(!step(a, move), move);
        QCOMPARE(a.lastError().kind, StoreError::Kind::Removed);
        QVERIFY(a.lastError().cause.contains("removed"));
        QVERIFY(a.currentRemoved());
        QVERIFY(a.hasPendingChange());
        QCOMPARE(a.value(Column::Text), QStringLiteral("typed"));
        // The cursor stays on the missing entry, position 1, as moving away would give up the text
        // that could not be stored.
        QCOMPARE(a.AbsolutePosition(), 1);
        QCOMPARE(rows(m_path), QStringList({"a|text a", "c|text c"}));
    }
    // Removing it here as well is the way out; it removes nothing else.
    QVERIFY(a.Delete());
    // Delete has cleared the pending change, so this move has nothing left to store and succeeds.
    QVERIFY(a.MoveFirst());
    QCOMPARE(rows(m_path), QStringList({"a|text a", "c|text c"}));
}

// In each row the key the record set holds still exists or is taken by another entry, so checking
// the key alone would not show that something happened.
void TestRecordset::noSilentOverwrite_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QStringList>("after");

    // Each: how another tool made the file, the entry this record set reads and changes, what
    // the other tool does meanwhile, and the file as the other tool left it.
    const QString noAutoincrement = "CREATE TABLE Main (id INTEGER PRIMARY KEY, Title, Text)";
    const QString rowidOnly = "CREATE TABLE Main (Title TEXT, Text TEXT)";
    // The entries have ids 1, 2 and 3. Without AUTOINCREMENT SQLite gives a new row the highest id
    // plus one, so once c is gone d gets 3 again, and a store by key 3 would write over d.
    QTest::newRow("key of a removed last entry reused")
        << noAutoincrement << 2
        << "DELETE FROM Main WHERE Title = 'c'; INSERT INTO Main (Title, Text) VALUES ('d', 'x')"
        << QStringList({"a|text a", "b|text b", "d|x"});
    // Rowids here belong to no declared column, so VACUUM may renumber them. With a gone, b moves
    // from 2 to 1 and c from 3 to 2; key 2, read as b, now leads to c.
    QTest::newRow("VACUUM renumbers every row")
        << rowidOnly << 1 << "DELETE FROM Main WHERE Title = 'a'; VACUUM"
        << QStringList({"b|text b", "c|text c"});
    QTest::newRow("another copy changed the name")
        << rowidOnly << 1 << "UPDATE Main SET Title = 'B' WHERE Title = 'b'"
        << QStringList({"a|text a", "B|text b", "c|text c"});
    // Read as text the entry looks the same, as the after column shows, but its stored type has
    // changed. That counts as a change too, so a comparison of the displayed text alone is not
    // enough.
    QTest::newRow("the same text, stored as bytes")
        << noAutoincrement << 0 << "UPDATE Main SET Text = CAST(Text AS BLOB) WHERE Title = 'a'"
        << QStringList({"a|text a", "b|text b", "c|text c"});
    // char(160) is U+00A0, which looks like a space. The comparison must be exact and not treat
    // the two as one.
    QTest::newRow("a text that only differs from the one read in a no-break space")
        << noAutoincrement << 0
        << "UPDATE Main SET Text = 'text' || char(160) || 'a' WHERE Title = 'a'"
        << QStringList({"a|text\u00A0a", "b|text b", "c|text c"});
}

void TestRecordset::noSilentOverwrite()
{
    QFETCH(QString, schema);
    QFETCH(int, position);
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, after);

    fixture::execSql(m_path, schema + "; INSERT INTO Main (Title, Text) VALUES ('a', 'text a'), "
                                      "('b', 'text b'), ('c', 'text c')");
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(position));
    // This reads the entry before the file is changed elsewhere; the title read here is what must
    // still be shown after each refusal.
    const QString title = rs.value(Column::Title);
    QVERIFY(rs.setValue(Column::Text, QStringLiteral("typed")));
    fixture::execSql(m_path, elsewhere);

    // Refresh is refused like the moves, as reading everything again would throw away the typed
    // text.
    for (const char* move : {"first", "update", "refresh"}) {
        QVERIFY2(!step(rs, move), move);
        QCOMPARE(rs.lastError().kind, StoreError::Kind::Changed);
        QVERIFY2(rs.lastError().message().contains("changed or replaced by another window or "
                                                   "program"),
                 qPrintable(rs.lastError().message()));
        QVERIFY(rs.currentChanged());
        QCOMPARE(rs.value(Column::Title), title);
        QCOMPARE(rs.value(Column::Text), QStringLiteral("typed"));
        // Checked after each try, so that a second or third attempt can't slip the change in where
        // the first was refused.
        QCOMPARE(rows(m_path), after);
    }
    // Removing it here drops what was typed and removes nothing that is in the file.
    QVERIFY(rs.Delete());
    QVERIFY(!rs.hasPendingChange());
    QVERIFY(rs.MoveFirst());
    QCOMPARE(rows(m_path), after);
}

// Remove without a change typed: the entry the user chose is no longer what the key holds,
// so nothing is removed.
void TestRecordset::removeTakesNoOtherEntry()
{
    // Same rows as noSilentOverwrite(), but nothing is typed. Here Delete has to compare by
    // itself, against what was read when the text was looked at.
    QFETCH(QString, schema);
    QFETCH(int, position);
    QFETCH(QString, elsewhere);
    QFETCH(QStringList, after);

    fixture::execSql(m_path, schema + "; INSERT INTO Main (Title, Text) VALUES ('a', 'text a'), "
                                      "('b', 'text b'), ('c', 'text c')");
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(position));
    // Reading a value first matters: it is what gives the record set something to compare the file
    // with.
    QVERIFY(!rs.value(Column::Text).isEmpty());
    fixture::execSql(m_path, elsewhere);

    QVERIFY(!rs.Delete());
    QCOMPARE(rs.lastError().kind, StoreError::Kind::NotRemoved);
    QVERIFY2(rs.lastError().message().contains("did not remove"),
             qPrintable(rs.lastError().message()));
    QCOMPARE(rows(m_path), after);
    // Asked again, it says so again: a confirmed Remove never passes without a word.
    QVERIFY(!rs.Delete());
    QCOMPARE(rs.lastError().kind, StoreError::Kind::NotRemoved);
    // The refused removal doesn't put the record set into the state of a changed entry, which
    // noSilentOverwrite() shows for a refused store.
    QVERIFY(!rs.currentChanged());
    QCOMPARE(rows(m_path), after);
    QVERIFY(fixture::OtherProgram(m_path).exec("BEGIN IMMEDIATE")); // the file is free again
}

// back is how the cursor gets onto the stored entry again, then is what is tried next, and refused
// names the kind of error expected, with an empty string for success.
void TestRecordset::storedEntryStaysGuarded_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("after");

    // Each: an entry edited or added, stored, and the cursor on it again the way Save Changes
    // leaves it (every title read, then back by its key) or without a move; another copy
    // stores its own name there or not; then one more letter typed, or Remove.
    const QString theirs = "UPDATE Main SET Title = 'theirs' WHERE Title = 'mine'";
    // The exclamation mark is the one letter typed after the first store, so mine! in the file
    // means the second store went through too.
    const QStringList mineB{"a|text a", "mine!|text b", "c|text c"};
    const QStringList theirsB{"a|text a", "theirs|text b", "c|text c"};
    const QStringList abc{"a|text a", "b|text b", "c|text c"};
    QTest::newRow("edited, back by key, typed on") << false << "bookmark"
                                                   << ""
                                                   << "type"
                                                   << "" << mineB;
    QTest::newRow("edited, back by key, changed elsewhere, typed on")
        << false << "bookmark" << theirs << "type"
        << "Changed" << theirsB;
    QTest::newRow("edited, not moved, changed elsewhere, typed on")
        << false << "update" << theirs << "type"
        << "Changed" << theirsB;
    QTest::newRow("edited, back by key, removed") << false << "bookmark"
                                                  << ""
                                                  << "remove"
                                                  << "" << QStringList({"a|text a", "c|text c"});
    // Delete must compare with what this record set stored, mine, and not with b, which it read at
    // the start. The file now says theirs, so nothing is removed.
    QTest::newRow("edited, back by key, changed elsewhere, removed")
        << false << "bookmark" << theirs << "remove"
        << "NotRemoved" << theirsB;
    QTest::newRow("added, back by key, typed on") << true << "bookmark"
                                                  << ""
                                                  << "type"
                                                  << "" << abc + QStringList({"mine!|new"});
    // No move follows the adding: Update() alone must turn the new entry into an ordinary one, so
    // that typing on changes that row and adds no second one.
    QTest::newRow("added, not moved, typed on") << true << "update"
                                                << ""
                                                << "type"
                                                << "" << abc + QStringList({"mine!|new"});
    QTest::newRow("added, back by key, changed elsewhere, typed on")
        << true << "bookmark" << theirs << "type"
        << "Changed" << abc + QStringList({"theirs|new"});
    QTest::newRow("added, back by key, changed elsewhere, removed")
        << true << "bookmark" << theirs << "remove"
        << "NotRemoved" << abc + QStringList({"theirs|new"});
}

// What was just stored is what this record set last showed of the entry, so it is what the
// next store or Remove of it checks the file against.
void TestRecordset::storedEntryStaysGuarded()
{
    QFETCH(bool, adding);
    QFETCH(QString, back);
    QFETCH(QString, elsewhere);
    QFETCH(QString, then);
    QFETCH(QString, refused);
    QFETCH(QStringList, after);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    if (adding) {
        QVERIFY(rs.AddNew());
        QVERIFY(rs.setValue(Column::Text, QStringLiteral("new")));
    } else {
        QVERIFY(rs.SetAbsolutePosition(1));
        QCOMPARE(rs.value(Column::Title), QStringLiteral("b"));
    }
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("mine")));
    // The key is taken while the entry is still current, since the move below leaves it. For a new
    // entry it is not used; LastAdded() gives the key once it has been stored.
    const qint64 editing = rs.Bookmark();
    if (back == "bookmark") {
        QStringList titles;
        // The move stores the change, ReadTitles() goes over all the entries, and SetBookmark()
        // returns by key. None of these steps may lose what is known about the stored entry.
        QVERIFY(rs.MoveFirst());
        QVERIFY(rs.ReadTitles(titles));
        QVERIFY(rs.SetBookmark(adding ? rs.LastAdded() : editing));
    } else {
        QVERIFY(rs.Update());
    }
    if (!elsewhere.isEmpty()) {
        fixture::execSql(m_path, elsewhere);
    }

    bool ok = false;
    if (then == "type") {
        // Where another copy has just written its own name, mine is still expected here. The
        // record set shows what it stored, and the difference comes out at the next store.
        QCOMPARE(rs.value(Column::Title), QStringLiteral("mine"));
        QVERIFY(rs.setValue(Column::Title, QStringLiteral("mine!")));
        ok = rs.MoveFirst();
    } else {
        ok = rs.Delete();
    }
    // Success is expected exactly where no refusal is named. The error's message is shown if the
    // two don't agree.
    QVERIFY2(ok == refused.isEmpty(), qPrintable(rs.lastError().message()));
    if (refused == "Changed") {
        QCOMPARE(rs.lastError().kind, StoreError::Kind::Changed);
        // The refused store keeps the last typed value, mine!, and not the earlier stored one.
        QCOMPARE(rs.value(Column::Title), QStringLiteral("mine!"));
    } else if (refused == "NotRemoved") {
        QCOMPARE(rs.lastError().kind, StoreError::Kind::NotRemoved);
    }
    QCOMPARE(rows(m_path), after);
}

// The check before a removal could not read the entry: that is said as it is, not as an
// entry changed elsewhere.
void TestRecordset::removeReportsFailedCheck()
{
    // The order matters: the entry is read while the table still has its name, then the table is
    // renamed, so that only the check inside Delete fails.
    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(1));
    QCOMPARE(rs.value(Column::Title), QStringLiteral("b"));
    // With the table renamed, SQLite answers the check with "no such table". That is a failed read
    // and says nothing about whether the entry was changed.
    fixture::execSql(m_path, "ALTER TABLE Main RENAME TO Kept");

    QVERIFY(!rs.Delete());
    const StoreError error = rs.lastError();
    QCOMPARE(error.kind, StoreError::Kind::Write);
    QVERIFY2(error.cause.contains("no such table"), qPrintable(error.cause));
    QVERIFY2(!error.message().contains("changed or replaced"), qPrintable(error.message()));
    QVERIFY(!rs.currentChanged());
    // The name is put back because rows() reads the table Main. All three entries must still be
    // there.
    fixture::execSql(m_path, "ALTER TABLE Kept RENAME TO Main");
    QCOMPARE(rows(m_path), QStringList({"a|text a", "b|text b", "c|text c"}));
}

// whole tells whether the cause must equal the given text or only contain it, as it does where
// part of the wording comes from the row's own circumstances.
void TestRecordset::lastingFaultKeepsChange_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("whole");

    const int write = int(StoreError::Kind::Write);
    const QString gone =
        "The file has been deleted, renamed or replaced since Tovrel 95 opened it.";
    QTest::newRow("file system turned read-only")
        << "read-only file system"
        << "first" << write << "The file system that holds the file is read-only." << true;
    QTest::newRow("folder not writable")
        << "folder"
        << "first" << write << "The folder that holds the file does not let Tovrel 95 write in it."
        << true;
    QTest::newRow("file deleted") << "deleted"
                                  << "first" << write << gone << true;
    QTest::newRow("file renamed") << "renamed"
                                  << "first" << write << gone << true;
    // This row moves with "next" and stays on the first entry until then; the rows that use
    // "first" begin on the second, apart from the one that adds an entry.
    QTest::newRow("opened read-only") << "opened read-only"
                                      << "next" << write << "read-only" << false;
    // The entry is there, unchanged, so it must not be taken for one removed elsewhere, and
    // nothing may suggest removing it.
    QTest::newRow("a rule in the file sets every change aside")
        << "trigger"
        << "first" << int(StoreError::Kind::Refused) << "The file refused the change" << false;
    // A file made with another tool may have rules of its own; a write they refuse must not
    // keep the file locked against every other window and program.
    QTest::newRow("a new entry lacks a field the file requires")
        << "required field"
        << "first" << write << "Owner" << false;
}

// A store fails for a cause that waiting does not cure: each cause in its own words, none
// saying to try again soon, and the change stays pending with the file as it was and free.
void TestRecordset::lastingFaultKeepsChange()
{
    QFETCH(QString, fault);
    QFETCH(QString, move);
    QFETCH(int, kind);
    QFETCH(QString, cause);
    QFETCH(bool, whole);

    // Only an INSERT runs into the required field, because the store gives no value for Owner.
    // This is therefore the one row that adds an entry.
    const bool adding = fault == "required field";
    if (adding) {
        fixture::execSql(m_path, "CREATE TABLE Main (Title TEXT, Text TEXT, Owner TEXT NOT NULL);"
                                 "INSERT INTO Main VALUES ('a', 'text a', 'me')");
    } else {
        fixture::writeEntryFile(m_path, entriesOf({"a", "b"}));
    }
    if (fault == "trigger") {
        // RAISE(IGNORE) skips the row without an SQL error: the UPDATE reports success and has
        // changed nothing. A store that looked only at the return code would take the change for
        // saved.
        fixture::execSql(m_path, "CREATE TRIGGER keep BEFORE UPDATE ON Main "
                                 "BEGIN SELECT RAISE(IGNORE); END");
    }
    const QStringList before = rows(m_path);
    const QByteArray bytes = fixture::fileBytes(m_path);
    // In place before the DataControl is made, so that the connection is opened under it. The file
    // has been written and its bytes taken before that.
    FailingVfs vfs;
    store::DataControl data(m_path);
    // Set before Recordset() is first called, so the record set is obtained with the flag already
    // in effect.
    data.ReadOnly = fault == "opened read-only";
    store::Recordset& rs = data.Recordset();
    if (adding) {
        QVERIFY(rs.AddNew());
    } else if (move == "first") {
        QVERIFY(rs.SetAbsolutePosition(1));
    }
    const int position = rs.AbsolutePosition();
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("typed")));
    if (fault == "read-only file system") {
        // The fault is set after the entry has been read and typed into, so opening and reading
        // work and the store is the first thing to meet it. EROFS here and EACCES below strike at
        // the same point and must give different causes.
        vfs.failJournalOpen(EROFS);
    } else if (fault == "folder") {
        vfs.failJournalOpen(EACCES);
    } else if (fault == "deleted") {
        // On Unix an open file lives on without its name, so the connection still works. A write
        // would go to a file nobody can reach any more, and has to be refused.
        QVERIFY(QFile::remove(m_path));
    } else if (fault == "renamed") {
        QVERIFY(QFile::rename(m_path, m_path + ".old"));
    }

    QVERIFY(!step(rs, move));
    const StoreError error = rs.lastError();
    QCOMPARE(int(error.kind), kind);
    QVERIFY2(error.cause.contains(cause), qPrintable(error.cause));
    QVERIFY2(error.message().contains(cause), qPrintable(error.message()));
    if (whole) {
        QCOMPARE(error.cause, cause);
    }
    // temporary is for causes that may pass by themselves. None of these do, so the flag must be
    // off and the message may not promise that trying again helps.
    QVERIFY(!error.temporary);
    // Each fragment would mislead in these cases: a bare engine message, advice to wait, an
    // announcement of closing, or a hint that the entry was removed or should be.
    for (const char* untrue :
         {"unable to open", "Try again", "will now close", "removed", "Remove"}) {
        QVERIFY2(!error.message().contains(untrue), qPrintable(error.message()));
    }
    QVERIFY(rs.hasPendingChange());
    QCOMPARE(rs.isAdding(), adding);
    QCOMPARE(rs.value(Column::Title), QStringLiteral("typed"));
    QCOMPARE(rs.AbsolutePosition(), position);
    // Neither flag may be set: the entry is not the problem, and a caller that saw one of them
    // would take it for removed or changed elsewhere.
    QVERIFY(!rs.currentRemoved());
    QVERIFY(!rs.currentChanged());

    // In these two rows there is no longer a file at m_path, so nothing is left to compare or to
    // write.
    if (fault == "deleted" || fault == "renamed") {
        return;
    }
    vfs.stopFailing();
    // The failing calls are switched off first, so that the checks below reach the file. Byte
    // equality shows that the failed store left no partial write.
    QCOMPARE(fixture::fileBytes(m_path), bytes);
    QCOMPARE(rows(m_path), before);
    // The failed store let go of the file: another program writes it at once.
    fixture::OtherProgram other(m_path);
    QVERIFY(other.exec("BEGIN IMMEDIATE"));
    QVERIFY(other.exec("UPDATE Main SET Text = 'other'"));
    QVERIFY(other.exec("COMMIT"));
    // The rule sets the other program's change aside as well.
    QStringList theirs = before;
    // For the other rows each text becomes other while the title, the part before the bar, stays:
    // a|text a turns into a|other.
    if (fault != "trigger") {
        theirs.clear();
        for (const QString& row : before) {
            theirs.append(row.section(QLatin1Char('|'), 0, 0) + "|other");
        }
    }
    QCOMPARE(rows(m_path), theirs);
}

// causeWord is a fragment of the first failure's cause. Each fault goes away later, and the file
// can then be written under the same path.
void TestRecordset::retryReopensFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("causeWord");

    QTest::newRow("file deleted, then put back") << "deleted"
                                                 << "deleted, renamed or replaced";
    QTest::newRow("opened read-only, then writable") << "read-only"
                                                     << "read-only";
}

// The second store after the cause is gone must work: the connection itself was what failed.
void TestRecordset::retryReopensFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, causeWord);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b"}));
    const QString away = m_path + ".away";
    // Only the read-only case has a failing VFS; it is made before the DataControl so that the
    // file is opened read-only from the start.
    std::optional<FailingVfs> vfs;
    if (fault == "read-only") {
        vfs.emplace();
        vfs->openReadOnly(true);
    }
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(1));
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("typed")));
    if (fault == "deleted") {
        // The copy becomes a new file with the same contents. Putting it back therefore restores
        // the path but not the file the connection has open, and the store has to open it again.
        QVERIFY(QFile::copy(m_path, away));
        QVERIFY(QFile::remove(m_path));
    }

    // The first try fails on the old connection and names the original cause; the tries after it
    // open the file anew.
    QVERIFY(!rs.MoveFirst());
    QVERIFY2(rs.lastError().cause.contains(causeWord), qPrintable(rs.lastError().cause));

    if (fault == "deleted") {
        // Tried again while the file is still gone: the file is missing, and nothing else.
        for (const char* move : {"first", "update", "refresh"}) {
            QVERIFY2(!step(rs, move), move);
            // The cause differs from the first one, deleted or replaced, because by now there is
            // no open file left to speak of and the path leads nowhere.
            QCOMPARE(rs.lastError().cause, QStringLiteral("The file does not exist."));
            // Nothing is shown while the file can't be opened, yet the typed change is still held,
            // as the next check and the final store prove.
            QCOMPARE(rs.value(Column::Title), QString());
            QVERIFY(rs.hasPendingChange());
            // SQLite can create a missing database when opening it. Trying again must not leave an
            // empty file where the user's was.
            QVERIFY(!QFile::exists(m_path));
        }
        QVERIFY(QFile::rename(away, m_path));
    } else {
        vfs->openReadOnly(false);
    }
    // The change typed before the fault is stored without typing it again. Only the title was
    // typed, so the text stays "text b".
    QVERIFY2(rs.MoveFirst(), qPrintable(rs.lastError().cause));
    QCOMPARE(rows(m_path), QStringList({"a|text a", "typed|text b"}));
}

// Each row is a different way into the record set, covering moves, reading and asking about
// writing, since each of them must notice that the file still has to be opened.
void TestRecordset::failedReopenTriedByEveryCall_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("select an entry") << "pos:0";
    QTest::newRow("Refresh") << "refresh";
    QTest::newRow("read the titles") << "titles";
    QTest::newRow("ask whether it can be written") << "write problem";
}

// The file was replaced while a change was pending, and opening it again failed: whatever
// the next call is, it opens the file again rather than reading the one that is gone.
void TestRecordset::failedReopenTriedByEveryCall()
{
    QFETCH(QString, call);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b"}));
    const QString other = m_dir->filePath(QStringLiteral("other.mdb"));
    const QString good = m_dir->filePath(QStringLiteral("good.mdb"));
    // A valid database with the right columns but under another table name, so that opening it
    // fails on the missing table Main and not on a damaged file.
    fixture::execSql(other, "CREATE TABLE Notes (Title TEXT, Text TEXT)");
    fixture::writeEntryFile(good, entriesOf({"x", "y"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(rs.SetAbsolutePosition(1));
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("typed")));
    // Another file takes over the path while the connection still has the old one open. The old
    // name has to be removed first, because QFile::rename() does not overwrite.
    QVERIFY(QFile::rename(other, m_path + ".new"));
    QVERIFY(QFile::remove(m_path));
    QVERIFY(QFile::rename(m_path + ".new", m_path));
    // This try finds that the file at the path is not the one opened; the next one opens what is
    // there now.
    QVERIFY(!rs.MoveFirst());
    QVERIFY(!rs.MoveFirst()); // opened again: the file now there has no table Main
    QVERIFY2(rs.lastError().cause.contains("no table Main"), qPrintable(rs.lastError().cause));
    // Drops the typed change, so that the calls below are judged by their opening of the file and
    // not by a store that comes before them. It also keeps "typed" out of the file put there
    // later.
    rs.CancelUpdate();

    // Turns each kind of call into one yes or no. WriteProblem() returns an error and not a
    // success flag, so its answer is reversed.
    auto run = [&] {
        QStringList titles;
        if (call == "titles") {
            return rs.ReadTitles(titles);
        }
        if (call == "write problem") {
            return !rs.WriteProblem().isError();
        }
        return step(rs, call);
    };
    QVERIFY(!run());
    QVERIFY2(rs.lastError().cause.contains("no table Main"), qPrintable(rs.lastError().cause));
    // The old file's entries must not show through, although the old connection could once read
    // them.
    QCOMPARE(rs.value(Column::Title), QString());

    // Now a usable file takes the path. The same call that has just failed must succeed without
    // anything else being called in between.
    QVERIFY(QFile::remove(m_path));
    QVERIFY(QFile::rename(good, m_path));
    QVERIFY2(run(), qPrintable(rs.lastError().cause));
    QVERIFY(rs.SetAbsolutePosition(0));
    // x comes from the new file. An a here would mean that the old file is still being read.
    QCOMPARE(rs.value(Column::Title), QStringLiteral("x"));
}

// An empty cause means that no problem is to be reported.
void TestRecordset::writeProblem_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");

    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("file read-only") << "read-only file"
                                    << "The file is read-only.";
    QTest::newRow("read-only file system") << "read-only file system"
                                           << "The file system that holds the file is read-only.";
    QTest::newRow("folder not writable")
        << "folder"
        << "The folder that holds the file does not let Tovrel 95 write in it.";
    // A lock held by another program is a passing state, so the answer is no problem, and a store
    // may still fail on it later.
    QTest::newRow("another program writing: not known, so not said") << "write lock"
                                                                     << "";
}

// Asked before anything is typed; the file is never changed by asking.
void TestRecordset::writeProblem()
{
    QFETCH(QString, fault);
    QFETCH(QString, cause);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b"}));
    const QByteArray bytes = fixture::fileBytes(m_path);
    FailingVfs vfs;
    // Set before the file is opened, unlike the two journal faults below, which are set once it is
    // open. Opening a read-only file is itself no error, as the check after it shows.
    vfs.openReadOnly(fault == "read-only file");
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(!rs.lastError().isError());
    if (fault == "read-only file system") {
        vfs.failJournalOpen(EROFS);
    } else if (fault == "folder") {
        vfs.failJournalOpen(EACCES);
    }
    fixture::OtherProgram other(m_path);
    if (fault == "write lock") {
        // The other program holds the write lock for the rest of the test, so WriteProblem() runs
        // into it if it tries to write.
        QVERIFY(other.exec("BEGIN IMMEDIATE"));
    }

    // The counter goes up when a wait for a lock runs out. It must not move, so asking may not
    // make the user wait for another program.
    const int waits = store::lockWaitsRunOut();
    const StoreError problem = rs.WriteProblem();
    QCOMPARE(problem.cause, cause);
    // A problem found by asking has the kind ReadOnly, whereas a failed store in
    // lastingFaultKeepsChange() reports Write for the same causes.
    QCOMPARE(problem.kind, cause.isEmpty() ? StoreError::Kind::None : StoreError::Kind::ReadOnly);
    QCOMPARE(store::lockWaitsRunOut(), waits);
    QCOMPARE(fixture::fileBytes(m_path), bytes);
    // The test of writing must clean up after itself, with no journal left beside the file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"email.mdb"}));
    // Asking leaves the cursor on the first entry and the entry readable, even while the other
    // program holds its lock.
    QCOMPARE(rs.value(Column::Title), QStringLiteral("a"));
}

// Under another program's exclusive lock even reading waits. However many statements one
// command runs, it waits once; the next command waits again.
void TestRecordset::oneLockWaitPerCommand()
{
    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    fixture::OtherProgram other(m_path);
    // BEGIN EXCLUSIVE keeps readers out as well as writers, so each statement of the record set
    // meets the lock.
    QVERIFY(other.exec("BEGIN EXCLUSIVE"));
    QVERIFY(other.exec("UPDATE Main SET Text = 'other'"));

    // Starts a fresh command, so that nothing waited for while opening the file counts here. The
    // differences below are taken from the counter as it stands now.
    store::newCommand();
    const int before = store::lockWaitsRunOut();
    // This succeeds in spite of the lock: the position is taken without reading the entry, and the
    // failure comes when a value is asked for.
    QVERIFY(rs.SetAbsolutePosition(1));
    for (Column column : {Column::Title, Column::Text, Column::Title}) {
        QCOMPARE(rs.value(column), QString());
        QVERIFY(rs.lastError().temporary);
        QVERIFY2(rs.lastError().message().contains("Try again in a moment"),
                 qPrintable(rs.lastError().message()));
    }
    // Typing is refused while the entry can't be read, so no change is left pending on an entry
    // whose contents are unknown.
    QVERIFY(!rs.setValue(Column::Title, QStringLiteral("typed")));
    QVERIFY(!rs.hasPendingChange());
    QStringList titles;
    QVERIFY(!rs.ReadTitles(titles));
    // Three reads, the refused typing and ReadTitles() all failed on the lock, yet only one wait
    // ran out. With a wait for each, the user would sit through five.
    QCOMPARE(store::lockWaitsRunOut() - before, 1);

    // A new command may wait again, which takes the count from 1 to 2.
    store::newCommand();
    QCOMPARE(rs.value(Column::Title), QString());
    QCOMPARE(store::lockWaitsRunOut() - before, 2);

    QVERIFY(other.exec("COMMIT"));
    // Once the lock is gone the value is read within the same command; the wait that ran out does
    // not block later reads.
    QCOMPARE(rs.value(Column::Text), QStringLiteral("other"));
}

// The faults strike at different stages of a store. code is the SQLite result the failing write
// returns; the lock row doesn't use it.
void TestRecordset::failedWriteKeepsChange_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("causeWord");
    QTest::addColumn<bool>("adding");

    QTest::newRow("disk full, journal") << "journal" << SQLITE_FULL << "disk is full" << false;
    // Here the failure comes when the database file itself is written, so a journal is already
    // there and the store has to be rolled back.
    QTest::newRow("disk full, file") << "file" << SQLITE_FULL << "disk is full" << false;
    QTest::newRow("I/O error, file")
        << "file" << SQLITE_IOERR_WRITE << "could not read or write" << false;
    QTest::newRow("disk full, new entry") << "journal" << SQLITE_FULL << "disk is full" << true;
    QTest::newRow("I/O error, new entry")
        << "file" << SQLITE_IOERR_WRITE << "could not read or write" << true;
    // Waits out the store's busy timeout once, about 3 seconds.
    QTest::newRow("another program writing") << "lock" << 0 << "Another window or program" << false;
}

// A store fails for a cause that goes away: the change stays pending, nothing of it reaches
// the file, and the next move once the cause is gone stores it.
void TestRecordset::failedWriteKeepsChange()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, causeWord);
    QFETCH(bool, adding);

    fixture::writeEntryFile(m_path, entriesOf({"a", "b", "c"}));
    const QStringList before = rows(m_path);
    FailingVfs vfs;
    store::DataControl data(m_path);
    store::Recordset& rs = data.Recordset();
    QVERIFY(adding ? rs.AddNew() : rs.SetAbsolutePosition(1));
    // Remembered because it differs by case: 1 for the changed entry, -1 while adding. The failed
    // store must leave it as it is.
    const int position = rs.AbsolutePosition();
    QVERIFY(rs.setValue(Column::Title, QStringLiteral("typed")));
    QVERIFY(rs.setValue(Column::Text, QStringLiteral("typed text")));

    std::optional<fixture::OtherProgram> other;
    if (fault == "lock") {
        other.emplace(m_path);
        // BEGIN IMMEDIATE takes the write lock but still lets others read, so the record set and
        // rows() can read the file while its store is refused.
        QVERIFY(other->exec("BEGIN IMMEDIATE"));
        // The other program changes c while the record set is on b. The later store is therefore
        // held up by the lock alone and not refused as a changed entry.
        QVERIFY(other->exec("UPDATE Main SET Text = 'other' WHERE Title = 'c'"));
    } else {
        vfs.failWrites(
            fault == "journal" ? FailingVfs::Target::Journal : FailingVfs::Target::Database, code);
    }
    QVERIFY(!rs.MoveFirst());
    QCOMPARE(rs.lastError().kind, StoreError::Kind::Write);
    // The error names the file in the platform's own form of path, with the separators the user
    // knows.
    QCOMPARE(rs.lastError().file, QDir::toNativeSeparators(m_path));
    QVERIFY2(rs.lastError().cause.contains(causeWord), qPrintable(rs.lastError().cause));
    QVERIFY(rs.hasPendingChange());
    QCOMPARE(rs.isAdding(), adding);
    QCOMPARE(rs.value(Column::Title), QStringLiteral("typed"));
    QCOMPARE(rs.value(Column::Text), QStringLiteral("typed text"));
    QCOMPARE(rs.AbsolutePosition(), position);
    // The count stays at 3 even when adding, since the new entry has not reached the file.
    QCOMPARE(rs.RecordCount(), 3);
    vfs.stopFailing();
    // In the lock case the other program has not committed yet, so c still reads as before and the
    // whole list must be the same.
    QCOMPARE(rows(m_path), before);
    // What the file must hold after the second try: four rows with the new one last, or three with
    // b replaced by what was typed.
    QStringList stored = adding ? before + QStringList({"typed|typed text"})
                                : QStringList({"a|text a", "typed|typed text", "c|text c"});
    if (other) {
        QVERIFY(other->exec("COMMIT"));
        // The lock row does not add, so the last item is c, and the other program's committed text
        // has to be there beside the typed change to b.
        stored.last() = "c|other";
    }
    // The failed write let go of the file.
    QVERIFY(fixture::OtherProgram(m_path).exec("BEGIN IMMEDIATE"));

    // No more is typed; the change kept from the failed try is what gets stored. The same call
    // failed above, with only the cause removed in between.
    QVERIFY2(rs.MoveFirst(), qPrintable(rs.lastError().cause));
    QVERIFY(!rs.hasPendingChange());
    // Counted only now that the store has succeeded: 4 with the added entry, 3 when one was
    // changed.
    QCOMPARE(rs.RecordCount(), adding ? 4 : 3);
    QCOMPARE(rows(m_path), stored);
}

// Runs under a QCoreApplication without a display, as the record set is used here with no window.
// The moc output has to follow in this file because the class is defined in it.
QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
