/*
 * Tests the Access reader by opening Jet 3, Jet 4 and ACE databases and comparing what comes out
 * with known rows, or by damaging, cutting or locking a copy and checking the refusal. m_jet
 * supplies the databases and the rows wanted from them, and readAll gathers a table through
 * AccessFile::readRows. Qt Test calls a slot once for each row of the _data slot that shares its
 * name. Changed bytes go into a QTemporaryDir, so the databases m_jet hands out stay as they were
 * for later slots. A new AccessFile is made for each database opened.
 */
#include "access_file.h"
#include "entry_fixture.h"
#include "jet_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using access_reader::AccessError;
using access_reader::AccessFile;

// Both types are carried as columns of test data, and addColumn and QFETCH need them known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(std::vector<jet::Row>)
Q_DECLARE_METATYPE(QList<char16_t>)

namespace {

// Gathers a whole table through the row callback. The rows are returned even when the read fails
// partway, so a caller has to look at `error` to know whether they are all there; without `error`
// a failure goes unnoticed. `*error` is set on success too, which lets one variable serve several
// reads.
std::vector<jet::Row> readAll(AccessFile& file, const QString& table, const QString& title,
                              const QString& text, AccessError* error = nullptr)
{
    std::vector<jet::Row> rows;
    const AccessError e =
        file.readRows(table, title, text, [&](const QString& a, const QString& b) {
            rows.emplace_back(a, b);
            return true;
        });
    if (error) {
        *error = e;
    }
    return rows;
}

// Where two row lists part, in words, for a failure message.
QString firstDifference(const std::vector<jet::Row>& got, const std::vector<jet::Row>& want)
{
    // Only the rows both lists have are compared. If got holds 3 rows that match the first 3 of 5
    // wanted, the loop finds nothing and the text is "3 rows, want 5".
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] != want[i]) {
            // The row number is filled in first and the four texts together afterwards, so a %3
            // inside a row's text stays as it is. The limit of 80 characters for each keeps a long
            // memo from flooding the log.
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
    void rowsComeAcrossExactly_data()
    {
        // The names and types here have to match the QFETCH lines of the test, which looks the
        // columns up by name at run time. A string literal streamed into a row is stored as a
        // QString.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<std::vector<jet::Row>>("want");
        QTest::newRow("Jet 3, code page 1252") << "main-jet3.mdb"
                                               << "Main" << m_jet.rows("main-jet3.mdb");
        QTest::newRow("Jet 3, code page 1251") << "main-cp1251-jet3.mdb"
                                               << "Main" << m_jet.rows("main-cp1251-jet3.mdb");
        QTest::newRow("Jet 4, UTF-16 compressed and not, outside the BMP")
            << "main-jet4.mdb"
            << "Main" << m_jet.rows("main-jet4.mdb");
        QTest::newRow("Jet 4, Main after another table, a number field first")
            << "main-extra-jet4.mdb"
            << "Main" << m_jet.rows("main-extra-jet4.mdb");
        QTest::newRow("Jet 4, the other table")
            << "main-extra-jet4.mdb"
            << "Other" << m_jet.rows("main-extra-jet4.mdb", "Other");
        QTest::newRow("Jet 3, Main after another table, a number field first")
            << "main-extra-jet3.mdb"
            << "Main" << m_jet.rows("main-extra-jet3.mdb");
        QTest::newRow("Jet 4, no table Main")
            << "nomain-jet4.mdb"
            << "Entries" << m_jet.rows("nomain-jet4.mdb", "Entries");
        // Deleted rows keep their bytes and long values; only a flag tells them.
        QTest::newRow("Jet 3, rows deleted") << "deleted-jet3.mdb"
                                             << "Main" << m_jet.rows("deleted-jet3.mdb");
        QTest::newRow("Jet 4, rows deleted") << "deleted-jet4.mdb"
                                             << "Main" << m_jet.rows("deleted-jet4.mdb");
    }

    void rowsComeAcrossExactly()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(std::vector<jet::Row>, want);
        // Without wanted rows, an empty result would count as a match, so a database that could
        // not be supplied has to fail here.
        QVERIFY(!want.empty());
        AccessFile access;
        const AccessError opened = access.open(jetPath(file));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        AccessError error;
        // Field names in another case than the file's: Access matches them so.
        const auto got = readAll(access, table.toLower(), QStringLiteral("TITLE"),
                                 QStringLiteral("text"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        QVERIFY2(got == want, qPrintable(firstDifference(got, want)));
    }

    // Databases of several tables: only text and memo fields are offered, names match
    // without regard to case, and a field that is not text is refused by name.
    void tablesAndFieldsOfJet3Databases_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        // The text fields in the order the reader offers them, with " memo" behind the name of a
        // memo field; `notText` is a field of the same table that must be refused, and `other` a
        // second table that must be found.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("notText");
        QTest::addColumn<QString>("other");
        QTest::addColumn<std::vector<jet::Row>>("want");
        const QString sample = QStringLiteral("sample-jet3.mdb");
        QTest::newRow("written, with a memo, an OLE field and a table name not in ASCII")
            << sample << "Kategorien"
            << QStringList{QStringLiteral("Kategoriename"), QStringLiteral("Beschreibung memo")}
            << "KategorieNr" << QStringLiteral("Umsätze")
            << jet::tableRows(m_jet.layout(sample), QStringLiteral("Kategorien"),
                              QStringLiteral("Kategoriename"), QStringLiteral("Beschreibung"));
        QTest::newRow("real, made by Access 97")
            << "testV1997.mdb"
            << "Table1" << QStringList{QStringLiteral("A"), QStringLiteral("B")} << "E"
            << "Table4"
            << std::vector<jet::Row>{{QStringLiteral("a"), QStringLiteral("b")},
                                     {QStringLiteral("abcdefg"), QStringLiteral("hijklmnop")}};
    }

    void tablesAndFieldsOfJet3Databases()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QStringList, fields);
        QFETCH(QString, notText);
        QFETCH(QString, other);
        QFETCH(std::vector<jet::Row>, want);
        QVERIFY(!want.empty());
        AccessFile access;
        const AccessError opened = access.open(jetPath(file));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        // Neither database has a table Main, so this checks that a missing table gives null and is
        // not replaced by another.
        QVERIFY(!access.findTable(QStringLiteral("Main")));
        QVERIFY(access.findTable(other));
        // The lookup uses the lower-case name, and the comparison below then wants the file's own
        // spelling back.
        const access_reader::AccessTable* info = access.findTable(table.toLower());
        QVERIFY(info);
        QCOMPARE(info->name, table);
        QStringList offered;
        // Name, order and memo flag are folded into one string list, so a single comparison covers
        // all three and prints where the lists part when it fails.
        for (const access_reader::AccessField& field : info->textFields) {
            offered.append(field.name + (field.memo ? QStringLiteral(" memo") : QString()));
        }
        QCOMPARE(offered, fields);

        AccessError error;
        // With two text fields in each table, first and last are the pair the wanted rows hold:
        // Kategoriename and Beschreibung, or A and B.
        const QString title = info->textFields.first().name;
        const QString text = info->textFields.last().name;
        const auto rows = readAll(access, info->name, title, text, &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        QCOMPARE(qint64(rows.size()), info->rowCount);
        QVERIFY2(rows == want, qPrintable(firstDifference(rows, want)));

        // A field that is not text is not a choice.
        QVERIFY(readAll(access, info->name, notText, text, &error).empty());
        QVERIFY(error.isError());
        QVERIFY2(error.cause.contains(notText), qPrintable(error.cause));
    }

    void realJet4AndAceFilesRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The number of rows really in the table, which can be higher than the number its
        // definition gives.
        QTest::addColumn<int>("count");
        QTest::newRow("Jet 3") << "testV1997.mdb"
                               << "Table1"
                               << "A"
                               << "B" << 2;
        QTest::newRow("Jet 4, rows deleted in Access") << "delTestV2000.mdb"
                                                       << "Table"
                                                       << "a"
                                                       << "b" << 2;
        // Its table counts 3 rows in its definition and holds 4: a count Access had not
        // brought up to date. Every row is read.
        QTest::newRow("ACE") << "calcFieldTestV2010.accdb"
                             << "Table1"
                             << "FirstName"
                             << "City" << 4;
    }

    void realJet4AndAceFilesRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, count);
        AccessFile access;
        const AccessError opened = access.open(jetPath(file));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        const access_reader::AccessTable* info = access.findTable(table);
        QVERIFY(info);
        AccessError error;
        const auto rows = readAll(access, table, title, text, &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        QCOMPARE(rows.size(), std::size_t(count));
        // rowCount can lag behind the table: in the ACE file the definition says 3 while 4 rows
        // are read. Fewer rows than it says would mean that some were lost.
        QVERIFY(qint64(rows.size()) >= info->rowCount);
        // These cases hold only a row count, so the texts are checked for signs of misreading: an
        // empty field, or U+FFFD where bytes could not be decoded.
        for (const jet::Row& row : rows) {
            QVERIFY2(!row.first.isEmpty() && !row.second.isEmpty(), qPrintable(row.first));
            QVERIFY2(!row.first.contains(QChar::ReplacementCharacter), qPrintable(row.first));
        }
    }

    void filesThatAreNotJetAreNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("cause");
        // A page of zeros with the 15 characters of the format's name at offset 4. The replacement
        // is as long as what it replaces, so the size stays 4096. It looks like Access at the
        // start and has nothing behind it, hence another cause than for plain text.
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
        const AccessError error = access.open(path);
        QVERIFY(error.isError());
        QVERIFY2(error.cause.contains(cause), qPrintable(error.cause));
        QVERIFY(error.file.endsWith(QStringLiteral("email.mdb")));
    }

    // Cut and damaged copies of every fixture: each is read whole or refused with a cause,
    // and never crashes. .ci/run runs this suite under AddressSanitizer as well, which fails
    // it where the reader's code reads outside the memory in use, even if nothing crashes.
    void damagedCopiesNeverCrash()
    {
        QTemporaryDir dir;
        const QStringList names{
            QStringLiteral("main-jet3.mdb"),           QStringLiteral("main-jet4.mdb"),
            QStringLiteral("main-extra-jet4.mdb"),     QStringLiteral("nomain-jet4.mdb"),
            QStringLiteral("sample-jet3.mdb"),         QStringLiteral("calculated-ace.accdb"),
            QStringLiteral("testV1997.mdb"),           QStringLiteral("delTestV2000.mdb"),
            QStringLiteral("calcFieldTestV2010.accdb")};
        // The fixed seed makes each run flip the same bits as long as the fixtures stay the same,
        // so a failure can be repeated.
        QRandomGenerator random(95);
        int refused = 0;
        int variants = 0;
        for (const QString& name : names) {
            QFile in(jetPath(name));
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QByteArray whole = in.readAll();
            QList<QByteArray> copies;
            // 15 cuts, from one sixteenth of the file to fifteen; with the copy one byte short and
            // the 60 flipped ones that makes 76 copies for each of the 9 files, 684 in all.
            for (int part = 1; part < 16; ++part) {
                copies.append(whole.left(whole.size() * part / 16));
            }
            copies.append(whole.left(whole.size() - 1));
            for (int n = 0; n < 60; ++n) {
                QByteArray flipped = whole;
                // Most damage lands where the catalog and the first data pages are.
                const qsizetype span =
                    n % 2 ? flipped.size() : std::min<qsizetype>(flipped.size(), 65536);
                // n decides both place and amount: an even n puts 1 or 3 flips into the first
                // 65536 bytes, an odd n 2 or 4 anywhere in the file. n = 6 gives 1 + 6 % 4 = 3
                // flips near the start.
                for (int k = 0; k < 1 + n % 4; ++k) {
                    const qsizetype at = random.bounded(int(span));
                    // Writing through [] detaches the copy, so `whole` stays intact. Two flips may
                    // fall on the same bit and undo each other; the copy then equals the original,
                    // which the checks below accept.
                    flipped[at] = char(flipped[at] ^ (1 << random.bounded(8)));
                }
                copies.append(flipped);
            }
            for (const QByteArray& copy : copies) {
                ++variants;
                const QString path = dir.filePath(QStringLiteral("copy.mdb"));
                fixture::writeFileBytes(path, copy);
                AccessFile access;
                AccessError error = access.open(path);
                if (!error.isError()) {
                    for (const access_reader::AccessTable& table : access.tables()) {
                        // first() and last() need a list that is not empty, and a table may have
                        // no text field at all.
                        if (table.textFields.isEmpty()) {
                            continue;
                        }
                        readAll(access, table.name, table.textFields.first().name,
                                table.textFields.last().name, &error);
                        // The next readAll would overwrite `error`, and with it the refusal, so
                        // the loop over the tables ends at the first one.
                        if (error.isError()) {
                            break;
                        }
                    }
                }
                // Covers a refusal by open() as well as one by a read. A copy that is read without
                // an error is accepted with whatever rows it gives; the rows are not compared
                // here.
                if (error.isError()) {
                    ++refused;
                    QVERIFY(!error.cause.isEmpty());
                }
            }
        }
        // Cut copies lose pages the tables need; they must not pass as whole.
        QVERIFY2(refused > 0, qPrintable(QString::number(variants)));
    }

    // One damaged byte that once took the reader down: in a property blob of MSysObjects, a
    // record length that makes libmdb's property parser loop for ever; in a table definition,
    // the place of the table's usage map, which left libmdb walking a map it did not have.
    void damagedByteThatWasATrap_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("cause"); // empty: read whole
        // The reader has to get past this byte: the empty cause demands that the table is read
        // without an error.
        QTest::newRow("property blob")
            << "calcFieldTestV2010.accdb" << 364098 << 0x20 << "Table1" << QString();
        // The writer defines the tables on the pages after the catalog's, in order: Main, the
        // second table, on page 4; its usage map's place is at 55.
        QTest::newRow("usage map") << "main-extra-jet4.mdb" << 4 * 4096 + 55 << 0x80 << "Main"
                                   << "damaged";
    }

    void damagedByteThatWasATrap()
    {
        QFETCH(QString, file);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, table);
        QFETCH(QString, cause);
        QFile in(jetPath(file));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // Makes sure that the damage changes something. Both sides are char, since 0x80 as a plain
        // int would not equal a negative char.
        QVERIFY(bytes.at(offset) != char(value));
        bytes[offset] = char(value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.mdb"));
        fixture::writeFileBytes(path, bytes);
        AccessFile access;
        AccessError error = access.open(path);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        const access_reader::AccessTable* info = access.findTable(table);
        QVERIFY(info);
        readAll(access, table, info->textFields.first().name, info->textFields.last().name, &error);
        if (cause.isEmpty()) {
            QVERIFY2(!error.isError(), qPrintable(error.cause));
        } else {
            QVERIFY(error.isError());
            QVERIFY2(error.cause.contains(cause), qPrintable(error.cause));
        }
    }

    // Access 2010 keeps a calculated field's value behind a 16-byte head and a length; the
    // value is what comes across, with the head neither shown nor left in the text.
    void calculatedFieldsReadByTheirValue()
    {
        AccessFile access;
        const AccessError opened = access.open(jetPath(QStringLiteral("calcFieldTestV2010.accdb")));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        const access_reader::AccessTable* table = access.findTable(QStringLiteral("Table1"));
        QVERIFY(table);
        QStringList fields;
        for (const access_reader::AccessField& field : table->textFields) {
            fields.append(field.name + (field.memo ? QStringLiteral(" memo") : QString()) +
                          (field.calculated ? QStringLiteral(" calculated") : QString()));
        }
        QCOMPARE(fields,
                 (QStringList{QStringLiteral("FirstName"), QStringLiteral("LastName"),
                              QStringLiteral("LastFirst calculated"), QStringLiteral("City"),
                              QStringLiteral("AllNames memo calculated")}));

        AccessError error;
        // Two reads of the same table: the plain fields first, then the calculated ones. The rows
        // are expected in the same order both times, so index i pairs the names with the values
        // worked out from them.
        const auto names = readAll(access, table->name, QStringLiteral("FirstName"),
                                   QStringLiteral("LastName"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        const auto worked = readAll(access, table->name, QStringLiteral("LastFirst"),
                                    QStringLiteral("AllNames"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        // The sizes have to agree before worked[i] is used, and front() needs at least one row.
        QCOMPARE(worked.size(), names.size());
        QVERIFY(!names.empty());
        // One value is fixed by hand; the loop then derives the others from the plain fields. From
        // Bruce and Wayne it expects "Wayne, Bruce" and "Wayne, Bruce=Wayne, Bruce".
        QCOMPARE(worked.front().first, QStringLiteral("Wayne, Bruce"));
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto& [first, last] = names[i];
            // LastFirst is "Last, First"; AllNames is LastFirst, "=" and LastFirst again.
            QCOMPARE(worked[i].first, last + QStringLiteral(", ") + first);
            QCOMPARE(worked[i].second, worked[i].first + QLatin1Char('=') + worked[i].first);
            // Bytes of the head left in the text could show as NUL characters or as a byte order
            // mark, read in either byte order.
            for (const QString& value : {worked[i].first, worked[i].second}) {
                QVERIFY2(!value.contains(QChar(0)) && !value.contains(QChar(0xfeff)) &&
                             !value.contains(QChar(0xfffe)),
                         qPrintable(value));
            }
        }
        QCOMPARE(access.replacedCharacters(), qint64(0));
    }

    // The same as the writer makes them: every value exactly, long ones on long-value pages.
    void writtenCalculatedFieldsReadExactly()
    {
        const QString file = QStringLiteral("calculated-ace.accdb");
        AccessFile access;
        const AccessError opened = access.open(jetPath(file));
        QVERIFY2(!opened.isError(), qPrintable(opened.cause));
        const access_reader::AccessTable* table = access.findTable(QStringLiteral("People"));
        QVERIFY(table);
        QStringList fields;
        for (const access_reader::AccessField& field : table->textFields) {
            fields.append(field.name + (field.memo ? QStringLiteral(" memo") : QString()) +
                          (field.calculated ? QStringLiteral(" calculated") : QString()));
        }
        QCOMPARE(fields, (QStringList{QStringLiteral("First"), QStringLiteral("Last"),
                                      QStringLiteral("LastFirst calculated"),
                                      QStringLiteral("Both memo calculated")}));
        AccessError error;
        const auto got = readAll(access, table->name, QStringLiteral("LastFirst"),
                                 QStringLiteral("Both"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        // These rows are taken from the layout m_jet has for the file, calculated values included,
        // so the expected text is not worked out here as it is in the test above.
        const auto want = jet::tableRows(m_jet.layout(file), QStringLiteral("People"),
                                         QStringLiteral("LastFirst"), QStringLiteral("Both"));
        QVERIFY(!want.empty());
        QVERIFY2(got == want, qPrintable(firstDifference(got, want)));
    }

    // Half of a UTF-16 pair is no character: it is read as U+FFFD and counted, so that it
    // never reaches the entry file as a question mark nobody can tell from a real one.
    void halfPairsReadAsReplacementAndCounted_data()
    {
        // The UTF-16 units to be stored; `want` is what must be read back, and `replaced` how many
        // U+FFFD one field is to give.
        QTest::addColumn<QList<char16_t>>("units");
        QTest::addColumn<QString>("want");
        QTest::addColumn<int>("replaced");
        const QString r(QChar::ReplacementCharacter);
        QTest::newRow("high alone, mid text")
            << QList<char16_t>{'h', 'i', ' ', 0xd801, '!'} << QStringLiteral("hi %1!").arg(r) << 1;
        QTest::newRow("low alone") << QList<char16_t>{0xdc01, 'a'} << r + QStringLiteral("a") << 1;
        QTest::newRow("high at the end")
            << QList<char16_t>{'e', 'n', 'd', 0xd83d} << QStringLiteral("end") + r << 1;
        // Low before high makes no pair, so each half is replaced and counted on its own: 2.
        QTest::newRow("pair the wrong way round")
            << QList<char16_t>{'?', 0xde01, 0xd83d, '?'} << QStringLiteral("?%1%1?").arg(r) << 2;
        // 0xd83d and 0xde01 together are U+1F601: 0x10000 + 0x3d * 0x400 + 0x201. The case shows
        // that putting halves into the bytes does not itself cause a replacement.
        QTest::newRow("a whole pair stays")
            << QList<char16_t>{'?', 0xd83d, 0xde01} << QStringLiteral("?\U0001F601") << 0;
    }

    void halfPairsReadAsReplacementAndCounted()
    {
        QFETCH(QList<char16_t>, units);
        QFETCH(QString, want);
        QFETCH(int, replaced);
        // The writer stores only whole characters: each surrogate is written as a CJK letter
        // of its own and put in place in the bytes afterwards.
        QString written;
        QList<std::pair<QByteArray, QByteArray>> patches;
        for (const char16_t unit : units) {
            if (!QChar::isSurrogate(unit)) {
                written.append(QChar(unit));
                continue;
            }
            // Each surrogate gets a letter of its own, counted up from U+4E01, so that its place
            // can be found again. The units ? 0xde01 0xd83d ? are written as ? U+4E01 U+4E02 ?.
            const auto stand = char16_t(0x4e01 + patches.size());
            written.append(QChar(stand));
            // Both arrays copy their two bytes, as `stand` and `unit` end with this pass. The
            // bytes are in this machine's order, and the search below finds them only if the file
            // uses the same.
            patches.append({QByteArray(reinterpret_cast<const char*>(&stand), 2),
                            QByteArray(reinterpret_cast<const char*>(&unit), 2)});
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("halves.mdb"));
        QVERIFY(jet::writeAccess(path, QJsonDocument(QJsonArray{QJsonArray{written, written}})));
        QByteArray bytes = fixture::fileBytes(path);
        for (const auto& [from, to] : patches) {
            // If the text were stored in another form, compressed for instance, the letters would
            // not be found and the test would check nothing. The replacement has the same length,
            // so nothing in the file moves, and it changes Title and Text at once.
            QVERIFY(bytes.contains(from));
            bytes.replace(from, to);
        }
        fixture::writeFileBytes(path, bytes);

        AccessFile access;
        QVERIFY(!access.open(path).isError());
        AccessError error;
        const auto rows = readAll(access, QStringLiteral("Main"), QStringLiteral("Title"),
                                  QStringLiteral("Text"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        QCOMPARE(rows, (std::vector<jet::Row>{{want, want}}));
        // Title and Text hold the same string, so each replacement is counted twice: 2 halves in
        // the text give 4.
        QCOMPARE(access.replacedCharacters(), qint64(2 * replaced));
    }

    // A Jet 4 database password: the file opens with that password only, as in Access.
    void databasePasswordIsAskedFor_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("opens");
        QTest::newRow("none given") << "Secret 1" << QString() << false;
        QTest::newRow("wrong") << "Secret 1"
                               << "Secret 2" << false;
        QTest::newRow("other case") << "Secret 1"
                                    << "secret 1" << false;
        QTest::newRow("only the start") << "Secret 1"
                                        << "Secret" << false;
        QTest::newRow("right") << "Secret 1"
                               << "Secret 1" << true;
        // Exactly 20 UTF-16 units long: 6 + 1 + 2 + 1 + 3 + 1 + 6. left(20) therefore cuts nothing
        // off, but keeps the case within that length if the literal is ever lengthened.
        QTest::newRow("longest, not Latin")
            << QStringLiteral("пароль-密碼-éèê-123456").left(20)
            << QStringLiteral("пароль-密碼-éèê-123456").left(20) << true;
        // A password that the file does not need must not keep it from opening.
        QTest::newRow("no password in the file, one given") << QString() << "Secret 1" << true;
    }

    void databasePasswordIsAskedFor()
    {
        QFETCH(QString, stored);
        QFETCH(QString, given);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked.mdb"));
        fixture::writeFileBytes(
            locked, jet::withJet4Password(m_jet.bytes(QStringLiteral("main-jet4.mdb")), stored));
        AccessFile access;
        const AccessError error = access.open(locked, given);
        if (!opens) {
            // The kind sets a missing or wrong password apart from a file that cannot be opened at
            // all, and no table may be offered until the password fits.
            QCOMPARE(error.kind, AccessError::Kind::Password);
            QVERIFY(access.tables().isEmpty());
            return;
        }
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        AccessError read;
        const auto rows = readAll(access, QStringLiteral("Main"), QStringLiteral("Title"),
                                  QStringLiteral("Text"), &read);
        QVERIFY2(!read.isError(), qPrintable(read.cause));
        // The rows are compared with those of the file before the password was put in, since the
        // password must not change what is read.
        QVERIFY(rows == m_jet.rows(QStringLiteral("main-jet4.mdb")));
    }

    // Real files made by Access without a password open without one.
    void realFilesHaveNoPassword_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Jet 4") << "delTestV2000.mdb";
        QTest::newRow("ACE") << "calcFieldTestV2010.accdb";
        QTest::newRow("Jet 3") << "testV1997.mdb";
    }

    void realFilesHaveNoPassword()
    {
        QFETCH(QString, file);
        AccessFile access;
        const AccessError error = access.open(jetPath(file));
        QVERIFY2(!error.isError(), qPrintable(error.cause));
    }

    // A damaged version byte gives the wrong page size: the message names the version, not
    // a code page read from the wrong place.
    void wrongVersionByteIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("says");
        QTest::newRow("Jet 4 said to be Jet 3") << "main-jet4.mdb" << 0 << "as Jet 3";
        QTest::newRow("real Jet 4 said to be Jet 3") << "delTestV2000.mdb" << 0 << "as Jet 3";
        QTest::newRow("Jet 3 said to be Jet 4") << "main-jet3.mdb" << 1 << "as Jet 4";
    }

    void wrongVersionByteIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(int, version);
        QFETCH(QString, says);
        QByteArray bytes = fixture::fileBytes(jetPath(file));
        // Only this byte changes. The rest of the page keeps the layout of its real version, so
        // the file contradicts itself.
        bytes[0x14] = char(version);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("email.mdb"));
        fixture::writeFileBytes(path, bytes);
        AccessFile access;
        const AccessError error = access.open(path);
        QCOMPARE(error.kind, AccessError::Kind::Open);
        for (const QString& part : {QStringLiteral("first page is damaged"),
                                    QStringLiteral("version of the format"), says}) {
            QVERIFY2(error.cause.contains(part), qPrintable(error.cause));
        }
        // Reading the page by the wrong layout could suggest a foreign code page or a password;
        // neither may be given as the cause.
        QVERIFY2(!error.cause.contains(QStringLiteral("code page")), qPrintable(error.cause));
        QVERIFY2(!error.cause.contains(QStringLiteral("password")), qPrintable(error.cause));
    }

    // The list of tables cannot be read: the cause names what is wrong with it, and no
    // password or encryption where the first page says the file is not encrypted.
    void unreadableCatalogSaysWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Jet 4") << "main-jet4.mdb";
        QTest::newRow("ACE") << "calcFieldTestV2010.accdb";
    }

    void unreadableCatalogSaysWhy()
    {
        QFETCH(QString, file);
        QByteArray bytes = fixture::fileBytes(jetPath(file));
        // The place of the catalog's usage map, in its definition on page 2.
        for (int at = 2 * 4096 + 55; at < 2 * 4096 + 59; ++at) {
            // Sets bytes 8247 to 8250, four in all. 4096 is the page size of Jet 4 and ACE, so a
            // Jet 3 file, with pages of 2048, would need another offset.
            bytes[at] = char(0xff);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("email.mdb"));
        fixture::writeFileBytes(path, bytes);
        AccessFile access;
        const AccessError error = access.open(path);
        QCOMPARE(error.kind, AccessError::Kind::Open);
        QVERIFY2(error.cause.contains(QStringLiteral("its list of tables is damaged")),
                 qPrintable(error.cause));
        QVERIFY2(!error.cause.contains(QStringLiteral("encrypted")), qPrintable(error.cause));
        QVERIFY2(!error.cause.contains(QStringLiteral("password")), qPrintable(error.cause));
    }

    // Access 2007 and later encrypt a database that has a password, as its first page says:
    // the file is refused as encrypted, with what to do, in whichever way it was encrypted.
    void encryptedAceFileSaysSo_data()
    {
        QTest::addColumn<QString>("encryption");
        QTest::newRow("agile, Access 2010 and later") << "agile";
        QTest::newRow("standard, Access 2007") << "standard";
    }

    void encryptedAceFileSaysSo()
    {
        QFETCH(QString, encryption);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("locked.accdb"));
        QVERIFY(jet::writeAccess(
            path, QJsonDocument(QJsonArray{QJsonArray{QStringLiteral("A"), QStringLiteral("a")}}),
            4, {QStringLiteral("--ace"), QStringLiteral("--encrypted"), encryption}));
        AccessFile access;
        const AccessError error = access.open(path);
        // Not Kind::Password: these files are not read even with the right password, so the user
        // is told to remove it or to use a CSV file.
        QCOMPARE(error.kind, AccessError::Kind::Open);
        for (const QString& part :
             {QStringLiteral("encrypted with a password"),
              QStringLiteral("cannot read encrypted files"), QStringLiteral("remove the password"),
              QStringLiteral("CSV file")}) {
            QVERIFY2(error.cause.contains(part), qPrintable(error.cause));
        }
        QVERIFY2(!error.cause.contains(QStringLiteral("damaged")), qPrintable(error.cause));
        QVERIFY2(!error.cause.contains(QStringLiteral("something else")), qPrintable(error.cause));
    }

    // The catalog's own row count a few too high: the tables are all there and read whole.
    void catalogCountTooHighStillReads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("countAt"); // the row count in the catalog's definition
        // Byte 8208 for pages of 4096 and byte 4108 for pages of 2048; the count's place within
        // page 2 differs as well, 16 against 12.
        QTest::newRow("Jet 4") << "main-jet4.mdb" << 2 * 4096 + 16;
        QTest::newRow("Jet 3") << "main-jet3.mdb" << 2 * 2048 + 12;
    }

    void catalogCountTooHighStillReads()
    {
        QFETCH(QString, file);
        QFETCH(int, countAt);
        QByteArray bytes = fixture::fileBytes(jetPath(file));
        // Raises the lowest byte only, which adds 3 to the count as long as that byte is 252 or
        // less; beyond that it would wrap.
        bytes[countAt] = char(bytes.at(countAt) + 3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("email.mdb"));
        fixture::writeFileBytes(path, bytes);
        AccessFile access;
        AccessError error = access.open(path);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        const auto got = readAll(access, QStringLiteral("Main"), QStringLiteral("Title"),
                                 QStringLiteral("Text"), &error);
        QVERIFY2(!error.isError(), qPrintable(error.cause));
        const auto want = m_jet.rows(file);
        QVERIFY2(got == want, qPrintable(firstDifference(got, want)));
        // A table it does not list is missing, and the shortfall is named as a possible cause.
        readAll(access, QStringLiteral("Gone"), QStringLiteral("Title"), QStringLiteral("Text"),
                &error);
        QVERIFY(error.isError());
        // The 3 is the number added to the count above, so the two have to be changed together.
        for (const QString& part :
             {QStringLiteral("no table Gone"), QStringLiteral("list of tables is damaged"),
              QStringLiteral("3 of the objects")}) {
            QVERIFY2(error.cause.contains(part), qPrintable(error.cause));
        }
    }

    void truncatedFileIsNotReadAsShorter()
    {
        const QByteArray whole = m_jet.bytes(QStringLiteral("main-jet4.mdb"));
        QVERIFY(!whole.isEmpty());
        QTemporaryDir dir;
        const QString cut = dir.filePath(QStringLiteral("cut.mdb"));
        const auto want = m_jet.rows(QStringLiteral("main-jet4.mdb"));
        int refused = 0;
        // Cut at the end of a page, and in the middle of one.
        for (qsizetype shortBy = 4096; shortBy < whole.size() - 4096 * 4; shortBy += 2048) {
            // Steps of 2048 take off 4096, 6144, 8192 bytes and so on, half a page more each time,
            // and stop while more than 4 pages are left. The file must be larger than 5 pages, or
            // no copy is cut and the last check fails.
            const qsizetype size = whole.size() - shortBy;
            fixture::writeFileBytes(cut, whole.left(size));
            AccessFile access;
            AccessError error = access.open(cut);
            std::vector<jet::Row> rows;
            if (!error.isError()) {
                rows = readAll(access, QStringLiteral("Main"), QStringLiteral("Title"),
                               QStringLiteral("Text"), &error);
            }
            if (error.isError()) {
                ++refused;
                // Whether open() or the read refuses, the cause must name the cut and not some
                // damage that follows from it.
                QVERIFY2(error.cause.contains(QStringLiteral("cut short")),
                         qPrintable(QStringLiteral("%1: %2").arg(size).arg(error.cause)));
            } else {
                // What is not refused must be the whole table, exactly.
                QVERIFY2(rows == want, qPrintable(QString::number(size)));
            }
        }
        QVERIFY(refused > 0);
    }

private:
    // The path of Access file `name`, written on first use; fails the case where it cannot be.
    QString jetPath(const QString& name)
    {
        const QString found = m_jet.path(name);
        // A missing file is only logged here and its path still returned, so the failure itself
        // comes from the caller's own checks, with the reason already in the log.
        if (found.isEmpty() || !QFile::exists(found)) {
            qWarning("%s: %s", qPrintable(name), qPrintable(m_jet.error()));
        }
        return found;
    }

    jet::Files m_jet;
};

// Runs the slots under a QCoreApplication, with no display needed. The include below brings in
// moc's code for the class, needed since Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestAccessFile)
#include "tst_access_file.moc"
