// The file that keeps what could not be stored when the program was made to end: nothing in
// it is ever lost or changed by keeping one more entry, and a folder that takes no writing
// is said, never half written.

#include "recovery_file.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using store::KeptEntry;

class TestRecoveryFile : public QObject {
    Q_OBJECT

private slots:
    void keepsEverythingItHeld();
    void folderTakingNoWritingIsSaid();
};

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

    QCOMPARE(store::rewriteRecoveryFile(path, {second}, kept.unreadable), QString());
    const store::RecoveryFile left = store::readRecoveryFile(path);
    QCOMPARE(left.entries, std::vector<KeptEntry>{second});
    QCOMPARE(left.unreadable, handEdited + '\n');
    QCOMPARE(store::rewriteRecoveryFile(path, {}, {}), QString());
    QVERIFY(!QFile::exists(path));
}

void TestRecoveryFile::folderTakingNoWritingIsSaid()
{
    if (::geteuid() == 0) {
        QSKIP("root may write whatever the permissions say");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = store::recoveryFilePath(dir.filePath("email.mdb"));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    const QString error = store::keepInRecoveryFile(path, {"a", "b"});
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestRecoveryFile)
#include "tst_recovery_file.moc"
