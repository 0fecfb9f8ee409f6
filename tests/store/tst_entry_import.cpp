/*
 * Checks that an import appends a source's entries to an entry file, skips exact repeats, and
 * leaves the file untouched when it fails. Before each test a new temporary folder is made, and
 * the whole set is skipped when the Access fixtures are absent. The import tests fill the entry
 * file first, run the import, then compare the reported counts and what the file holds with what
 * was there before. The sources are SQLite entry files, Access databases and deliberately unusable
 * files. A last test covers the naming of Access backups.
 */
#include "entry_file.h"
#include "entry_fixture.h"
#include "entry_import.h"
#include "failing_vfs.h"
#include "jet_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using fixture::Entry;
using store::ImportResult;
using store::ImportSource;

namespace {

// The rows expected from main-jet4.mdb, in its order, taken from JSON so that the expectation does
// not depend on the import being tested. The duplicate test uses indexes 0, 2 and 14, so at least
// 15 rows are needed.
std::vector<Entry> jet4Rows() { return jet::toRows(jet::readJson("rows.json").array()); }

} // namespace

class TestEntryImport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!jet::haveFixtures()) {
            // A skip in init also skips the test function about to run, so no test gets as far as
            // using the null m_folder.
            QSKIP(jet::kNoFixtures);
        }
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_entryFile = m_folder->filePath(QStringLiteral("email.mdb"));
    }

    // Entries go after the existing ones in the source's order; an entry whose name and text
    // both equal one already there is counted and skipped, a same name with another text is
    // added.
    void addsAfterExistingAndSkipsDuplicates()
    {
        const std::vector<Entry> source = jet4Rows();
        // Two of the four repeat source entries exactly, numbers 2 and 14. The third shares only
        // its title with source entry 0, which must therefore still be added.
        const std::vector<Entry> existing{{QStringLiteral("Mine"), QStringLiteral("my own")},
                                          source.at(2),
                                          {source.at(0).first, QStringLiteral("other text")},
                                          source.at(14)};
        fixture::writeEntryFile(m_entryFile, existing);
        qint64 lastDone = -1;
        qint64 lastTotal = -1;
        const ImportResult result =
            store::importEntries(m_entryFile, {jet::fixture(QStringLiteral("main-jet4.mdb"))},
                                 [&](qint64 done, qint64 total) {
                                     lastDone = done;
                                     lastTotal = total;
                                 });
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(result.added, qint64(source.size() - 2));
        QCOMPARE(result.alreadyThere, qint64(2));
        // Progress counts the entries read, skipped ones included, so it ends at the full source
        // size and not at the number added.
        QCOMPARE(lastDone, qint64(source.size()));
        QCOMPARE(lastTotal, qint64(source.size()));

        std::vector<Entry> want = existing;
        // Builds the expected order: the existing entries first, then the source in its own order
        // without the two repeats.
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (i != 2 && i != 14) {
                want.push_back(source.at(i));
            }
        }
        QCOMPARE(fixture::readEntries(m_entryFile), want);
    }

    void sourcesOfEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("alreadyThere");
        // The entry file holds three entries, the last two the same.
        QTest::newRow("the entry file itself") << "itself" << qint64(0) << qint64(3);
        // B is in the entry file already and the second C repeats the one just added, which makes
        // two skipped; the first C and D are the two added. Entries added in the same import thus
        // count as already there.
        QTest::newRow("another entry file, repeats inside it") << "other" << qint64(2) << qint64(2);
        QTest::newRow("the Access backup a conversion made") << "backup" << qint64(13) << qint64(0);
        QTest::newRow("Access table chosen by hand") << "chosen" << qint64(8) << qint64(0);
    }

    void sourcesOfEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, added);
        QFETCH(qint64, alreadyThere);
        const std::vector<Entry> start{{QStringLiteral("A"), QStringLiteral("a")},
                                       {QStringLiteral("B"), QStringLiteral("b")},
                                       {QStringLiteral("B"), QStringLiteral("b")}};
        // Left unchanged for the kind "itself", so the import reads from the same file it adds to.
        ImportSource source{m_entryFile};
        if (kind == QLatin1String("other")) {
            source.path = m_folder->filePath(QStringLiteral("other.mdb"));
            fixture::writeEntryFile(source.path, {{QStringLiteral("B"), QStringLiteral("b")},
                                                  {QStringLiteral("C"), QStringLiteral("c 🙂")},
                                                  {QStringLiteral("C"), QStringLiteral("c 🙂")},
                                                  {QStringLiteral("D"), QString()}});
        } else if (kind == QLatin1String("backup")) {
            // Access bytes are put under the entry file's own name, because the conversion works
            // on that path and reports where it kept the original.
            fixture::writeFileBytes(
                m_entryFile, fixture::fileBytes(jet::fixture(QStringLiteral("main-jet3.mdb"))));
            const store::ConversionResult converted = store::convertAccessEntryFile(m_entryFile);
            QVERIFY2(!converted.error.isError(), qPrintable(converted.error.cause));
            // The converted file is emptied so that every entry of the backup is new to it.
            fixture::execSql(m_entryFile, QStringLiteral("DELETE FROM Main"));
            source.path = converted.backup;
        } else if (kind == QLatin1String("chosen")) {
            // This table does not use the entry file's own names, so the table, title field and
            // text field are all given explicitly.
            source = {jet::fixture(QStringLiteral("nwind.mdb")), QStringLiteral("Categories"),
                      QStringLiteral("CategoryName"), QStringLiteral("Description")};
        }
        // For "backup" the converted and emptied file is already here and must not be overwritten
        // with the starting entries.
        if (!QFile::exists(m_entryFile)) {
            fixture::writeEntryFile(m_entryFile, start);
        }
        // Read from the file instead of taken from start, because the "backup" kind begins with no
        // entries.
        const std::vector<Entry> before = fixture::readEntries(m_entryFile);
        const ImportResult result = store::importEntries(m_entryFile, source);
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(result.added, added);
        QCOMPARE(result.alreadyThere, alreadyThere);
        const std::vector<Entry> after = fixture::readEntries(m_entryFile);
        // Has to come before std::equal, which takes no end for the second range: once the sizes
        // agree, after is at least as long as before.
        QCOMPARE(qint64(after.size()), qint64(before.size()) + added);
        QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
        if (kind == QLatin1String("chosen")) {
            QCOMPARE(after.at(before.size()),
                     Entry(QStringLiteral("Beverages"),
                           QStringLiteral("Soft drinks, coffees, teas, beers, and ales")));
        }
        if (kind == QLatin1String("other")) {
            // The text was written as a null QString. QString treats null and empty as equal, so
            // either form passes.
            QCOMPARE(after.back(), Entry(QStringLiteral("D"), QString()));
        }
    }

    // A failure part way adds nothing: the source ends early, or the disk fills at commit.
    void failureInTheMiddleAddsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("Access source cut short") << "truncated"
                                                 << "damaged";
        QTest::newRow("disk full") << "disk full"
                                   << "The disk is full.";
        QTest::newRow("not an entry file") << "text"
                                           << "not an SQLite database";
        QTest::newRow("Access table without the field") << "field"
                                                        << "no text field Body";
    }

    void failureInTheMiddleAddsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        fixture::writeEntryFile(m_entryFile, {{QStringLiteral("Mine"), QStringLiteral("mine")}});
        ImportSource source{m_folder->filePath(QStringLiteral("source.mdb"))};
        const QByteArray jet4 = fixture::fileBytes(jet::fixture(QStringLiteral("main-jet4.mdb")));
        std::unique_ptr<FailingVfs> vfs;
        if (kind == QLatin1String("truncated")) {
            // Cuts 32,768 bytes off the end and keeps the start, so the source still begins like
            // an Access file and the damage lies further in.
            fixture::writeFileBytes(source.path, jet4.left(jet4.size() - 8 * 4096));
        } else if (kind == QLatin1String("disk full")) {
            fixture::writeFileBytes(source.path, jet4);
            // Created only after the entry file has been written, because from here on every
            // journal write fails.
            vfs = std::make_unique<FailingVfs>();
            // The journal is written first at commit, so the disk fills there.
            vfs->failWrites(FailingVfs::Target::Journal, SQLITE_FULL);
        } else if (kind == QLatin1String("text")) {
            fixture::writeFileBytes(source.path, "Dear Sir,\n");
        } else {
            fixture::writeFileBytes(source.path, jet4);
            // The file itself is sound; only the requested field is absent from it.
            source.textField = QStringLiteral("Body");
        }
        // Compared byte for byte after the import, which is stricter than finding the same entries
        // again.
        const QByteArray before = fixture::fileBytes(m_entryFile);
        const ImportResult result = store::importEntries(m_entryFile, source);
        vfs.reset();
        QVERIFY(result.error.isError());
        QVERIFY2(result.error.cause.contains(cause), qPrintable(result.error.cause));
        QCOMPARE(result.added, qint64(0));
        QCOMPARE(fixture::fileBytes(m_entryFile), before);
        // The exact listing also proves that no journal or other working file stays behind.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("email.mdb"), QStringLiteral("source.mdb")}));
    }

    // The first choice puts .access before the suffix. Once that name is taken, a number starting
    // at 2 follows it. The file in the way holds just "x", so its existence alone counts, not its
    // content.
    void backupNamesCount()
    {
        fixture::writeEntryFile(m_entryFile, {});
        QCOMPARE(QFileInfo(store::accessBackupName(m_entryFile)).fileName(),
                 QStringLiteral("email.access.mdb"));
        fixture::writeFileBytes(m_folder->filePath(QStringLiteral("email.access.mdb")), "x");
        QCOMPARE(QFileInfo(store::accessBackupName(m_entryFile)).fileName(),
                 QStringLiteral("email.access.2.mdb"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_entryFile;
};

QTEST_GUILESS_MAIN(TestEntryImport)
#include "tst_entry_import.moc"
