/*
 * Reads Access databases through AccessFile and compares the rows with JSON lists, with the file's
 * own row count, or with the refusal expected. A test opens a file, looks up a table where it
 * needs one, and lets readAll() collect what readRows() passes to its callback. Failures travel as
 * a StoreError, whose cause is checked for its wording in several places. The damage tests write
 * altered copies of the fixtures into a temporary folder and open those, so the fixtures stay as
 * they are. Without the fixtures init() skips each test, including those that build their own
 * files.
 */
#include "access_file.h"
#include "entry_fixture.h"
#include "jet_fixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using store::AccessFile;
using store::StoreError;

// Lets a list of rows be a test data column, filled with << and taken out with QFETCH.
Q_DECLARE_METATYPE(std::vector<jet::Row>)

namespace {

// Gathers the rows of one table into a list. Rows delivered before a failure stay in the result,
// so a caller has to look at `error` to know whether the list is complete.
std::vector<jet::Row> readAll(AccessFile& file, const QString& table, const QString& title,
                              const QString& text, StoreError* error = nullptr)
{
    std::vector<jet::Row> rows;
    const StoreError e = file.readRows(table, title, text, [&](const QString& a, const QString& b) {
        rows.emplace_back(a, b);
        return true;
    });
    // Success is written too, so whatever an earlier call left in the same variable is replaced.
    if (error) {
        *error = e;
    }
    return rows;
}

// Where two row lists part, in words, for a failure message.
QString firstDifference(const std::vector<jet::Row>& got, const std::vector<jet::Row>& want)
{
    // Compares the part both lists have. If that part is equal the lengths must differ, and a list
    // of 3 against 5 gives "3 rows, want 5".
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] != want[i]) {
            // The row number counts from 0. The four texts go in through a single arg() call, so a
            // "%3" inside a row's text is not taken for a placeholder.
            return QStringLiteral("row %1: got [%2] [%3], want [%4] [%5]")
                .arg(i)
                .arg(got[i].first.left(80), got[i].second.left(80), want[i].first.left(80),
                     want[i].second.left(80));
        }
    }
    return QStringLiteral("%1 rows, want %2").arg(got.size()).arg(want.size());
}

} // namespace

class TestAccessFile : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Skipping here covers all tests, as Qt Test calls init() before each test function and
        // each data row.
        if (!jet::haveFixtures()) {
            QSKIP(jet::kNoFixtures);
        }
    }

    void rowsComeAcrossExactly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<std::vector<jet::Row>>("want");
        // Qt Test runs the data function before init(), so the skip there comes too late to keep
        // the JSON files below from being read.
        if (!jet::haveFixtures()) {
            return;
        }
        QTest::newRow("Jet 3, code page text")
            << "main-jet3.mdb"
            << "Main" << jet::toRows(jet::readJson(QStringLiteral("rows-jet3.json")).array());
        QTest::newRow("Jet 4, UTF-16 compressed and not, outside the BMP")
            << "main-jet4.mdb"
            << "Main" << jet::toRows(jet::readJson(QStringLiteral("rows.json")).array());
        QTest::newRow("Jet 4, Main after another table, a number field first")
            << "main-extra-jet4.mdb"
            << "Main" << jet::tableRows(QStringLiteral("main-extra-jet4.json"), "Main");
        QTest::newRow("Jet 4, the other table")
            << "main-extra-jet4.mdb"
            << "Other" << jet::tableRows(QStringLiteral("main-extra-jet4.json"), "Other");
        QTest::newRow("Jet 4, no table Main")
            << "nomain-jet4.mdb"
            << "Entries" << jet::tableRows(QStringLiteral("nomain-jet4.json"), "Entries");
    }

    void rowsComeAcrossExactly()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(std::vector<jet::Row>, want);
        // With an empty expectation a reader that delivers nothing would pass.
        QVERIFY(!want.empty());
        AccessFile access;
        const StoreError opened = access.open(jet::fixture(file));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        StoreError error;
        // Field names in another case than the file's: Access matches them so.
        const auto got = readAll(access, table.toLower(), QStringLiteral("TITLE"),
                                 QStringLiteral("text"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        QVERIFY2(got == want, qPrintable(firstDifference(got, want)));
    }

    void tablesAndFieldsOfRealJet3Sample()
    {
        AccessFile access;
        QVERIFY(!access.open(jet::fixture(QStringLiteral("nwind.mdb"))).isError());
        // A table that is not in the file gives a null pointer.
        QVERIFY(!access.findTable(QStringLiteral("Main")));
        const store::AccessTable* categories = access.findTable(QStringLiteral("categories"));
        QVERIFY(categories);
        // Found under "categories", the table still reports its name as the file spells it.
        QCOMPARE(categories->name, QStringLiteral("Categories"));
        QStringList fields;
        for (const store::AccessField& field : categories->textFields) {
            fields.append(field.name + (field.memo ? QStringLiteral(" memo") : QString()));
        }
        // Only text and memo fields are offered; CategoryID and Picture are not.
        QCOMPARE(fields,
                 (QStringList{QStringLiteral("CategoryName"), QStringLiteral("Description memo")}));
        // A name beyond ASCII shows that table names are decoded from the file's code page as
        // well.
        QVERIFY(access.findTable(QStringLiteral("Umsätze")));

        StoreError error;
        const auto rows = readAll(access, categories->name, QStringLiteral("CategoryName"),
                                  QStringLiteral("Description"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        // The count the table states has to match the rows delivered, so a lost or doubled row
        // shows up even where the contents are not compared.
        QCOMPARE(qint64(rows.size()), categories->rowCount);
        QCOMPARE(rows.size(), std::size_t(8));
        QCOMPARE(rows.front(), jet::Row(QStringLiteral("Beverages"),
                                        QStringLiteral("Soft drinks, coffees, teas, beers, "
                                                       "and ales")));
        QCOMPARE(rows.back().first, QStringLiteral("Seafood"));

        // A field that is not text is not a choice.
        QVERIFY(readAll(access, categories->name, QStringLiteral("CategoryID"),
                        QStringLiteral("Description"), &error)
                    .empty());
        QVERIFY(error.isError());
        QVERIFY2(error.cause.contains(QStringLiteral("CategoryID")), qPrintable(error.cause));
    }

    void realJet4AndAceFilesRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("Jet 4") << "DateTestDatabase.mdb"
                               << "DateTest"
                               << "ShortTextCol"
                               << "LongTextCol";
        QTest::newRow("ACE") << "ASampleDatabase.accdb"
                             << "Asset Items"
                             << "Description"
                             << "Comments";
    }

    void realJet4AndAceFilesRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, title);
        QFETCH(QString, text);
        AccessFile access;
        const StoreError opened = access.open(jet::fixture(file));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        const store::AccessTable* info = access.findTable(table);
        QVERIFY(info);
        StoreError error;
        const auto rows = readAll(access, table, title, text, &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        // There is no list of expected rows for these files, so the table's own row count serves
        // as the measure.
        QCOMPARE(qint64(rows.size()), info->rowCount);
        QVERIFY(!rows.empty());
        for (const jet::Row& row : rows) {
            // The replacement character stands in for bytes that could not be decoded, so one in a
            // title points to text read in the wrong encoding.
            QVERIFY2(!row.first.contains(QChar::ReplacementCharacter), qPrintable(row.first));
        }
    }

    void filesThatAreNotJetAreNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("cause");
        // A page of zeros with the Jet signature at byte 4. The 15 characters replace 15 bytes, so
        // the size stays 4096. It is enough to be recognised as a database but holds nothing to
        // read, hence the other cause.
        QByteArray header(4096, '\0');
        header.replace(4, 15, "Standard Jet DB");
        QTest::newRow("text") << QByteArray("Dear Sir,\n") << "not a Microsoft Access database";
        QTest::newRow("empty") << QByteArray() << "not a Microsoft Access database";
        QTest::newRow("header alone") << header << "cannot be read";
    }

    void filesThatAreNotJetAreNamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("email.mdb"));
        fixture::writeFileBytes(path, bytes);
        AccessFile access;
        const StoreError error = access.open(path);
        QVERIFY(error.isError());
        QVERIFY2(error.cause.contains(cause), qPrintable(error.cause));
        // The error also has to say which file it is about.
        QVERIFY(error.file.endsWith(QStringLiteral("email.mdb")));
    }

    // Cut and damaged copies of every fixture: each is read whole or refused with a cause,
    // and never crashes (run under the address sanitizer to see it).
    void damagedCopiesNeverCrash()
    {
        QTemporaryDir dir;
        const QStringList names =
            QDir(jet::fixtureDir()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.accdb")});
        QVERIFY(!names.isEmpty());
        // A fixed seed gives the same damage on each run, so a failure can be repeated. The
        // sequence runs on from file to file, so a new fixture changes the damage done to those
        // that sort after it.
        QRandomGenerator random(95);
        int refused = 0;
        int variants = 0;
        for (const QString& name : names) {
            QFile in(jet::fixture(name));
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QByteArray whole = in.readAll();
            QList<QByteArray> copies;
            // Cuts at 1/16 to 15/16 of the size: a file of 65536 bytes gives copies of 4096, 8192
            // and so on up to 61440. With the copy short of one byte and the 60 flipped ones that
            // makes 76 per fixture.
            for (int part = 1; part < 16; ++part) {
                copies.append(whole.left(whole.size() * part / 16));
            }
            copies.append(whole.left(whole.size() - 1));
            for (int n = 0; n < 60; ++n) {
                QByteArray flipped = whole;
                // Most damage lands where the catalog and the first data pages are.
                const qsizetype span =
                    n % 2 ? flipped.size() : std::min<qsizetype>(flipped.size(), 65536);
                // One to four flips: n = 6 makes three in the front part, n = 7 four anywhere.
                for (int k = 0; k < 1 + n % 4; ++k) {
                    const qsizetype at = random.bounded(int(span));
                    // Turning over a single bit always changes the byte, though a later flip may
                    // hit the same bit and undo it.
                    flipped[at] = char(flipped[at] ^ (1 << random.bounded(8)));
                }
                copies.append(flipped);
            }
            for (const QByteArray& copy : copies) {
                ++variants;
                const QString path = dir.filePath(QStringLiteral("copy.mdb"));
                fixture::writeFileBytes(path, copy);
                // Lives inside the loop, so it is gone before the next copy is written to the same
                // path.
                AccessFile access;
                StoreError error = access.open(path);
                if (!error.isError()) {
                    for (const store::AccessTable& table : access.tables()) {
                        // first() and last() below must not be called on an empty list.
                        if (table.textFields.isEmpty()) {
                            continue;
                        }
                        // In a table with a single text field both names are the same, so that
                        // field is asked for as title and as text.
                        readAll(access, table.name, table.textFields.first().name,
                                table.textFields.last().name, &error);
                        // The next readAll() would overwrite the error, and a table that reads
                        // well would hide the one that failed.
                        if (error.isError()) {
                            break;
                        }
                    }
                }
                if (error.isError()) {
                    ++refused;
                    // A refusal without a cause would leave the user with nothing to go by.
                    QVERIFY(!error.cause.isEmpty());
                }
            }
        }
        // Cut copies lose pages the tables need; they must not pass as whole.
        QVERIFY2(refused > 0, qPrintable(QString::number(variants)));
    }

    // One damaged byte that once took the reader down: in a property blob of MSysObjects, a
    // record length that made the property parser loop for ever; in a table definition, the
    // place of the table's usage map, which left libmdb walking a map it did not have.
    void damagedByteThatWasATrap_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("cause"); // empty: read whole
        // The offsets belong to these exact fixture files; if one is replaced, its offset has to
        // be found anew.
        QTest::newRow("property blob")
            << "ASampleDatabase.accdb" << 437606 << 0x20 << "Asset Items" << QString();
        QTest::newRow("usage map") << "main-extra-jet4.mdb" << 16439 << 0x80 << "Main"
                                   << "damaged";
    }

    void damagedByteThatWasATrap()
    {
        QFETCH(QString, file);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, table);
        QFETCH(QString, cause);
        QFile in(jet::fixture(file));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // If the byte already had this value nothing would be damaged and the test would prove
        // nothing.
        QVERIFY(bytes.at(offset) != char(value));
        bytes[offset] = char(value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.mdb"));
        fixture::writeFileBytes(path, bytes);
        AccessFile access;
        StoreError error = access.open(path);
        // In both rows the damage lies where open() does not fail on it; it has to show, or be got
        // over, when the rows are read.
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        const store::AccessTable* info = access.findTable(table);
        QVERIFY(info);
        readAll(access, table, info->textFields.first().name, info->textFields.last().name, &error);
        if (cause.isEmpty()) {
            QVERIFY2(!error.isError(), qPrintable(error.cause));
        } else {
            QVERIFY(error.isError());
            // Coming back at all is half of the check: the read must end, and then with the cause
            // the data row names.
            QVERIFY2(error.cause.contains(cause), qPrintable(error.cause));
        }
    }

    void truncatedFileIsNotReadAsShorter()
    {
        QFile in(jet::fixture(QStringLiteral("main-jet4.mdb")));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray whole = in.readAll();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.mdb"));
        const auto want = jet::toRows(jet::readJson(QStringLiteral("rows.json")).array());
        int refused = 0;
        // Takes off one page of 4096 bytes at a time and stops before four pages or fewer are
        // left. A file of 40960 bytes would be tried at 36864, 32768, 28672, 24576 and 20480.
        for (qsizetype size = whole.size() - 4096; size > 4096 * 4; size -= 4096) {
            fixture::writeFileBytes(path, whole.left(size));
            AccessFile access;
            StoreError error = access.open(path);
            std::vector<jet::Row> rows;
            // A cut may be noticed at opening or not until the rows are read; both count as
            // refused.
            if (!error.isError()) {
                rows = readAll(access, QStringLiteral("Main"), QStringLiteral("Title"),
                               QStringLiteral("Text"), &error);
            }
            if (error.isError()) {
                ++refused;
            } else {
                // What is not refused must be the whole table, exactly.
                QVERIFY2(rows == want, qPrintable(QString::number(size)));
            }
        }
        // Also fails if the fixture is too small for the loop to make a single cut.
        QVERIFY(refused > 0);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAccessFile)
#include "tst_access_file.moc"
