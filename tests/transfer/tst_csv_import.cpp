// CSV as spreadsheets and other tools write it: UTF-8 or UTF-16 with a byte order mark,
// commas, semicolons or tabs between the fields, quoted fields with line breaks, any line
// ends, the columns where they are.

#include "csv_file.h"
#include "entry_fixture.h"
#include "entry_import.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using fixture::Entry;
using Entries = std::vector<Entry>;

namespace {

// Feeds CSV bytes to the import and to the inspection that precedes it, and compares what comes
// out with what a spreadsheet user would expect. Before every data row init() makes a new folder
// with an entry file that holds one entry. Each _data() function lists byte strings with the
// outcome, and the function of the same name writes those bytes to m_csv and makes one call. Good
// files must add their entries after the one there, and faulty ones must leave the entry file byte
// for byte the same.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    // The mark is written once per encoder, at its first output, so each call needs an encoder of
    // its own.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

class TestCsvImport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before each data row. Assigning here deletes the folder of the row
        // before, with its files, so no row sees another's entries.
        m_folder = std::make_unique<QTemporaryDir>();
        // A failure here keeps the test function from running, so no row works on paths in a
        // folder that was not made.
        QVERIFY(m_folder->isValid());
        m_entryFile = m_folder->filePath(QStringLiteral("email.mdb"));
        m_csv = m_folder->filePath(QStringLiteral("entries.csv"));
        // An entry that is there beforehand shows that an import appends: it must stay the first
        // one, and must not be counted as added.
        fixture::writeEntryFile(m_entryFile, {{QStringLiteral("Mine"), QStringLiteral("mine")}});
    }

    // "title" and "text" are column numbers from 0. With "header" true the first record gives no
    // entry; with false it is an entry like the others.
    void readsCsvAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("text");
        QTest::addColumn<Entries>("want");
        // The emoji is a surrogate pair in UTF-16, and U+2028 is a line separator to Unicode but
        // not to CSV. Both must come through, as must the CR LF inside the quotes.
        const QString emojiCsv =
            QStringLiteral("Title,Text\r\n\U0001F600 smile,\"x\r\ny\u2028z\"\r\nB,\"\"\r\n");
        const Entries emojiRows{
            {QStringLiteral("\U0001F600 smile"), QStringLiteral("x\r\ny\u2028z")},
            {QStringLiteral("B"), QString()}};
        // Only a break outside quotes ends a record, so the CR LF between "one" and "two" stays
        // two characters although the records end in LF.
        QTest::newRow("UTF-8, LF line ends, CR LF inside quotes kept")
            << QByteArray("Title,Text\nA,\"one\r\ntwo\"\nB,b\n") << true << 0 << 1
            << Entries{{"A", "one\r\ntwo"}, {"B", "b"}};
        // Inside quotes a doubled quote stands for one: "b, ""q""" gives b, "q". The end of the
        // file closes the last record, so B counts without a line break after it.
        QTest::newRow("UTF-8 with a byte order mark, CR LF, no break at the end")
            << QByteArray("\xEF\xBB\xBFTitle,Text\r\nA,a\r\nB,\"b, \"\"q\"\"\"") << true << 0 << 1
            << Entries{{"A", "a"}, {"B", "b, \"q\""}};
        QTest::newRow("UTF-16 LE with a byte order mark")
            << utf16(emojiCsv, QStringConverter::Utf16LE) << true << 0 << 1 << emojiRows;
        QTest::newRow("UTF-16 BE with a byte order mark")
            << utf16(emojiCsv, QStringConverter::Utf16BE) << true << 0 << 1 << emojiRows;
        // Only the first three bytes are the mark. The same three again belong to the title, and
        // as there is no header row that title is kept in an entry.
        QTest::newRow("U+FEFF after the byte order mark is a character")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFname,text\n") << false << 0 << 1
            << Entries{{QStringLiteral("\uFEFFname"), "text"}};
        QTest::newRow("CR alone ends a line") << QByteArray("Title,Text\rA,a\rB,\"b\rc\"\r") << true
                                              << 0 << 1 << Entries{{"A", "a"}, {"B", "b\rc"}};
        // Titles come from column 2, texts from column 1. The blank lines give no entries, and
        // "3,only" has no third field, so its title is empty and its text is "only".
        QTest::newRow("other columns, blank lines, a short line")
            << QByteArray("Id,Body,Name\n1,b1,N1\n\n2,,N2\r\n\r\n3,only\n") << true << 2 << 1
            << Entries{{"N1", "b1"}, {"N2", ""}, {"", "only"}};
        QTest::newRow("no header row") << QByteArray("Hello,Dear Sir\nBye,Regards") << false << 0
                                       << 1 << Entries{{"Hello", "Dear Sir"}, {"Bye", "Regards"}};
        // A quote opens a quoted field only at the field's start, so it"s keeps its quote. What
        // follows a closing quote is joined on: "a"b becomes ab.
        QTest::newRow("quotes where no field is quoted, text after a closing quote")
            << QByteArray("Title,Text\nit\"s,\"a\"b\n") << true << 0 << 1
            << Entries{{"it\"s", "ab"}};
        // "CSV UTF-8" of a spreadsheet set to a European locale: semicolons, as the system's
        // list separator says, decimal commas in other columns.
        QTest::newRow("semicolons and decimal commas, as a European spreadsheet writes them")
            << QByteArray("\xEF\xBB\xBFTitel;Text;Preis\r\n"
                          "Angebot;\"Sehr geehrte Damen und Herren,\r\nanbei; wie besprochen.\";"
                          "3,50\r\n"
                          "Gru\xC3\x9F;\"Mit \"\"freundlichen\"\" Gr\xC3\xBC\xC3\x9F"
                          "en\";12,00\r\n")
            << true << 0 << 1
            << Entries{{QStringLiteral("Angebot"),
                        QStringLiteral("Sehr geehrte Damen und Herren,\r\nanbei; wie besprochen.")},
                       {QStringLiteral("Gruß"), QStringLiteral("Mit \"freundlichen\" Grüßen")}};
        // The test names no separator, so the import has to find it. Outside quotes there are two
        // semicolons in each record, but two commas in the first and one in the second.
        QTest::newRow("semicolons without a header row, a comma in every first cell")
            << QByteArray(
                   "Hallo, du;\"Sehr geehrte,\nDamen\";3,50\nTsch\xC3\xBCss, du;Gru\xC3\x9F;4\n")
            << false << 0 << 1
            << Entries{{"Hallo, du", "Sehr geehrte,\nDamen"},
                       {QStringLiteral("Tschüss, du"), QStringLiteral("Gruß")}};
        // The tab inside quotes is text, and so are the comma and the semicolon in the last
        // record, once tabs are the separator.
        QTest::newRow("tabs") << QByteArray("Title\tText\nA\t\"one\ttwo\nthree\"\nB,b\tc;d\n")
                              << true << 0 << 1
                              << Entries{{"A", "one\ttwo\nthree"}, {"B,b", "c;d"}};
        // Two empty quoted fields make an entry, unlike a blank line. The NUL is added as a single
        // char because a C string would end at it; the expected title gets its length, 4, for the
        // same reason.
        QTest::newRow("empty quoted fields, NUL inside")
            << QByteArray("Title,Text\n\"\",\"\"\nn") + '\0' + "ul,x\n"
            << true << 0 << 1 << Entries{{"", ""}, {QStringView(u"n\0ul", 4).toString(), "x"}};
    }

    void readsCsvAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, header);
        QFETCH(int, title);
        QFETCH(int, text);
        QFETCH(Entries, want);
        fixture::writeFileBytes(m_csv, bytes);
        transfer::ImportSource source{m_csv};
        // Only the header and the two columns are set, so everything else about the file is left
        // for the import to settle.
        source.firstRowNamesColumns = header;
        source.titleColumn = title;
        source.textColumn = text;
        const transfer::ImportResult result = transfer::importFile(m_entryFile, source);
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        // Counts the new entries alone, without the one init() wrote.
        QCOMPARE(result.added, qint64(want.size()));
        // "want" is this row's own copy, so it can grow by the entry that was there before. The
        // comparison then checks the order too.
        want.insert(want.begin(), {QStringLiteral("Mine"), QStringLiteral("mine")});
        QCOMPARE(fixture::readEntries(m_entryFile), want);
    }

    // Faults of the encoding are named with the line they are on, as an editor counts lines.
    void badCsvAddsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("encoding");
        QTest::newRow("Windows-1252 text, after a line break in quotes")
            << QByteArray("Title,Text\r\nA,\"x\r\ny\"\r\nCaf\xE9,x\r\n") << "Line 4 is not UTF-8"
            << true;
        // The header has 11 bytes and 300000 records have 4 each, 1200011 bytes before the bad
        // line. The line count must carry on across all of it: 1 + 300000 + 1 = 300002.
        QTest::newRow("Windows-1252 text past the first mebibyte")
            << QByteArray("Title,Text\n") + QByteArray("A,a\n").repeated(300000) + "Caf\xE9\n"
            << "Line 300002 is not UTF-8" << true;
        QTest::newRow("a UTF-8 character cut off at the end")
            << QByteArray("Title,Text\nA,a\nCaf\xC3")
            << "ends in the middle of a character, on "
               "line 3"
            << true;
        // The open field runs to the end of the file. This is a fault of the CSV and not of the
        // encoding, hence false in the last column.
        QTest::newRow("a quote never closed")
            << QByteArray("Title,Text\nA,a\nB,\"open\n") << "closing quote" << false;
        // 3D D8 is the high half U+D83D in little-endian order, and an x follows where the low
        // half belongs. The length 4 is given because the last byte is NUL.
        QTest::newRow("UTF-16 with half a surrogate pair")
            << utf16(QStringLiteral("Title,Text\r\nA,"), QStringConverter::Utf16LE) +
                   QByteArray("\x3D\xD8x\0", 4)
            << "Line 2 holds half of a UTF-16 surrogate pair" << true;
        QTest::newRow("UTF-16 with half a surrogate pair at the end")
            << utf16(QStringLiteral("Title,Text\nA,a\nB,"), QStringConverter::Utf16BE) +
                   QByteArray("\xD8\x3D", 2)
            << "ends in the middle of a character, on line 3" << true;
        // One byte after whole two-byte units leaves half a unit at the end, which is reported
        // like a character cut off.
        QTest::newRow("UTF-16 with an odd byte at the end")
            << utf16(QStringLiteral("Title,Text\nA,a"), QStringConverter::Utf16LE) + 'b'
            << "ends in the middle of a character, on line 2" << true;
    }

    void badCsvAddsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, cause);
        QFETCH(bool, encoding);
        fixture::writeFileBytes(m_csv, bytes);
        // Taken before the import, to prove that good records ahead of the fault, such as A,a, are
        // not left in the entry file.
        const QByteArray before = fixture::fileBytes(m_entryFile);
        const transfer::ImportResult result = transfer::importFile(m_entryFile, {m_csv});
        QVERIFY(result.error.isError());
        QVERIFY2(result.error.cause.contains(cause), qPrintable(result.error.cause));
        // Both sides are bool: an encoding fault must have the Encoding kind, and the unclosed
        // quote must have another.
        QCOMPARE(result.error.kind == store::StoreError::Kind::Encoding, encoding);
        QCOMPARE(result.error.file, QDir::toNativeSeparators(m_csv));
        QCOMPARE(result.added, qint64(0));
        QCOMPARE(fixture::fileBytes(m_entryFile), before);
    }

    // What the dialog is given: the separator, the first row and the columns without the
    // empty cells spreadsheets write at the end, how many records, and whether the first
    // row names the columns: distinct one-line names, none a number, one of them a name
    // such columns go by or above a column of numbers.
    void firstRecordsInspected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("asked"); // the separator chosen; empty: guessed
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("header");
        QTest::newRow("Title,Text") << QByteArray("Title,Text\nA,a\n") << QString() << ","
                                    << QStringList{"Title", "Text"} << 2 << 2 << true;
        // The cell after the last comma is empty in all three records, so it is no column: 2
        // columns, though each line has three fields. The header counts among the 3 records.
        QTest::newRow("Title,Text and an empty column, as spreadsheets write it")
            << QByteArray("Title,Text,\r\nA,a,\r\nB,b,\r\n") << QString() << ","
            << QStringList{"Title", "Text"} << 2 << 3 << true;
        QTest::newRow("names of another tool")
            << QByteArray("name,content,tags\nA,a,b\n") << QString() << ","
            << QStringList{"name", "content", "tags"} << 3 << 2 << true;
        QTest::newRow("a European spreadsheet's, semicolons and decimal commas")
            << QByteArray("\xEF\xBB\xBFTitel;Betreff;Preis;;\r\nA;\"a; b,\r\nc\";3,50;;\r\n"
                          "B;b;4,00;;\r\n")
            << QString() << ";" << QStringList{"Titel", "Betreff", "Preis"} << 3 << 3 << true;
        // Read with commas, the first line is one field and the second splits at 3,50 into two.
        // "columns" is therefore the widest record's count, not the first row's.
        QTest::newRow("the same file read with commas, as the user may choose")
            << QByteArray("Titel;Betreff;Preis\r\nA;a;3,50\r\n") << ","
            << "," << QStringList{"Titel;Betreff;Preis"} << 2 << 2 << false;
        QTest::newRow("tabs, an unnamed column of numbers")
            << QByteArray("Greeting\tWords\tNo.\nHi\tHello, all; you\t1\nBye\tRegards\t2\n")
            << QString() << "\t" << QStringList{"Greeting", "Words", "No."} << 3 << 3 << true;
        QTest::newRow("short entries without a header row")
            << QByteArray("Hello,Dear Sir\nBye,Regards\n\n") << QString() << ","
            << QStringList{"Hello", "Dear Sir"} << 2 << 2 << false;
        // The first row loses its empty last cell and shows two fields, but x in the next record
        // makes the third column count.
        QTest::newRow("a short first entry, longer ones after")
            << QByteArray("Hi,There,\nBye,\"Regards,\nyours\",x\n") << QString() << ","
            << QStringList{"Hi", "There"} << 3 << 2 << false;
        QTest::newRow("a number in the first row")
            << QByteArray("1;Hello\n2;Bye\n") << QString() << ";" << QStringList{"1", "Hello"} << 2
            << 2 << false;
        // With no separator anywhere in the file the answer is a comma.
        QTest::newRow("one column") << QByteArray("Hello\nBye\n") << QString() << ","
                                    << QStringList{"Hello"} << 1 << 2 << false;
        QTest::newRow("a text with a line break")
            << QByteArray("Hello,\"Dear Sir,\r\nthanks\"\n") << QString() << ","
            << QStringList{"Hello", "Dear Sir,\r\nthanks"} << 2 << 1 << false;
        // The two names differ only in case, which does not make them distinct.
        QTest::newRow("the same twice") << QByteArray("Text,text\n") << QString() << ","
                                        << QStringList{"Text", "text"} << 2 << 1 << false;
        // Only empty cells at the end are dropped: one at the start stays in the first row, and
        // rules out a header.
        QTest::newRow("an empty field") << QByteArray(",Text\n") << QString() << ","
                                        << QStringList{"", "Text"} << 2 << 1 << false;
        QTest::newRow("longer than a name")
            << QByteArray("Name," + QByteArray(65, 'x') + "\n") << QString() << ","
            << QStringList{"Name", QString(65, u'x')} << 2 << 1 << false;
    }

    void firstRecordsInspected()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, asked);
        QFETCH(QString, separator);
        QFETCH(QStringList, firstRow);
        QFETCH(int, columns);
        QFETCH(int, records);
        QFETCH(bool, header);
        fixture::writeFileBytes(m_csv, bytes);
        // A null QChar asks for a guess; otherwise the row's one character is used as the user's
        // choice.
        const transfer::CsvColumns seen =
            transfer::inspectCsvFile(m_csv, asked.isEmpty() ? QChar() : asked.at(0));
        QVERIFY2(!seen.error.isError(), qPrintable(seen.error.cause));
        QCOMPARE(QString(seen.separator), separator);
        QCOMPARE(seen.firstRow, firstRow);
        QCOMPARE(seen.columns, columns);
        QCOMPARE(seen.records, qint64(records));
        QCOMPARE(seen.headerDetected, header);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_entryFile;
    QString m_csv;
};

// Supplies a main() with a QCoreApplication, as nothing here needs a display.
QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csv_import.moc"
