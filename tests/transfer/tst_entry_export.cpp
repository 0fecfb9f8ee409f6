// Export: every entry, in order, to an entry file or CSV that gives back every byte when it
// is imported again; consistent while another program writes; never a file half written.

#include "awkward_texts.h"
#include "entry_export.h"
#include "entry_file.h"
#include "entry_fixture.h"
#include "entry_import.h"
#include "failing_vfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using fixture::Entry;
using transfer::ExportFormat;
using transfer::ExportResult;

// Exports entry files through transfer::exportFile and judges the result mostly by importing it
// again and comparing entries or stored bytes. Folder listings before and after show that no
// scratch file stays, and modes and groups are read back from the file system. Some cases need a
// second process, to be killed, to run alongside or to have a disk of its own. For these the test
// program starts itself with "--export-child", which main() hands to exportChild(), and the two
// talk through lines on standard output and input.
Q_DECLARE_METATYPE(ExportFormat)

namespace {

// The shared awkward texts come first, then entries made of CSV's own marks. Order matters to the
// callers, which compare row by row.
std::vector<Entry> awkwardEntries()
{
    std::vector<Entry> entries;
    for (const awkward::Text& t : awkward::texts()) {
        entries.emplace_back(t.name, t.text);
    }
    // What CSV itself gives a meaning to, alone and together.
    entries.emplace_back(QStringLiteral("\"Quoted\", with commas"),
                         QStringLiteral("He said \"hi\", then \"\"bye\"\",\r\n\"line\"\n,"));
    entries.emplace_back(QStringLiteral(","), QStringLiteral("\""));
    // Exported to CSV this record equals the header line, so it shows that only the first line is
    // taken as a header.
    entries.emplace_back(QStringLiteral("Title"), QStringLiteral("Text"));
    return entries;
}

// Follows a link to its file, unlike statOf(). The mask drops the file type and keeps the
// permission, set-id and sticky bits.
mode_t permissionsOf(const QString& path)
{
    // Zeroed, so a failed stat gives mode 0, which no expected mode here equals.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Sets the umask for the length of a test.
class Umask {
public:
    // umask() can only be read by setting it: the call returns the mask before, kept for the
    // destructor. The mask belongs to the whole process, and the destructor puts it back also when
    // a failed check returns early.
    explicit Umask(mode_t mask) : m_before(::umask(mask)) {}
    ~Umask() { ::umask(m_before); }

private:
    mode_t m_before;
};

// lstat looks at the link itself, so a test can tell a link left in place from a regular file that
// took its place.
struct stat statOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A group of this user's other than the one new files get, where there is one; root may
// give any.
gid_t anotherGroup()
{
    // Root may give a file to a group number that no group has, so an offset from its own is
    // enough.
    if (::geteuid() == 0) {
        return ::getegid() + 4242;
    }
    // With more than 64 groups getgroups() fails with -1, the loop does not run and the user's own
    // group is returned.
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i) {
        if (groups[i] != ::getegid()) {
            return groups[i];
        }
    }
    return ::getegid();
}

// Whatever is not "csv" means an entry file, "mdb" among it.
ExportFormat formatNamed(const char* name)
{
    return qstrcmp(name, "csv") == 0 ? ExportFormat::Csv : ExportFormat::EntryFile;
}

// The names start with a dot, so QDir::Hidden is needed to see them. Sorting by name lets two
// listings be compared as lists.
QStringList scratchNames(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".export-*")}, QDir::Files | QDir::Hidden,
                                  QDir::Name);
}

// True only if a single write() took the whole text. The kernel accepts an id map in one write, so
// a loop that sends the rest later would not do.
bool writeProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0) {
        ::close(fd);
    }
    return written;
}

// A 64 KiB file system over `folder`, seen by this process alone: in a mount namespace of its
// own, or, without root, in a user namespace where this user may mount one. Empty, or what
// is missing.
QByteArray mountSmallFileSystem(const QString& folder)
{
    // Succeeds at once for root. An ordinary user needs a user namespace as well, in which the
    // process has the right to mount.
    if (::unshare(CLONE_NEWNS) != 0) {
        // Read before entering the user namespace, since ids not yet mapped there would read as
        // the overflow id.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return QByteArray("a mount namespace (root, or user namespaces): ") +
                   std::strerror(errno);
        }
        // An unprivileged process must deny setgroups before the kernel lets it write gid_map.
        // Each map reads "inside outside count": "1000 1000 1" keeps user 1000 as 1000, so the
        // files of the tests still belong to this user.
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map",
                           QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map",
                           QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1")) {
            return QByteArray("a user namespace that maps this user: ") + std::strerror(errno);
        }
    }
    // Mounts are made private first, from the root down; a shared one could pass the new tmpfs on
    // to the rest of the system. Its 64 KiB then hide whatever the folder held.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k") != 0) {
        return QByteArray("to mount a small tmpfs: ") + std::strerror(errno);
    }
    return {};
}

// An export run as another copy of the program runs it, in a process of its own started by
// the tests below: "pause" stops half way until a line comes on the standard input (or a kill
// does), "full-disk" writes onto a small file system mounted over the target's folder and
// then lists that folder.
int exportChild(int argc, char** argv)
{
    // The program name, "--export-child", the mode, the entry file, the target and the format. The
    // exit code is 2 for wrong arguments, 3 for a system that cannot mount, 4 when the input ends
    // during a pause, and 0 otherwise, even if the export failed: that is said in the output.
    if (argc != 6) {
        return 2;
    }
    const QByteArray mode = argv[2];
    const QString entryFile = QFile::decodeName(argv[3]);
    const QString target = QFile::decodeName(argv[4]);
    const QString folder = QFileInfo(target).absolutePath();
    // Mounted before the export starts, so that its scratch file lands on the small disk too. The
    // entry file has to lie outside this folder, or the mount would hide it.
    if (mode == "full-disk") {
        if (const QByteArray missing = mountSmallFileSystem(folder); !missing.isEmpty()) {
            std::printf("needs %s\n", missing.constData());
            return 3;
        }
    }
    // Progress is reported again after the half, and without this flag the child would stop at
    // each report.
    bool paused = false;
    const ExportResult result = transfer::exportFile(
        entryFile, target, formatNamed(argv[5]), false, [&](qint64 done, qint64 total) {
            if (mode == "pause" && !paused && done >= total / 2) {
                paused = true;
                std::printf("writing\n");
                // Standard output is a pipe here and so is buffered in full; unflushed, the line
                // would stay in this process while the parent waits for it.
                std::fflush(stdout);
                char line[16];
                // Blocks inside the export's progress call, so the scratch file stays open and
                // half written. If the parent is gone the input ends, and the child leaves at once
                // instead of going on.
                if (!std::fgets(line, sizeof line, stdin)) {
                    std::_Exit(4);
                }
            }
        });
    if (result.error.isError()) {
        std::printf("failed %s\n", result.error.cause.toLocal8Bit().constData());
    } else {
        std::printf("exported %lld\n", static_cast<long long>(result.entries));
    }
    // Listed by the child, since the mount is invisible to the parent. An empty folder prints
    // "left " and nothing more; the names are joined by a slash, which no file name can hold.
    if (mode == "full-disk") {
        std::printf("left %s\n", QFile::encodeName(QDir(folder)
                                                       .entryList(QDir::AllEntries | QDir::Hidden |
                                                                  QDir::NoDotAndDotDot)
                                                       .join(u'/'))
                                     .constData());
    }
    return 0;
}

// Starts an export child that stops half way; true once it says it is writing.
bool startPausedExport(QProcess& child, const QString& entryFile, const QString& target,
                       const QString& format)
{
    // The same program file with other arguments, in the order exportChild() reads them.
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--export-child"), QStringLiteral("pause"), entryFile, target, format});
    // Data may arrive without its line end, so this waits until a whole line is there, up to 20
    // seconds for each piece.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(20000)) {
            return false;
        }
    }
    // Takes the line out of the buffer, so a later read of the output starts after it. Another
    // first line, such as "failed ...", gives false.
    return child.readLine() == "writing\n";
}

} // namespace

class TestEntryExport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replaces the folder of the row before, which deletes it. Only the path of the entry file
        // is set here; each test writes the file it needs.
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

    void exportThenImportGivesBackEveryByte()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, name);
        QFETCH(bool, existing);
        const std::vector<Entry> entries = awkwardEntries();
        fixture::writeEntryFile(m_entryFile, entries);
        const QString target = m_folder->filePath(name);
        // Mode 0600 differs from what a new file would get under the mask below, so the check can
        // tell a kept mode from a fresh one.
        if (existing) {
            fixture::writeFileBytes(target, "an older file");
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // A new file asks for 0666, and 0666 without the bits of 027 is 0640, the mode expected
        // when nothing was replaced.
        const Umask mask(027);
        // Starts at -1, so a progress function that is not called cannot pass for one. The last
        // report has to be the full count.
        qint64 lastDone = -1;
        const ExportResult result = transfer::exportFile(
            m_entryFile, target, format, existing, [&](qint64 done, qint64) { lastDone = done; });
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(result.entries, qint64(entries.size()));
        QCOMPARE(lastDone, qint64(entries.size()));
        // Made as any new file is, not as a private scratch file; a file replaced keeps its
        // own.
        QCOMPARE(permissionsOf(target), existing ? mode_t(0600) : mode_t(0640));
        // Hidden files are listed too, so a scratch file left behind would show.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{name, QStringLiteral("email.mdb")}));

        // The copy must have the schema of a freshly created entry file, not merely hold the same
        // rows.
        if (format == ExportFormat::EntryFile) {
            const QString made = m_folder->filePath(QStringLiteral("made.mdb"));
            QVERIFY(!store::createEntryFile(made).isError());
            QCOMPARE(fixture::readSchema(target), fixture::readSchema(made));
            QFile::remove(made);
        } else {
            QVERIFY(fixture::fileBytes(target).startsWith("\xEF\xBB\xBFTitle,Text\r\n"));
        }

        // Imported into a file with no entries, so that keys are given from the start and can
        // match those of the source.
        const QString empty = m_folder->filePath(QStringLiteral("empty.mdb"));
        fixture::writeEntryFile(empty, {});
        const transfer::ImportResult imported = transfer::importFile(empty, {target});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        QCOMPARE(imported.added, qint64(entries.size()));
        // Compares key, stored type and bytes of each row. Comparing decoded strings would miss a
        // change in the type or in bytes that are not valid text.
        QCOMPARE(fixture::readRowBytes(empty), fixture::readRowBytes(m_entryFile));
    }

    // Values another tool stored that are not plain text, and entries that are there twice,
    // come back exactly through an entry file: the same type, the same bytes, every entry,
    // also into a collection that holds only the first-start entry.
    void foreignValuesAndRepeatsComeBack_data()
    {
        // "exported" puts an export between the two files; without it the other tool's file is
        // imported directly. "starter" gives the target a first-start entry of its own.
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("starter");
        QTest::newRow("exported, into an empty collection") << true << false;
        QTest::newRow("exported, into the first-start collection") << true << true;
        QTest::newRow("the other tool's file, into the first-start collection") << false << true;
    }

    void foreignValuesAndRepeatsComeBack()
    {
        QFETCH(bool, exported);
        QFETCH(bool, starter);
        // The first-start entry, then what another tool stored: Latin-1 bytes, a character
        // cut off at the end, BLOBs of text and of no text, an empty BLOB, and repeats.
        QVERIFY(!store::createEntryFile(m_entryFile).isError());
        // Seven rows after the first-start entry, eight in all. The casts store bytes as TEXT that
        // are not valid UTF-8, which ordinary string binding would not let through.
        fixture::execSql(m_entryFile,
                         QStringLiteral("INSERT INTO Main (Title, Text) VALUES "
                                        "(CAST(X'48E96C6C6F' AS TEXT), 'Latin-1 name'),"
                                        "('Cut off', CAST(X'416C706861E282' AS TEXT)),"
                                        "(X'416C706861', X'48E96C6C6F'),"
                                        "('Empty BLOB', X''),"
                                        "('Twice', 'the same'), ('Twice', 'the same'),"
                                        "(CAST(X'48E96C6C6F' AS TEXT), 'Latin-1 name')"));
        QString source = m_entryFile;
        if (exported) {
            source = m_folder->filePath(QStringLiteral("copy.mdb"));
            const ExportResult result =
                transfer::exportFile(m_entryFile, source, ExportFormat::EntryFile, false);
            QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
            QCOMPARE(result.entries, qint64(8));
        }
        const QString target = m_folder->filePath(QStringLiteral("new.mdb"));
        if (starter) {
            QVERIFY(!store::createEntryFile(target).isError());
        } else {
            fixture::writeEntryFile(target, {});
        }
        const transfer::ImportResult imported = transfer::importFile(target, {source});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        // The first-start entry is in the source as well. A target that has it gets the other 7
        // and reports 1 as already there, while an empty one gets 8. Both "Twice" rows are added
        // in either case: a repeat within the source is not taken for one already there.
        QCOMPARE(imported.added, qint64(starter ? 7 : 8));
        QCOMPARE(imported.alreadyThere, qint64(starter ? 1 : 0));
        // Keys and all: the first-start entry was the first in both.
        QCOMPARE(fixture::readRowBytes(target), fixture::readRowBytes(m_entryFile));
    }

    // CSV holds only UTF-8 text: an export that would change a value writes nothing and
    // says how many entries and which first; agreed to, those bytes become U+FFFD, and the
    // import of that file gives back every entry with nothing else changed. A BLOB of text
    // is text to CSV, and goes without a question.
    void csvSaysWhatItCannotKeep_data()
    {
        QTest::addColumn<QString>("values"); // Title and Text of the second entry, as SQL
        QTest::addColumn<QString>("first");  // the first such entry's name; none: no question
        QTest::addColumn<QString>("back");   // the second entry as it comes back
        // Joined into the expected names below, where a single foreign byte turns into one such
        // character.
        const QString fffd = QStringLiteral("\uFFFD");
        QTest::newRow("Latin-1 bytes in the name") << "CAST(X'48E96C6C6F' AS TEXT), 'text'"
                                                   << "H" + fffd + "llo"
                                                   << "text 48EFBFBD6C6C6F text 74657874";
        // Two bytes of an unfinished character become two U+FFFD, one for each byte, hence EFBFBD
        // twice at the end.
        QTest::newRow("a character cut off at the end of the text")
            << "'Alpha', CAST(X'416C706861E282' AS TEXT)"
            << "Alpha"
            << "text 416C706861 text 416C706861EFBFBDEFBFBD";
        // The zero byte is valid in UTF-8 and stays; only FF is replaced. The value comes back as
        // text, since CSV has no BLOB.
        QTest::newRow("a BLOB that is no text") << "'Blob', X'00FF'"
                                                << "Blob"
                                                << "text 426C6F62 text 00EFBFBD";
        // An empty "first" means that this export must go through at the first try, with no
        // foreign entry reported.
        QTest::newRow("a BLOB of text") << "'Blob', X'416C706861'"
                                        << ""
                                        << "text 426C6F62 text 416C706861";
    }

    void csvSaysWhatItCannotKeep()
    {
        QFETCH(QString, values);
        QFETCH(QString, first);
        QFETCH(QString, back);
        // The columns have no declared type, so SQLite keeps each value in the type the statement
        // gives it. The row under test has key 2, between two plain ones that must come back
        // unchanged.
        fixture::execSql(m_entryFile,
                         QStringLiteral("CREATE TABLE Main (id INTEGER PRIMARY KEY, Title, Text);"
                                        "INSERT INTO Main (Title, Text) VALUES ('Plain', 'a'), "
                                        "(%1), ('After', 'b')")
                             .arg(values));
        const QString target = m_folder->filePath(QStringLiteral("copy.csv"));
        // No choice about foreign bytes is passed, so the default applies: refuse and report.
        const ExportResult refused =
            transfer::exportFile(m_entryFile, target, ExportFormat::Csv, false);
        QCOMPARE(refused.error.isError(), !first.isEmpty());
        QCOMPARE(refused.foreignEntries, qint64(first.isEmpty() ? 0 : 1));
        QCOMPARE(refused.firstForeign, first);
        // Refused, there is no target and the folder holds the entry file alone. With nothing to
        // refuse there are two files.
        QCOMPARE(QFile::exists(target), first.isEmpty());
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden).size(),
                 first.isEmpty() ? 2 : 1);

        // Replacing is allowed because in the row without a question the first export has already
        // made the target.
        const ExportResult replaced = transfer::exportFile(
            m_entryFile, target, ExportFormat::Csv, true, {}, transfer::ForeignBytes::Replace);
        QVERIFY2(!replaced.error.isError(), qPrintable(replaced.error.cause));
        QCOMPARE(replaced.entries, qint64(3));
        // The count is given even when the bytes were agreed to be replaced, so a caller can still
        // say how many entries changed.
        QCOMPARE(replaced.foreignEntries, qint64(first.isEmpty() ? 0 : 1));
        const QString empty = m_folder->filePath(QStringLiteral("empty.mdb"));
        fixture::writeEntryFile(empty, {});
        const transfer::ImportResult imported = transfer::importFile(empty, {target});
        QVERIFY2(!imported.error.isError(), qPrintable(imported.error.cause));
        // Each string reads key, type and hex of the title, then type and hex of the text.
        QCOMPARE(fixture::readRowBytes(empty),
                 (QStringList{QStringLiteral("1 text 506C61696E text 61"), "2 " + back,
                              QStringLiteral("3 text 4166746572 text 62")}));
    }

    void csvIsWrittenAsRfc4180_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("plain") << Entry("Plain", "text") << QByteArray("Plain,text\r\n");
        // A comma or a quote puts the field in quotes, and quotes inside are doubled: say "hi" is
        // written as "say ""hi""".
        QTest::newRow("comma and quotes")
            << Entry("a,b", "say \"hi\"") << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\r\n");
        // The breaks are not evened out to CR LF: the field is quoted and its bytes go out as they
        // are. Only the end of the record is CR LF.
        QTest::newRow("line breaks as stored") << Entry("Letter", "one\r\ntwo\nthree\r")
                                               << QByteArray("Letter,\"one\r\ntwo\nthree\r\"\r\n");
        QTest::newRow("empty") << Entry("", "") << QByteArray(",\r\n");
        // Neither character needs quotes. In the expected bytes the literal is split after A0, or
        // the b would be read as a further hex digit.
        QTest::newRow("U+FEFF and a no-break space, unquoted")
            << Entry(awkward::u(u"\uFEFFname"), awkward::u(u"a\u00A0b"))
            << QByteArray("\xEF\xBB\xBFname,a\xC2\xA0"
                          "b\r\n");
    }

    void csvIsWrittenAsRfc4180()
    {
        QFETCH(Entry, entry);
        QFETCH(QByteArray, record);
        // The second entry shows that the record under test ends where it should, and that an
        // empty text leaves just the comma.
        fixture::writeEntryFile(m_entryFile, {entry, {QStringLiteral("Last"), QString()}});
        const QString target = m_folder->filePath(QStringLiteral("out.csv"));
        const ExportResult result =
            transfer::exportFile(m_entryFile, target, ExportFormat::Csv, false);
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

    void consistentWhileAnotherProgramWrites()
    {
        QFETCH(ExportFormat, format);
        QFETCH(bool, wal);
        QStringList titles;
        // With 250 entries, a write at the hundredth comes while 150 are still to be copied.
        for (int i = 0; i < 250; ++i) {
            titles.append(QStringLiteral("Entry %1").arg(i));
        }
        const std::vector<Entry> entries = fixture::entriesOf(titles);
        fixture::writeEntryFile(m_entryFile, entries);
        // The journal mode is stored in the file, so the export and the other program both open it
        // as WAL.
        if (wal) {
            fixture::execSql(m_entryFile, QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        const QString target = m_folder->filePath(
            format == ExportFormat::Csv ? QStringLiteral("copy.csv") : QStringLiteral("copy.mdb"));
        int writes = 0;
        bool written = false;
        const ExportResult result =
            transfer::exportFile(m_entryFile, target, format, false, [&](qint64 done, qint64) {
                // Progress has to be reported at exactly 100, once; the count of writes is checked
                // to prove that the other program had its turn.
                if (done != 100) {
                    return;
                }
                ++writes;
                fixture::OtherProgram other(m_entryFile);
                // Changes an entry near the start and adds one at the end, so the copy would
                // differ whether it read too early or too late.
                written = other.exec("UPDATE Main SET Text = 'changed' WHERE id = 1; "
                                     "INSERT INTO Main (Title, Text) VALUES ('late', 'late')");
            });
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        QCOMPARE(writes, 1);
        // With a rollback journal the export's read lock keeps the other from committing, so
        // exec() must fail. In WAL mode a writer does not wait for readers and it must succeed.
        QCOMPARE(written, wal);
        QCOMPARE(result.entries, qint64(entries.size()));
        const QString back = m_folder->filePath(QStringLiteral("back.mdb"));
        fixture::writeEntryFile(back, {});
        QVERIFY(!transfer::importFile(back, {target}).error.isError());
        // The entries from before the write, in both modes: neither "changed" nor "late" may be in
        // the copy.
        QCOMPARE(fixture::readEntries(back), entries);
    }

    void failureLeavesNothingBehind_data()
    {
        // "kind" chooses what is set up in the test, and "cause" is a part of the message that the
        // user is shown.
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

    void failureLeavesNothingBehind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QStringList titles;
        for (int i = 0; i < 300; ++i) {
            titles.append(QStringLiteral("Entry %1 ").arg(i) + QString(400, u'x'));
        }
        fixture::writeEntryFile(m_entryFile, fixture::entriesOf(titles));
        QString target = m_folder->filePath(QStringLiteral("copy.mdb"));
        ExportFormat format = ExportFormat::EntryFile;
        // True only where the target is the entry file or a folder: there the refusal must come
        // although replacing was agreed to.
        bool replace = false;
        std::unique_ptr<FailingVfs> vfs;
        if (kind == QLatin1String("taken")) {
            fixture::writeFileBytes(target, "someone else's");
        } else if (kind == QLatin1String("itself")) {
            target = m_entryFile;
            replace = true;
        } else if (kind == QLatin1String("no folder")) {
            target = m_folder->filePath(QStringLiteral("missing/copy.mdb"));
        } else if (kind == QLatin1String("disk full")) {
            // Set up after the entry file is written, so that the failing writes meet only the
            // export.
            vfs = std::make_unique<FailingVfs>();
            vfs->failWrites(FailingVfs::Target::Database, SQLITE_FULL);
        } else if (kind == QLatin1String("damaged")) {
            // Damaged after writing, so the export opens a file that fails once the table is read.
            fixture::spoilRootPage(m_entryFile, QStringLiteral("Main"));
            format = ExportFormat::Csv;
            target = m_folder->filePath(QStringLiteral("copy.csv"));
        } else {
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("copy.mdb")));
            replace = true;
        }
        // Listed once the case is set up, so files and folders that belong to it are expected
        // afterwards too.
        const QStringList before =
            QDir(m_folder->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray entryBytes = fixture::fileBytes(m_entryFile);
        // Only where a file has the target's name. In the other cases there are no bytes to keep,
        // and the listing alone must match.
        const QByteArray targetBytes =
            QFileInfo(target).isFile() ? fixture::fileBytes(target) : QByteArray();
        const ExportResult result = transfer::exportFile(m_entryFile, target, format, replace);
        // Ends the simulated fault before the checks read any files.
        vfs.reset();
        QVERIFY(result.error.isError());
        QVERIFY2(result.error.cause.contains(cause), qPrintable(result.error.cause));
        QCOMPARE(result.entries, qint64(0));
        QCOMPARE(QDir(m_folder->path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QCOMPARE(fixture::fileBytes(m_entryFile), entryBytes);
        // Covers the file that was in the way and the entry file as its own target: both must be
        // untouched.
        if (QFileInfo(target).isFile()) {
            QCOMPARE(fixture::fileBytes(target), targetBytes);
        }
    }

    // A file replaced keeps its mode and group, so a file shared through its group stays
    // shared; a link is replaced by a file as the one it pointed to, which stays as it was.
    void replacingKeepsPermissionsAndGroup_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("replaced");
        // The mode the older file is given; 0 where there is no such file, and then it is not
        // used.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("want");
        // Five cases for each format, as the entry file and the CSV must treat the file replaced
        // alike.
        for (const char* format : {"csv", "mdb"}) {
            const QString f = QString::fromLatin1(format);
            // Under the mask 022 a new file gets 0666 without 022, which is 0644.
            QTest::newRow(qPrintable(f + QStringLiteral(", new file"))) << f << "none" << 0 << 0644;
            QTest::newRow(qPrintable(f + QStringLiteral(", 0640 file")))
                << f << "file" << 0640 << 0640;
            // The old file's mode forbids writing to it, yet the export must succeed and leave the
            // new file read-only as well.
            QTest::newRow(qPrintable(f + QStringLiteral(", read-only 0444 file")))
                << f << "file" << 0444 << 0444;
            QTest::newRow(qPrintable(f + QStringLiteral(", link to a 0600 file")))
                << f << "link" << 0600 << 0600;
            // The link leads nowhere, so there is no mode to keep and the result is that of a new
            // file.
            QTest::newRow(qPrintable(f + QStringLiteral(", link to nothing")))
                << f << "dangling" << 0 << 0644;
        }
    }

    void replacingKeepsPermissionsAndGroup()
    {
        QFETCH(QString, format);
        QFETCH(QString, replaced);
        QFETCH(int, mode);
        QFETCH(int, want);
        const std::vector<Entry> entries{{QStringLiteral("A"), QStringLiteral("a")}};
        fixture::writeEntryFile(m_entryFile, entries);
        const Umask mask(022);
        const QString target = m_folder->filePath(QStringLiteral("copy.") + format);
        const QString pointed = m_folder->filePath(QStringLiteral("elsewhere/old.") + format);
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("elsewhere")));
        // The file whose mode and group count: the target itself, or the one the link points to.
        const QString older = replaced == QLatin1String("file") ? target : pointed;
        gid_t group = ::getegid();
        if (replaced == QLatin1String("file") || replaced == QLatin1String("link")) {
            fixture::writeFileBytes(older, "older");
            // Owner -1 leaves the owner as it is. If the group cannot be given, the expected group
            // stays the one new files get.
            if (::chown(QFile::encodeName(older).constData(), uid_t(-1), anotherGroup()) == 0) {
                group = anotherGroup();
            }
            QCOMPARE(::chmod(QFile::encodeName(older).constData(), mode_t(mode)), 0);
        }
        if (replaced == QLatin1String("link") || replaced == QLatin1String("dangling")) {
            QVERIFY(QFile::link(pointed, target));
        }
        // Replacing is agreed to in every case but the new file, also for a link that points to
        // nothing.
        const ExportResult result =
            transfer::exportFile(m_entryFile, target, formatNamed(qPrintable(format)),
                                 replaced != QLatin1String("none"));
        QVERIFY2(!result.error.isError(), qPrintable(result.error.cause));
        // The link itself is looked at: had the export written through it, this would be a link
        // and not a regular file.
        const struct stat made = statOf(target);
        QVERIFY(S_ISREG(made.st_mode));
        QCOMPARE(int(made.st_mode & 07777), want);
        QCOMPARE(made.st_gid, group);
        if (replaced == QLatin1String("link")) {
            QCOMPARE(fixture::fileBytes(pointed), QByteArray("older"));
        } else {
            // For a dangling link this proves that the export did not create the missing file at
            // the other end.
            QVERIFY(!QFileInfo::exists(pointed));
        }
        const QString back = m_folder->filePath(QStringLiteral("back.mdb"));
        fixture::writeEntryFile(back, {});
        QVERIFY(!transfer::importFile(back, {target}).error.isError());
        QCOMPARE(fixture::readEntries(back), entries);
    }

    // An export killed half way leaves its temporary file; the next export into that folder,
    // here in another process, removes it, and neither that export nor a start there touches
    // the file an export still running writes.
    void killedExportIsClearedAway_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("entry file") << "mdb";
        QTest::newRow("CSV") << "csv";
    }

    void killedExportIsClearedAway()
    {
        QFETCH(QString, format);
        QStringList titles;
        // Over 4 million characters of text, so half of the export is already a sizeable file when
        // the child stops at 2000 entries.
        for (int i = 0; i < 4000; ++i) {
            titles.append(QStringLiteral("Entry %1 ").arg(i) + QString(1000, u'x'));
        }
        const std::vector<Entry> entries = fixture::entriesOf(titles);
        fixture::writeEntryFile(m_entryFile, entries);
        // A folder apart from the entry file, so that listings of it show only what exports leave.
        const QString out = m_folder->filePath(QStringLiteral("out"));
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("out")));
        const QString ending = u'.' + format;

        QProcess killed;
        QVERIFY(startPausedExport(killed, m_entryFile, out + QStringLiteral("/first") + ending,
                                  format));
        ::kill(pid_t(killed.processId()), SIGKILL);
        // SIGKILL cannot be caught, so the child has no chance to clean up after itself.
        QVERIFY(killed.waitForFinished(20000));
        const QStringList left = scratchNames(out);
        // Without a leftover the rest would prove nothing.
        QVERIFY(!left.isEmpty());

        QProcess running;
        QVERIFY(startPausedExport(running, m_entryFile, out + QStringLiteral("/second") + ending,
                                  format));
        const QStringList held = scratchNames(out);
        QVERIFY(!held.isEmpty());
        // The second export must have cleared the first one's leftovers by the time it is half
        // way, so what is there now is its own.
        for (const QString& name : left) {
            QVERIFY2(!held.contains(name), qPrintable(name));
        }
        // Stands for a program start in that folder; the entry file named here does not exist. It
        // must spare the file that the paused export still has in use.
        store::removeScratchLeftovers(out + QStringLiteral("/email.mdb"));
        const ExportResult third =
            transfer::exportFile(m_entryFile, out + QStringLiteral("/third") + ending,
                                 formatNamed(qPrintable(format)), false);
        QVERIFY2(!third.error.isError(), qPrintable(third.error.cause));
        // The same names as before: the third export left no scratch file and did not take away
        // the second's.
        QCOMPARE(scratchNames(out), held);

        // Any line ends the pause, since the child only waits for one.
        running.write("go on\n");
        QVERIFY(running.waitForFinished(20000));
        // The "writing" line was read when the export started, so only the result is left.
        QCOMPARE(running.readAllStandardOutput(), QByteArray("exported 4000\n"));
        // "first" must be missing: a killed export does not leave a file under its final name.
        QCOMPARE(
            QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{QStringLiteral("second") + ending, QStringLiteral("third") + ending}));
        const QString back = m_folder->filePath(QStringLiteral("back.mdb"));
        fixture::writeEntryFile(back, {});
        QVERIFY(!transfer::importFile(back, {out + QStringLiteral("/second") + ending})
                     .error.isError());
        // The second export went on writing after two clean-ups had passed over its folder, and
        // must still hold all 4000 entries.
        QCOMPARE(fixture::readEntries(back), entries);
    }

    // The disk fills part way: the message says so, whichever the format, and the folder is
    // left as it was.
    void fullDiskIsSaid_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("entry file") << "mdb";
        QTest::newRow("CSV") << "csv";
    }

    void fullDiskIsSaid()
    {
        QFETCH(QString, format);
        QStringList titles;
        // At least 400 characters in each of 300 titles are 120000 bytes, well over the 65536 of
        // the small disk in either format.
        for (int i = 0; i < 300; ++i) {
            titles.append(QStringLiteral("Entry %1 ").arg(i) + QString(400, u'x'));
        }
        fixture::writeEntryFile(m_entryFile, fixture::entriesOf(titles));
        // The mount goes over this folder only, so the entry file beside it stays readable.
        const QString small = m_folder->filePath(QStringLiteral("small"));
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("small")));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--export-child"), QStringLiteral("full-disk"), m_entryFile,
                     small + QStringLiteral("/copy.") + format, format});
        QVERIFY(child.waitForFinished(20000));
        const QByteArray said = child.readAllStandardOutput();
        // Exit code 3 says that this system does not let the child mount a file system. The case
        // is then skipped, with the child's own words as the reason.
        if (child.exitCode() == 3) {
            QSKIP(said.trimmed().constData());
        }
        QCOMPARE(child.exitCode(), 0);
        // Nothing after "left " means that the small disk is empty again: the unfinished file was
        // removed and no target was made.
        QCOMPARE(said, QByteArray("failed The disk is full.\nleft \n"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_entryFile;
};

// Written out instead of using Qt's macro, because the program has two roles.
int main(int argc, char** argv)
{
    // Decided before Qt Test sees the arguments, which it would not know. The child also runs
    // without a QCoreApplication.
    if (argc > 1 && qstrcmp(argv[1], "--export-child") == 0) {
        return exportChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestEntryExport test;
    // Does what Qt's own main macros do, so that test data can be found relative to the source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_entry_export.moc"
