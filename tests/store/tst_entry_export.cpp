// Export: every entry, in order, to an entry file or CSV that gives back every byte when it
// is imported again; consistent while another program writes; never a file half written.

#include "awkward_texts.h"
#include "entry_export.h"
#include "entry_file.h"
#include "entry_fixture.h"
#include "entry_import.h"
#include "failing_vfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

using fixture::Entry;
using store::ExportFormat;
using store::ExportResult;

// The _data functions pass ExportFormat through addColumn and QFETCH, which need a type Qt's
// metatype system knows. The macro specializes a template, so it has to stay at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ExportFormat)

namespace {

// Each awkward text becomes an entry titled with its name. The entries have to differ from one
// another: the round trip expects the import to add all of them, and an import skips an entry
// whose title and text it already has.
std::vector<Entry> awkwardEntries()
{
    std::vector<Entry> entries;
    for (const awkward::Text& t : awkward::texts()) {
        entries.emplace_back(t.name, t.text);
    }
    // What CSV itself gives a meaning to, alone and together.
    entries.emplace_back(QStringLiteral("\"Quoted\", with commas"),
                         QStringLiteral("He said \"hi\", then \"\"bye\"\",\r\n\"line\"\n,"));
    // Under CSV quoting this record becomes ",","""": the comma forces quotes around the title,
    // and the lone quote is doubled inside its own pair.
    entries.emplace_back(QStringLiteral(","), QStringLiteral("\""));
    // Equal to the header line of a CSV export, so an importer that dropped more than the first
    // such line would lose this entry.
    entries.emplace_back(QStringLiteral("Title"), QStringLiteral("Text"));
    return entries;
}

mode_t permissionsOf(const QString& path)
{
    // Zeroed first, so a path that stat cannot read gives 0, which fails the comparison with 0640.
    // The mask 07777 drops the file type bits that st_mode also carries.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Sets the umask for the length of a test.
class Umask {
public:
    // umask() sets the new mask and returns the old one in a single call. The mask belongs to the
    // whole process, so the destructor has to put it back or later tests would create files under
    // it.
    explicit Umask(mode_t mask) : m_before(::umask(mask)) {}
    ~Umask() { ::umask(m_before); }

private:
    mode_t m_before;
};

} // namespace

class TestEntryExport : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so every row starts in a new,
    // empty folder. Assigning m_folder deletes the previous folder with its contents. The entry
    // file is only named here; the test writes it.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_entryFile = m_folder->filePath(QStringLiteral("email.mdb"));
    }

    void exportThenImportGivesBackEveryByte_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::newRow("entry file") << ExportFormat::EntryFile << "copy.mdb" << false;
        QTest::newRow("CSV") << ExportFormat::Csv << "copy.csv" << false;
        QTest::newRow("entry file over one agreed to be replaced")
            << ExportFormat::EntryFile << "copy.mdb" << true;
        QTest::newRow("CSV over one agreed to be replaced")
            << ExportFormat::Csv << "copy.csv" << true;
    }

    // Goes full circle: entries are written to an entry file, exported, imported into an empty
    // entry file, and the rows of both entry files are compared.
    void exportThenImportGivesBackEveryByte()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, name);
        QFETCH(bool, existing);
        const std::vector<Entry> entries = awkwardEntries();
        fixture::writeEntryFile(m_entryFile, entries);
        const QString target = m_folder->filePath(name);
        if (existing) {
            fixture::writeFileBytes(target, "an older file");
            // The older file gets mode 0600, so the 0640 expected below cannot have been carried
            // over from it.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // New files are commonly requested with 0666, and 0666 without the bits of 027 is 0640. A
        // scratch file made for its owner alone would show 0600 instead.
        const Umask mask(027);
        // Starts at a value no progress report gives, so a callback that is never called fails the
        // check.
        qint64 lastDone = -1;
        const ExportResult result = store::exportEntries(
            m_entryFile, target, format, existing, [&](qint64 done, qint64) { lastDone = done; });
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(result.entries, qint64(entries.size()));
        QCOMPARE(lastDone, qint64(entries.size()));
        // Made as any new file is, not as a private scratch file.
        QCOMPARE(permissionsOf(target), mode_t(0640));
        // Hidden files are listed too, so a leftover scratch file or journal would show up. The
        // listing is sorted by name, which puts copy.* ahead of email.mdb.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{name, QStringLiteral("email.mdb")}));

        if (format == ExportFormat::EntryFile) {
            const QString made = m_folder->filePath(QStringLiteral("made.mdb"));
            QVERIFY(!store::createEntryFile(made).isError());
            QCOMPARE(fixture::readSchema(target), fixture::readSchema(made));
            QFile::remove(made);
        } else {
            QVERIFY(fixture::fileBytes(target).startsWith("\xEF\xBB\xBFTitle,Text\r\n"));
        }

        // The import starts from an empty file so that nothing counts as already there, and the
        // number added must equal the number exported.
        const QString empty = m_folder->filePath(QStringLiteral("empty.mdb"));
        fixture::writeEntryFile(empty, {});
        const store::ImportResult imported = store::importEntries(empty, {target});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        QCOMPARE(imported.added, qint64(entries.size()));
        QCOMPARE(fixture::readRowBytes(empty), fixture::readRowBytes(m_entryFile));
    }

    void csvIsWrittenAsRfc4180_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("plain") << Entry("Plain", "text") << QByteArray("Plain,text\r\n");
        // The title is quoted for its comma, the text for its quotes, and each inner quote is
        // doubled: say "hi" becomes "say ""hi""".
        QTest::newRow("comma and quotes")
            << Entry("a,b", "say \"hi\"") << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\r\n");
        // A field with line breaks is quoted and keeps them as they are, even the lone \n and the
        // final \r. Only the \r\n after the closing quote ends the record.
        QTest::newRow("line breaks as stored") << Entry("Letter", "one\r\ntwo\nthree\r")
                                               << QByteArray("Letter,\"one\r\ntwo\nthree\r\"\r\n");
        QTest::newRow("empty") << Entry("", "") << QByteArray(",\r\n");
        // The expected literal is split before the b because b is a hex digit: written together,
        // \xA0b would be read as one escape.
        QTest::newRow("U+FEFF and a no-break space, unquoted")
            << Entry(awkward::u(u"\uFEFFname"), awkward::u(u"a\u00A0b"))
            << QByteArray("\xEF\xBB\xBFname,a\xC2\xA0"
                          "b\r\n");
    }

    void csvIsWrittenAsRfc4180()
    {
        QFETCH(Entry, entry);
        QFETCH(QByteArray, record);
        // The second entry shows that the record under test ends where it should. Its null text is
        // expected as an empty field, hence "Last,\r\n".
        fixture::writeEntryFile(m_entryFile, {entry, {QStringLiteral("Last"), QString()}});
        const QString target = m_folder->filePath(QStringLiteral("out.csv"));
        const ExportResult result =
            store::exportEntries(m_entryFile, target, ExportFormat::Csv, false);
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        // The byte order mark first, which spreadsheets need to read it as UTF-8.
        QCOMPARE(fixture::fileBytes(target), "\xEF\xBB\xBFTitle,Text\r\n" + record + "Last,\r\n");
    }

    // Another program writes while the export reads: the copy holds the entries as they were
    // when it began, whether the other's change waits (rollback journal) or goes ahead (WAL).
    void consistentWhileAnotherProgramWrites_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<bool>("wal");
        QTest::newRow("entry file, rollback journal") << ExportFormat::EntryFile << false;
        QTest::newRow("CSV, rollback journal") << ExportFormat::Csv << false;
        QTest::newRow("entry file, WAL") << ExportFormat::EntryFile << true;
        QTest::newRow("CSV, WAL") << ExportFormat::Csv << true;
    }

    // The progress callback serves as the hook: it runs in the middle of the export, and there a
    // second connection tries to write.
    void consistentWhileAnotherProgramWrites()
    {
        QFETCH(ExportFormat, format);
        QFETCH(bool, wal);
        QStringList titles;
        for (int i = 0; i < 250; ++i) {
            titles.append(QStringLiteral("Entry %1").arg(i));
        }
        const std::vector<Entry> entries = fixture::entriesOf(titles);
        fixture::writeEntryFile(m_entryFile, entries);
        if (wal) {
            // SQLite records WAL mode in the database file itself, so it still holds for
            // connections opened after this one is closed.
            fixture::execSql(m_entryFile, QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        const QString target = m_folder->filePath(
            format == ExportFormat::Csv ? QStringLiteral("copy.csv") : QStringLiteral("copy.mdb"));
        int writes = 0;
        bool written = false;
        const ExportResult result =
            store::exportEntries(m_entryFile, target, format, false, [&](qint64 done, qint64) {
                // Part way through the 250 entries. The check that writes is 1 proves that this
                // exact count was reported, and only once; otherwise the test could pass without
                // any concurrent write.
                if (done != 100) {
                    return;
                }
                ++writes;
                fixture::OtherProgram other(m_entryFile);
                // One change alters an entry near the start, the other appends one that a reader
                // without a stable view would still come to and export as the 251st.
                written = other.exec("UPDATE Main SET Text = 'changed' WHERE id = 1; "
                                     "INSERT INTO Main (Title, Text) VALUES ('late', 'late')");
            });
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(writes, 1);
        // With a rollback journal the export's read lock keeps the other program from committing,
        // so its write fails. In WAL mode a writer does not wait for readers, so it succeeds.
        QCOMPARE(written, wal);
        QCOMPARE(result.entries, qint64(entries.size()));
        const QString back = m_folder->filePath(QStringLiteral("back.mdb"));
        fixture::writeEntryFile(back, {});
        QVERIFY(!store::importEntries(back, {target}).error.isError());
        QCOMPARE(fixture::readEntries(back), entries);
    }

    void failureLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("name taken, not agreed to be replaced") << "taken"
                                                               << "appeared meanwhile";
        QTest::newRow("the entry file itself") << "itself"
                                               << "entry file in use";
        QTest::newRow("folder that does not exist") << "no folder"
                                                    << "No file can be made";
        QTest::newRow("disk full") << "disk full"
                                   << "The disk is full.";
        QTest::newRow("entry file damaged part way, CSV") << "damaged"
                                                          << "damaged";
        QTest::newRow("a folder of that name") << "folder"
                                               << "a folder";
    }

    // Each kind prepares one obstacle. The folder listing and file contents are then recorded, the
    // export is run, and both must be unchanged afterwards.
    void failureLeavesNothingBehind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QStringList titles;
        for (int i = 0; i < 300; ++i) {
            // 300 texts of 400 characters make 120,000, more than the largest SQLite page holds,
            // so the table spans several pages.
            titles.append(QStringLiteral("Entry %1 ").arg(i) + QString(400, u'x'));
        }
        fixture::writeEntryFile(m_entryFile, fixture::entriesOf(titles));
        QString target = m_folder->filePath(QStringLiteral("copy.mdb"));
        ExportFormat format = ExportFormat::EntryFile;
        bool replace = false;
        std::unique_ptr<FailingVfs> vfs;
        if (kind == QLatin1String("taken")) {
            fixture::writeFileBytes(target, "someone else's");
        } else if (kind == QLatin1String("itself")) {
            target = m_entryFile;
            // Replacing is allowed here, so the refusal must come from the target being the
            // source, not from the name being taken.
            replace = true;
        } else if (kind == QLatin1String("no folder")) {
            target = m_folder->filePath(QStringLiteral("missing/copy.mdb"));
        } else if (kind == QLatin1String("disk full")) {
            // Made after the entry file is written, since that write would fail too. The export
            // only reads the entry file, so the failure strikes the copy.
            vfs = std::make_unique<FailingVfs>();
            vfs->failWrites(FailingVfs::Target::Database, SQLITE_FULL);
        } else if (kind == QLatin1String("damaged")) {
            fixture::spoilRootPage(m_entryFile, QStringLiteral("Main"));
            format = ExportFormat::Csv;
            target = m_folder->filePath(QStringLiteral("copy.csv"));
        } else {
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("copy.mdb")));
            replace = true;
        }
        // Taken after the obstacle is in place. AllEntries includes folders, so the folder named
        // copy.mdb is checked as well.
        const QStringList before =
            QDir(m_folder->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray entryBytes = fixture::fileBytes(m_entryFile);
        const QByteArray targetBytes =
            QFileInfo(target).isFile() ? fixture::fileBytes(target) : QByteArray();
        const ExportResult result = store::exportEntries(m_entryFile, target, format, replace);
        // Ends the simulated failure before the checks. For the other kinds the pointer is null
        // and this does nothing.
        vfs.reset();
        QVERIFY(result.error.isError());
        QVERIFY2(result.error.cause.contains(cause), qPrintable(result.error.cause));
        QCOMPARE(result.entries, qint64(0));
        QCOMPARE(QDir(m_folder->path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QCOMPARE(fixture::fileBytes(m_entryFile), entryBytes);
        // Looks at the target again: had a folder been replaced by a file of the same name, the
        // listing would match, but any content would differ from the empty targetBytes.
        if (QFileInfo(target).isFile()) {
            QCOMPARE(fixture::fileBytes(target), targetBytes);
        }
    }

private:
    // Owns the folder on disk; destroying it removes everything the test made.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_entryFile;
};

QTEST_GUILESS_MAIN(TestEntryExport)
#include "tst_entry_export.moc"
