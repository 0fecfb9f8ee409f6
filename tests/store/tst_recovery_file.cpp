// The file that keeps what could not be stored when the program was made to end: nothing in
// it is ever lost or changed by keeping one more entry, and a folder that takes no writing
// is said, never half written.

#include "recovery_file.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using store::KeptEntry;

class TestRecoveryFile : public QObject {
    Q_OBJECT

private slots:
    void keepsEverythingItHeld();
    void copiesEndingAtOnceEachKeepTheirText();
    void claimOfACopyThatDiedComesBack();
    void placesTakingNoWritingAreSaid_data();
    void placesTakingNoWritingAreSaid();
};

namespace {

// Runs `work` in `count` processes of their own, let go at one moment, and answers how many
// of them reported success.
int inProcessesAtOnce(int count, const std::function<bool(int)>& work)
{
    int gun[2];
    if (::pipe(gun) != 0) {
        return -1;
    }
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gun[1]);
            char go;
            [[maybe_unused]] const ssize_t got = ::read(gun[0], &go, 1); // end of file: go
            ::_exit(work(i) ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(gun[0]);
    ::close(gun[1]);
    int worked = 0;
    for (const pid_t child : children) {
        int status = 0;
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0) {
            ++worked;
        }
    }
    return worked;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

// Entries kept one after another come back whole and in order; a line edited by hand stays
// byte for byte, through keeping and through taking the entries out again.
void TestRecoveryFile::keepsEverythingItHeld()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = store::recoveryFilePath(dir.filePath("email.mdb"));
    QCOMPARE(QFileInfo(path).fileName(), "email.recovered.jsonl");
    const QByteArray handEdited = "a note of my own, no newline";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(handEdited);
    file.close();

    const KeptEntry first{"Dear \"Sir\"", "line\r\nline\nline\u00a0\u2028\u2029\ufdd0 \\ end"};
    const KeptEntry second{"", "only a text"};
    QCOMPARE(store::keepInRecoveryFile(path, first), QString());
    QCOMPARE(store::keepInRecoveryFile(path, second), QString());

    const store::RecoveryFile kept = store::readRecoveryFile(path);
    QCOMPARE(kept.error, QString());
    QCOMPARE(kept.entries, (std::vector<KeptEntry>{first, second}));
    QCOMPARE(kept.unreadable, handEdited + '\n');
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"email.recovered.jsonl"});

    {
        store::RecoveryClaim claim(path);
        QVERIFY(claim.isTaken());
        QCOMPARE(claim.kept().entries, kept.entries);
        // While the claim lasts, a copy that ends keeps its text in a new file.
        QCOMPARE(store::keepInRecoveryFile(path, first), QString());
        QCOMPARE(store::readRecoveryFile(path).entries, std::vector<KeptEntry>{first});
        QCOMPARE(claim.settle({second}), QString());
    }
    const store::RecoveryFile left = store::readRecoveryFile(path);
    QCOMPARE(left.entries, (std::vector<KeptEntry>{first, second}));
    QCOMPARE(left.unreadable, handEdited + '\n');
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"email.recovered.jsonl"});
    // Taken out again, the entries go; the lines edited by hand stay.
    QCOMPARE(store::RecoveryClaim(path).settle({}), QString());
    const store::RecoveryFile handEditedOnly = store::readRecoveryFile(path);
    QCOMPARE(handEditedOnly.entries, std::vector<KeptEntry>());
    QCOMPARE(handEditedOnly.unreadable, handEdited + '\n');
    QVERIFY(QFile::remove(path));
    QVERIFY(!store::RecoveryClaim(path).isTaken());
}

// Copies that end at one moment (a logout) each add their line: none is lost to another's
// write, none is cut, whatever the order the system runs them in.
void TestRecoveryFile::copiesEndingAtOnceEachKeepTheirText()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = store::recoveryFilePath(dir.filePath("email.mdb"));
    const int copies = 8;
    const QString text = QString(3000, QLatin1Char('x')); // more than one small write
    for (int round = 0; round < 25; ++round) {
        QFile::remove(path);
        const int kept = inProcessesAtOnce(copies, [&](int copy) {
            const KeptEntry entry{QStringLiteral("Round %1 copy %2").arg(round).arg(copy), text};
            return store::keepInRecoveryFile(path, entry).isEmpty();
        });
        QCOMPARE(kept, copies);
        const store::RecoveryFile file = store::readRecoveryFile(path);
        QCOMPARE(file.unreadable, QByteArray());
        QStringList titles;
        for (const KeptEntry& entry : file.entries) {
            QCOMPARE(entry.text, text);
            titles.append(entry.title);
        }
        titles.sort();
        QStringList expected;
        for (int copy = 0; copy < copies; ++copy) {
            expected.append(QStringLiteral("Round %1 copy %2").arg(round).arg(copy));
        }
        expected.sort();
        QCOMPARE(titles, expected);
        QCOMPARE(namesIn(dir.path()), QStringList{"email.recovered.jsonl"});
    }
}

// A copy dies between taking the file and settling it (a kill, a power cut): the next start
// puts back what it took, beside whatever was kept since; a claim still held is left alone.
void TestRecoveryFile::claimOfACopyThatDiedComesBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = store::recoveryFilePath(dir.filePath("email.mdb"));
    const KeptEntry before{"before", "taken by the copy that died"};
    const KeptEntry since{"since", "kept while it was adding"};
    QCOMPARE(store::keepInRecoveryFile(path, before), QString());
    QCOMPARE(inProcessesAtOnce(1,
                               [&](int) {
                                   store::RecoveryClaim claim(path);
                                   ::_exit(claim.kept().entries.size() == 1 ? 0 : 1);
                                   return false;
                               }),
             1);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(store::keepInRecoveryFile(path, since), QString());

    QCOMPARE(store::keepInRecoveryFile(dir.filePath("other.recovered.jsonl"), since), QString());
    store::RecoveryClaim held(dir.filePath("other.recovered.jsonl"));
    QVERIFY(held.isTaken());
    store::returnAbandonedClaims(path);
    store::returnAbandonedClaims(dir.filePath("other.recovered.jsonl"));

    QCOMPARE(store::readRecoveryFile(path).entries, (std::vector<KeptEntry>{since, before}));
    QCOMPARE(namesIn(dir.path()).size(), 2);
    QVERIFY(!QFile::exists(dir.filePath("other.recovered.jsonl")));
    QCOMPARE(held.settle({}), QString());
    QCOMPARE(namesIn(dir.path()), QStringList{"email.recovered.jsonl"});
}

void TestRecoveryFile::placesTakingNoWritingAreSaid_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a folder under the name") << "folder";
    QTest::newRow("a read-only folder") << "read-only";
    QTest::newRow("a link under the name") << "link";
}

// A name the file cannot have is said, and nothing is written anywhere, not through a link.
void TestRecoveryFile::placesTakingNoWritingAreSaid()
{
    QFETCH(QString, place);
    if (place == "read-only" && ::geteuid() == 0) {
        QSKIP("root may write whatever the permissions say");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = store::recoveryFilePath(dir.filePath("email.mdb"));
    QStringList there;
    if (place == "folder") {
        QVERIFY(QDir().mkdir(path));
        there = QStringList{"email.recovered.jsonl"};
    } else if (place == "link") {
        QVERIFY(QFile::link(dir.filePath("elsewhere"), path));
        there = QStringList{"email.recovered.jsonl"};
    } else {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    const QString error = store::keepInRecoveryFile(path, {"a", "b"});
    QVERIFY(!error.isEmpty());
    QCOMPARE(namesIn(dir.path()), there);
}

QTEST_MAIN(TestRecoveryFile)
#include "tst_recovery_file.moc"
