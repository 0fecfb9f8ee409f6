// CSV as spreadsheets and other tools write it: UTF-8 or UTF-16 with a byte order mark,
// quoted fields with line breaks, any line ends, the columns where they are.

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

// Gives the data rows their UTF-16 input in either byte order.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    // The flag puts U+FEFF in front of the text, so the little endian bytes begin with FF FE and
    // the big endian ones with FE FF.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    // The encoder works lazily: the conversion to QByteArray that the return type asks for does
    // the encoding, while the encoder still exists.
    return encoder.encode(text);
}

} // namespace

class TestCsvImport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as every plain test, so no row sees what an
    // earlier one imported.
    void init()
    {
        // Assigning a new folder deletes the one before it together with its files.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_entryFile = m_folder->filePath(QStringLiteral("email.mdb"));
        m_csv = m_folder->filePath(QStringLiteral("entries.csv"));
        // One entry is there from the start, so a test can tell adding to the file from replacing
        // its contents.
        fixture::writeEntryFile(m_entryFile, {{QStringLiteral("Mine"), QStringLiteral("mine")}});
    }

    void readsCsvAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("text");
        // Holds the entries the CSV itself brings; the test puts the entry from init() in front of
        // them.
        QTest::addColumn<Entries>("want");
        // The emoji needs a surrogate pair in UTF-16, and U+2028 is a line separator in Unicode
        // that must stay part of the field instead of ending the record.
        const QString emojiCsv =
            QStringLiteral("Title,Text\r\n\U0001F600 smile,\"x\r\ny\u2028z\"\r\nB,\"\"\r\n");
        const Entries emojiRows{
            {QStringLiteral("\U0001F600 smile"), QStringLiteral("x\r\ny\u2028z")},
            {QStringLiteral("B"), QString()}};
        QTest::newRow("UTF-8, LF line ends, CR LF inside quotes kept")
            << QByteArray("Title,Text\nA,\"one\r\ntwo\"\nB,b\n") << true << 0 << 1
            << Entries{{"A", "one\r\ntwo"}, {"B", "b"}};
        // The last field is read as an opening quote, the text b and a comma, a doubled quote, q,
        // another doubled quote and the closing quote. That leaves b, "q" and ends the record
        // although no line break follows.
        QTest::newRow("UTF-8 with a byte order mark, CR LF, no break at the end")
            << QByteArray("\xEF\xBB\xBFTitle,Text\r\nA,a\r\nB,\"b, \"\"q\"\"\"") << true << 0 << 1
            << Entries{{"A", "a"}, {"B", "b, \"q\""}};
        QTest::newRow("UTF-16 LE with a byte order mark")
            << utf16(emojiCsv, QStringConverter::Utf16LE) << true << 0 << 1 << emojiRows;
        QTest::newRow("UTF-16 BE with a byte order mark")
            << utf16(emojiCsv, QStringConverter::Utf16BE) << true << 0 << 1 << emojiRows;
        // One mark is taken off the front and the second stays in the title. With the header flag
        // off, this first row is itself an entry.
        QTest::newRow("U+FEFF after the byte order mark is a character")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFname,text\n") << false << 0 << 1
            << Entries{{QStringLiteral("\uFEFFname"), "text"}};
        QTest::newRow("CR alone ends a line") << QByteArray("Title,Text\rA,a\rB,\"b\rc\"\r") << true
                                              << 0 << 1 << Entries{{"A", "a"}, {"B", "b\rc"}};
        // Title comes from column 2 and text from column 1, counted from 0. Both blank lines give
        // no entry, and "3,only" has no column 2, so its title is empty.
        QTest::newRow("other columns, blank lines, a short line")
            << QByteArray("Id,Body,Name\n1,b1,N1\n\n2,,N2\r\n\r\n3,only\n") << true << 2 << 1
            << Entries{{"N1", "b1"}, {"N2", ""}, {"", "only"}};
        QTest::newRow("no header row") << QByteArray("Hello,Dear Sir\nBye,Regards") << false << 0
                                       << 1 << Entries{{"Hello", "Dear Sir"}, {"Bye", "Regards"}};
        // A quote that does not open a field is an ordinary character, and what follows a closing
        // quote is joined on, so "a"b gives ab.
        QTest::newRow("quotes where no field is quoted, text after a closing quote")
            << QByteArray("Title,Text\nit\"s,\"a\"b\n") << true << 0 << 1
            << Entries{{"it\"s", "ab"}};
        // The NUL is appended as a char because a QByteArray made from a plain literal ends at the
        // first NUL. The view on the expected side is given its length, 4, for the same reason.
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
        store::ImportSource source{m_csv};
        source.firstRowNamesColumns = header;
        source.titleColumn = title;
        source.textColumn = text;
        const store::ImportResult result = store::importEntries(m_entryFile, source);
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        // Compared before the entry from init() joins the list, since that one was not added by
        // the import. A header row is not counted either.
        QCOMPARE(result.added, qint64(want.size()));
        // The imported entries must follow the one that was there, in the order of the CSV.
        want.insert(want.begin(), {QStringLiteral("Mine"), QStringLiteral("mine")});
        QCOMPARE(fixture::readEntries(m_entryFile), want);
    }

    void badCsvAddsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("cause");
        // E9 opens a three-byte sequence in UTF-8, and the comma after it cannot continue one.
        QTest::newRow("Windows-1252 text") << QByteArray("Title,Text\nCaf\xE9,x\n") << "not UTF-8";
        // The row A,a before the open quote is well formed, yet it must not be added either.
        QTest::newRow("a quote never closed")
            << QByteArray("Title,Text\nA,a\nB,\"open\n") << "closing quote";
        // The bytes 3D D8 are the unit D83D, a high surrogate, and x follows where its low half
        // belongs. The length is given because the data holds NULs, and the literal is split so
        // that the A is not read as a further hex digit of FE.
        QTest::newRow("UTF-16 with half a surrogate pair") << QByteArray("\xFF\xFE"
                                                                         "A\0,\0\x3D\xD8x\0",
                                                                         10)
                                                           << "nor UTF-16";
    }

    void badCsvAddsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, cause);
        fixture::writeFileBytes(m_csv, bytes);
        const QByteArray before = fixture::fileBytes(m_entryFile);
        // Naming just the file leaves the header flag and the columns at their defaults.
        const store::ImportResult result = store::importEntries(m_entryFile, {m_csv});
        QVERIFY(result.error.isError());
        QVERIFY2(result.error.cause.contains(cause), qPrintable(result.error.cause));
        QCOMPARE(result.error.file, QDir::toNativeSeparators(m_csv));
        QCOMPARE(result.added, qint64(0));
        // Comparing bytes also catches a write that leaves the entries the same.
        QCOMPARE(fixture::fileBytes(m_entryFile), before);
    }

    // A first row of short, distinct one-line names is taken for the column names; the
    // dialog lets the user say otherwise.
    void headerRowDetected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<bool>("header");
        QTest::newRow("Title,Text")
            << QByteArray("Title,Text\nA,a\n") << QStringList{"Title", "Text"} << true;
        QTest::newRow("names of another tool") << QByteArray("name,content,tags\nA,a,b\n")
                                               << QStringList{"name", "content", "tags"} << true;
        QTest::newRow("a text with a line break")
            << QByteArray("Hello,\"Dear Sir,\r\nthanks\"\n")
            << QStringList{"Hello", "Dear Sir,\r\nthanks"} << false;
        // The two fields differ in case alone, which is not enough to make them distinct names.
        QTest::newRow("the same twice") << QByteArray("A,a\n") << QStringList{"A", "a"} << false;
        QTest::newRow("an empty field") << QByteArray(",x\n") << QStringList{"", "x"} << false;
        // At 65 characters the second field is already too long for a column name.
        QTest::newRow("longer than a name") << QByteArray("Name," + QByteArray(65, 'x') + "\n")
                                            << QStringList{"Name", QString(65, u'x')} << false;
    }

    void headerRowDetected()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, firstRow);
        QFETCH(bool, header);
        fixture::writeFileBytes(m_csv, bytes);
        const store::CsvColumns columns = store::inspectCsvFile(m_csv);
        QVERIFY2(!columns.error.isError(), qPrintable(columns.error.cause));
        // The first row is reported whether or not it is taken for a header.
        QCOMPARE(columns.firstRow, firstRow);
        QCOMPARE(columns.headerDetected, header);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Both paths lie in m_folder and are set again by each init().
    QString m_entryFile;
    QString m_csv;
};

// The tests need an event loop object but no display. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csv_import.moc"
