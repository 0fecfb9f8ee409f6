/*
 * Tests bringing entries into an entry file, an SQLite database, from another entry file or an
 * Access file, and converting an Access file in place. Before each case init makes a new folder
 * and sets the path m_entryFile; the case writes its own starting files, calls transfer or store,
 * and compares the result with what then lies on disk. A method ending in _data fills QTest's
 * table once, and its partner runs for each row with init before it. The failure and cancel cases
 * also compare raw bytes and the folder's listing, because the returned result alone would not
 * show a leftover.
 */
#include "entry_file.h"
#include "entry_fixture.h"
#include "entry_import.h"
#include "failing_vfs.h"
#include "jet_fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using fixture::Entry;
using transfer::ImportResult;
using transfer::ImportSource;

class TestEntryImport : public QObject {
    Q_OBJECT

private slots:
    // Sets only the path: nothing exists at m_entryFile until the case writes it, so a case can
    // start from an entry file or an Access file.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_entryFile = m_folder->filePath(QStringLiteral("email.mdb"));
    }

    // Entries go after the existing ones in the source's order; an entry whose name and text
    // both equal one already there is counted and skipped, a same name with another text is
    // added.
    void addsAfterExistingAndSkipsDuplicates()
    {
        const std::vector<Entry> source = m_jet.rows(QStringLiteral("main-jet4.mdb"));
        // Rows 2 and 14 are in the file already, as exact copies, while row 0 shares only its
        // name. Of n source rows, n - 2 are thus added and 2 skipped, and the file ends with 4 + n
        // - 2 entries. The source needs at least 15 rows, as at(14) throws on a shorter one.
        const std::vector<Entry> existing{{QStringLiteral("Mine"), QStringLiteral("my own")},
                                          source.at(2),
                                          {source.at(0).first, QStringLiteral("other text")},
                                          source.at(14)};
        fixture::writeEntryFile(m_entryFile, existing);
        // Starts at -1 so that the checks below also fail when the callback is not called.
        qint64 lastDone = -1;
        qint64 lastTotal = -1;
        const ImportResult result =
            transfer::importFile(m_entryFile, {m_jet.path(QStringLiteral("main-jet4.mdb"))},
                                 [&](qint64 done, qint64 total) {
                                     lastDone = done;
                                     lastTotal = total;
                                 });
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(result.added, qint64(source.size() - 2));
        QCOMPARE(result.alreadyThere, qint64(2));
        // Skipped entries count as done too: the last report is n of n, not n - 2.
        QCOMPARE(lastDone, qint64(source.size()));
        QCOMPARE(lastTotal, qint64(source.size()));

        std::vector<Entry> want = existing;
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (i != 2 && i != 14) {
                want.push_back(source.at(i));
            }
        }
        QCOMPARE(fixture::readEntries(m_entryFile), want);
    }

    // QTest calls this before init, so it may use m_jet but not m_folder or m_entryFile.
    void sourcesOfEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("alreadyThere");
        // The entry file holds three entries, the last two the same. Each entry there before
        // the import stands for one equal entry of the source; repeats of the source's own
        // are added.
        QTest::newRow("the entry file itself") << "itself" << qint64(0) << qint64(3);
        // The file has A, B, B and the source B, C, C, D. The source's B is matched by one of the
        // two there; C, C and D have no match, so 3 are added, the repeated C included.
        QTest::newRow("another entry file, repeats inside it") << "other" << qint64(3) << qint64(1);
        QTest::newRow("the Access backup a conversion made")
            << "backup" << qint64(m_jet.rows(QStringLiteral("main-jet3.mdb")).size()) << qint64(0);
        QTest::newRow("Access table chosen by hand")
            << "chosen"
            << qint64(m_jet.rows(QStringLiteral("sample-jet3.mdb"), "Kategorien").size())
            << qint64(0);
    }

    void sourcesOfEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, added);
        QFETCH(qint64, alreadyThere);
        const std::vector<Entry> start{{QStringLiteral("A"), QStringLiteral("a")},
                                       {QStringLiteral("B"), QStringLiteral("b")},
                                       {QStringLiteral("B"), QStringLiteral("b")}};
        ImportSource source{m_entryFile};
        if (kind == QLatin1String("other")) {
            source.path = m_folder->filePath(QStringLiteral("other.mdb"));
            fixture::writeEntryFile(source.path, {{QStringLiteral("B"), QStringLiteral("b")},
                                                  {QStringLiteral("C"), QStringLiteral("c 🙂")},
                                                  {QStringLiteral("C"), QStringLiteral("c 🙂")},
                                                  {QStringLiteral("D"), QString()}});
        } else if (kind == QLatin1String("backup")) {
            // The conversion works on the file at the given path: afterwards m_entryFile is an
            // entry file and the Access original lies at converted.backup.
            fixture::writeFileBytes(m_entryFile, m_jet.bytes(QStringLiteral("main-jet3.mdb")));
            const transfer::ConversionResult converted = transfer::convertAccessFile(m_entryFile);
            QVERIFY2(!converted.error.isError(), qPrintable(converted.error.cause));
            // The converted file is emptied so that every entry of the backup is new to it.
            fixture::execSql(m_entryFile, QStringLiteral("DELETE FROM Main"));
            source.path = converted.backup;
        } else if (kind == QLatin1String("chosen")) {
            source = {m_jet.path(QStringLiteral("sample-jet3.mdb")), QStringLiteral("Kategorien"),
                      QStringLiteral("Kategoriename"), QStringLiteral("Beschreibung")};
        }
        // For the backup kind the converted, emptied file is there already and is kept, so before
        // is empty and after holds just what was added.
        if (!QFile::exists(m_entryFile)) {
            fixture::writeEntryFile(m_entryFile, start);
        }
        const std::vector<Entry> before = fixture::readEntries(m_entryFile);
        const ImportResult result = transfer::importFile(m_entryFile, source);
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(result.added, added);
        QCOMPARE(result.alreadyThere, alreadyThere);
        const std::vector<Entry> after = fixture::readEntries(m_entryFile);
        QCOMPARE(qint64(after.size()), qint64(before.size()) + added);
        // std::equal is given no end for the second range, so the size check above must come
        // first: it ensures that after is at least as long as before.
        QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
        if (kind == QLatin1String("chosen")) {
            QCOMPARE(after.at(before.size()), Entry(QStringLiteral("Getränke"),
                                                    QStringLiteral("Kaffee, Tee, Säfte und Bier")));
        }
        if (kind == QLatin1String("other")) {
            // QString compares null and empty as equal, so this shows that the text came back
            // empty, not that it is null.
            QCOMPARE(after.back(), Entry(QStringLiteral("D"), QString()));
        }
    }

    // A failure part way adds nothing: the source ends early, or the disk fills at commit.
    void failureInTheMiddleAddsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("Access source cut short") << "truncated"
                                                 << "cut short";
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
        const QByteArray jet4 = m_jet.bytes(QStringLiteral("main-jet4.mdb"));
        // Declared outside the branches so that the failing layer is still alive during the
        // import. In the other kinds it stays null and the reset does nothing.
        std::unique_ptr<FailingVfs> vfs;
        if (kind == QLatin1String("truncated")) {
            // Takes 8 * 4096 = 32768 bytes off the end and leaves the beginning whole, so the file
            // still starts as an Access file.
            fixture::writeFileBytes(source.path, jet4.left(jet4.size() - 8 * 4096));
        } else if (kind == QLatin1String("disk full")) {
            fixture::writeFileBytes(source.path, jet4);
            // Made only after both files are written, so that the failing writes meet the import
            // and not the set-up.
            vfs = std::make_unique<FailingVfs>();
            // The journal is written first at commit, so the disk fills there.
            vfs->failWrites(FailingVfs::Target::Journal, SQLITE_FULL);
        } else if (kind == QLatin1String("text")) {
            fixture::writeFileBytes(source.path, "Dear Sir,\n");
        } else {
            fixture::writeFileBytes(source.path, jet4);
            source.textField = QStringLiteral("Body");
        }
        const QByteArray before = fixture::fileBytes(m_entryFile);
        const ImportResult result = transfer::importFile(m_entryFile, source);
        vfs.reset();
        QVERIFY(result.error.isError());
        QVERIFY2(result.error.cause.contains(cause), qPrintable(result.error.cause));
        QCOMPARE(result.added, qint64(0));
        // Comparing bytes is stricter than comparing entries: a file rewritten with the same
        // entries would fail.
        QCOMPARE(fixture::fileBytes(m_entryFile), before);
        // Hidden is needed to see scratch files, whose names start with a dot. QDir sorts by name,
        // so the order of the list is fixed.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("email.mdb"), QStringLiteral("source.mdb")}));
    }

    // The converted file can be read and written by whoever could the Access file, in the
    // group the Access file had where the user belongs to it.
    void conversionKeepsPermissionsAndGroup_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared with the group") << 0664;
        QTest::newRow("the owner's alone") << 0600;
        QTest::newRow("readable by all") << 0644;
        QTest::newRow("read-only") << 0444;
    }

    void conversionKeepsPermissionsAndGroup()
    {
        QFETCH(int, mode);
        fixture::writeFileBytes(m_entryFile, m_jet.bytes(QStringLiteral("main-jet4.mdb")));
        const QByteArray path = QFile::encodeName(m_entryFile);
        // A group of the user's other than the one files get by default, where there is one.
        gid_t groups[64];
        // getgroups gives -1 when it fails, for one when the user has more than 64 groups; the
        // loop then does not run and the default group is used.
        const int count = ::getgroups(64, groups);
        gid_t group = ::getegid();
        // The last differing group wins: with the default 1000 and the list 1000, 27, 100, group
        // ends as 100.
        for (int i = 0; i < count; ++i) {
            if (groups[i] != ::getegid()) {
                group = groups[i];
            }
        }
        // The uid -1 leaves the owner as it is, and an owner may give a file to a group he belongs
        // to without special rights.
        QCOMPARE(::chown(path.constData(), uid_t(-1), group), 0);
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        const transfer::ConversionResult result = transfer::convertAccessFile(m_entryFile);
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        struct stat converted {};
        QCOMPARE(::stat(path.constData(), &converted), 0);
        // st_mode also holds the file type: 0100664 & 07777 gives 0664. The mask keeps the setuid,
        // setgid and sticky bits, so one set by mistake would show.
        QCOMPARE(int(converted.st_mode & 07777), mode);
        QCOMPARE(converted.st_gid, group);
        QCOMPARE(fixture::readEntries(m_entryFile), m_jet.rows(QStringLiteral("main-jet4.mdb")));
    }

    // Stopped part way (the user's Cancel): the Access file is as it was and nothing else
    // is left in the folder.
    void stoppedConversionLeavesFolderAsItWas()
    {
        std::vector<Entry> rows;
        for (int i = 0; i < 450; ++i) {
            rows.emplace_back(QStringLiteral("Entry %1").arg(i),
                              QStringLiteral("Text\r\n%1").arg(i));
        }
        QJsonArray layout;
        for (const Entry& row : rows) {
            layout.append(QJsonArray{row.first, row.second});
        }
        QVERIFY(jet::writeAccess(m_entryFile, QJsonDocument(layout)));
        const QByteArray before = fixture::fileBytes(m_entryFile);
        qint64 seen = 0;
        int asked = 0;
        // The last function answers whether to stop: asked goes 1, 2, and the second answer is
        // yes. Progress then last stood at 200 of 450, so the conversion gave up with work already
        // done. The empty third argument is the password.
        const transfer::ConversionResult result = transfer::convertAccessFile(
            m_entryFile, [&](qint64 done, qint64) { seen = done; }, {},
            [&] { return ++asked == 2; });
        // Stopping is an outcome of its own: stopped is set and error stays empty, so a caller
        // must look at both.
        QVERIFY(result.stopped);
        QVERIFY(!result.error.isError());
        QCOMPARE(seen, qint64(200));
        QCOMPARE(fixture::fileBytes(m_entryFile), before);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("email.mdb")});
    }

    // A file with a database password converts and imports with that password only.
    void passwordOpensConversionAndImport()
    {
        const QString source = m_folder->filePath(QStringLiteral("locked.mdb"));
        fixture::writeFileBytes(source,
                                jet::withJet4Password(m_jet.bytes(QStringLiteral("main-jet4.mdb")),
                                                      QStringLiteral("Tür zu")));
        qint64 entries = 0;
        QCOMPARE(transfer::inspectAccessEntryFile(source, entries).kind,
                 store::StoreError::Kind::Password);
        QVERIFY(
            !transfer::inspectAccessEntryFile(source, entries, QStringLiteral("Tür zu")).isError());
        QCOMPARE(entries, qint64(m_jet.rows(QStringLiteral("main-jet4.mdb")).size()));

        fixture::writeEntryFile(m_entryFile, {});
        ImportSource wrong{source};
        // Differs from the right one only in the case of its first letter, so the match must be
        // case-sensitive.
        wrong.password = QStringLiteral("tür zu");
        QCOMPARE(transfer::importFile(m_entryFile, wrong).error.kind,
                 store::StoreError::Kind::Password);
        ImportSource right{source};
        right.password = QStringLiteral("Tür zu");
        const ImportResult imported = transfer::importFile(m_entryFile, right);
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        QCOMPARE(fixture::readEntries(m_entryFile), m_jet.rows(QStringLiteral("main-jet4.mdb")));

        // QFile::rename does not overwrite, so the entry file has to go before the locked one can
        // take its place.
        QVERIFY(QFile::remove(m_entryFile));
        QVERIFY(QFile::rename(source, m_entryFile));
        QCOMPARE(transfer::convertAccessFile(m_entryFile).error.kind,
                 store::StoreError::Kind::Password);
        const transfer::ConversionResult converted =
            transfer::convertAccessFile(m_entryFile, {}, QStringLiteral("Tür zu"));
        QVERIFY2(!converted.error.isError(), qPrintable(converted.error.cause));
        QCOMPARE(fixture::readEntries(m_entryFile), m_jet.rows(QStringLiteral("main-jet4.mdb")));
    }

    // Half UTF-16 pairs reach the entry file as U+FFFD, never "?", and both roads count them.
    void halfPairsCountedByConversionAndImport()
    {
        // Both fields get U+4E01 as a placeholder; the real ? in the text must come through as ?
        // and not be counted.
        QVERIFY(jet::writeAccess(m_entryFile,
                                 QJsonDocument(QJsonArray{QJsonArray{QStringLiteral("a\u4e01b"),
                                                                     QStringLiteral("?\u4e01")}})));
        QByteArray bytes = fixture::fileBytes(m_entryFile);
        // In UTF-16 with the low byte first, U+4E01 is 01 4E, and 01 D8 is U+D801, a high half
        // with no low half after it. Both are two bytes, so nothing else in the file moves.
        bytes.replace(QByteArray("\x01\x4e", 2), QByteArray("\x01\xd8", 2));
        fixture::writeFileBytes(m_entryFile, bytes);
        // Conversion puts an entry file in place of m_entryFile, so the import needs its own copy
        // of the Access file.
        const QString copy = m_folder->filePath(QStringLiteral("copy.mdb"));
        fixture::writeFileBytes(copy, bytes);
        const std::vector<Entry> want{{QStringLiteral("a\ufffdb"), QStringLiteral("?\ufffd")}};

        const transfer::ConversionResult converted = transfer::convertAccessFile(m_entryFile);
        QVERIFY2(!converted.error.isError(), qPrintable(converted.error.cause));
        QCOMPARE(converted.replacedCharacters, qint64(2));
        QCOMPARE(fixture::readEntries(m_entryFile), want);

        // Otherwise the import would find the converted entry there and skip it as already
        // present.
        fixture::execSql(m_entryFile, QStringLiteral("DELETE FROM Main"));
        const ImportResult imported = transfer::importFile(m_entryFile, {copy});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        QCOMPARE(imported.replacedCharacters, qint64(2));
        QCOMPARE(fixture::readEntries(m_entryFile), want);
    }

    // What a kill left in the folder goes; what is not the program's, or is still in use,
    // stays.
    void leftoversOfAStoppedBuildGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("goes");
        // The name that goes has a dot, the base name of email.mdb, a hyphen, six characters and
        // .new. The four rows from the short name on change one part each.
        QTest::newRow("the program's own") << ".email-Ab12Cd.new" << false << true;
        QTest::newRow("the program's own, being built") << ".email-Ab12Cd.new" << true << false;
        QTest::newRow("name too short") << ".email-Ab12C.new" << false << false;
        QTest::newRow("not hidden") << "email-Ab12Cd.new" << false << false;
        QTest::newRow("something after it") << ".email-Ab12Cd.new.keep" << false << false;
        QTest::newRow("another program's") << ".other-Ab12Cd.new" << false << false;
        QTest::newRow("an export's") << ".export-Ab12Cd.new" << false << true;
        QTest::newRow("an export's, being written") << ".export-Ab12Cd.new" << true << false;
    }

    void leftoversOfAStoppedBuildGo()
    {
        QFETCH(QString, name);
        QFETCH(bool, held);
        QFETCH(bool, goes);
        fixture::writeEntryFile(m_entryFile, {{QStringLiteral("Mine"), QStringLiteral("mine")}});
        const QString left = m_folder->filePath(name);
        fixture::writeEntryFile(left, {{QStringLiteral("half"), QStringLiteral("written")}});
        fixture::writeFileBytes(left + QStringLiteral("-journal"), "a journal");
        QFile holder(left);
        if (held) {
            // As a conversion running in another copy of the program holds it.
            QVERIFY(holder.open(QIODevice::ReadWrite));
            // flock locks belong to the open file, not the process, so this one also stands
            // against a second opening within the same process. It lasts until holder is destroyed
            // at the end of the case.
            QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);
        }
        store::removeScratchLeftovers(m_entryFile);
        QCOMPARE(QFile::exists(left), !goes);
        QCOMPARE(QFile::exists(left + QStringLiteral("-journal")), !goes);
        QVERIFY(QFile::exists(m_entryFile));
    }

    void backupNamesCount()
    {
        fixture::writeEntryFile(m_entryFile, {});
        QCOMPARE(QFileInfo(transfer::accessBackupName(m_entryFile)).fileName(),
                 QStringLiteral("email.access.mdb"));
        // Only the name matters: a file holding just x is enough to make the next free name the
        // one with 2.
        fixture::writeFileBytes(m_folder->filePath(QStringLiteral("email.access.mdb")), "x");
        QCOMPARE(QFileInfo(transfer::accessBackupName(m_entryFile)).fileName(),
                 QStringLiteral("email.access.2.mdb"));
    }

private:
    // Made once with the test object, so it is there for a _data method before init has run.
    jet::Files m_jet;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_entryFile;
};

QTEST_GUILESS_MAIN(TestEntryImport)
#include "tst_entry_import.moc"
