// The program's end: what is typed in the edit window is stored however the program is made to
// end, and what could not be stored is kept and offered again at the next start.
#include "end_requests.h"
#include "forms.h"
#include "frm_main.h"
#include "message_box.h"
#include "recovery_file.h"
#include "store_error.h"
#include "store_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace window_services;

namespace {

// The windows whose typed text exit() must store: the platform calls it when the display's
// connection is gone, from inside the event loop, with every window still there.
Forms* g_storeAtExit = nullptr;

extern "C" void storeAtExit()
{
    if (Forms* forms = std::exchange(g_storeAtExit, nullptr)) {
        forms->StoreBeforeEnd();
    }
}

// Said on the standard error, the one place left to say anything while the program ends.
void sayAtEnd(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

Forms::~Forms()
{
    if (g_storeAtExit == this) {
        g_storeAtExit = nullptr;
    }
}

void Forms::StoreBeforeEnd()
{
    FrmEdit* edit = frmEdit.loaded();
    if (!edit) {
        return;
    }
    const FrmEdit::EndStore end = edit->StoreBeforeEnd();
    const QString entryFile = edit->Data1.DatabaseName();
    const QString typed =
        QCoreApplication::translate("ProgramEnd", "what you typed for \"%1\"").arg(end.typed.title);
    switch (end.way) {
    case FrmEdit::EndStore::Way::NothingTyped:
    case FrmEdit::EndStore::Way::Stored:
        return;
    case FrmEdit::EndStore::Way::StoredAsNew:
        sayAtEnd(QCoreApplication::translate("ProgramEnd",
                                             "Tovrel 95 stored %1 as a new entry in %2: %3")
                     .arg(typed, store::nativePath(entryFile), end.error.cause));
        return;
    case FrmEdit::EndStore::Way::NotStored:
        break;
    }
    // Ending is seen by more than one road (the signal, then the event loop left): what was
    // typed is kept, or said to be lost, once.
    if (m_settledAtEnd == end.typed) {
        return;
    }
    m_settledAtEnd = end.typed;
    const QString recovery = store::recoveryFilePath(entryFile);
    const QString why =
        QCoreApplication::translate("ProgramEnd", "Tovrel 95 could not store %1 in %2: %3")
            .arg(typed, store::nativePath(entryFile), end.error.cause);
    const QString failed = store::keepInRecoveryFile(recovery, end.typed);
    if (failed.isEmpty()) {
        sayAtEnd(QCoreApplication::translate(
                     "ProgramEnd", "%1 It is kept in %2, and the next start of Tovrel 95 offers to "
                                   "add it to the entries.")
                     .arg(why, store::nativePath(recovery)));
        return;
    }
    const QString second = store::secondRecoveryFilePath(entryFile);
    const QString notThere =
        QCoreApplication::translate("ProgramEnd", "%1 Nor could it keep it in %2: %3")
            .arg(why, store::nativePath(recovery), failed);
    if (const QString failedToo = store::keepInRecoveryFile(second, end.typed, true);
        !failedToo.isEmpty()) {
        sayAtEnd(
            QCoreApplication::translate("ProgramEnd", "%1, or in %2: %3. What you typed is lost.")
                .arg(notThere, store::nativePath(second), failedToo));
        return;
    }
    sayAtEnd(QCoreApplication::translate(
                 "ProgramEnd", "%1. It is kept in %2 instead, and the next start of Tovrel 95 in "
                               "%3 offers to add it to the entries.")
                 .arg(notThere, store::nativePath(second),
                      store::nativePath(QFileInfo(entryFile).absolutePath())));
}

void Forms::EndWhenAsked(EndRequests& requests)
{
    QObject::connect(&requests, &EndRequests::endRequested, &requests, [this] {
        m_endRequested = true;
        StoreBeforeEnd();
        QCoreApplication::exit(0);
    });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &requests,
                     [this](QSessionManager&) { StoreBeforeEnd(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &requests, [this] { StoreBeforeEnd(); });
    g_storeAtExit = this;
    static const bool registered = std::atexit(storeAtExit) == 0;
    if (!registered) {
        qWarning("Tovrel 95: cannot store what is typed should the display go away");
    }
}

void Forms::OfferRecoveredEntries()
{
    FrmMain* main = frmMain.loaded();
    if (!main) {
        return;
    }
    // Beside the entry file, then where the program keeps what nothing beside it could take.
    const QString entryFile = main->Data1.DatabaseName();
    for (const QString& recovery :
         {store::recoveryFilePath(entryFile), store::secondRecoveryFilePath(entryFile)}) {
        if (m_endRequested) {
            return;
        }
        OfferRecoveredFrom(*main, recovery);
    }
}

namespace {

// The names a box lists: a few, each on a line of its own and short, so that the box fits
// on any screen however many entries are kept and however long their names.
QString keptNames(const std::vector<store::KeptEntry>& entries)
{
    constexpr std::size_t kAllUpTo = 12;
    constexpr std::size_t kFirst = 10;
    constexpr qsizetype kLongest = 60;
    const std::size_t shown = entries.size() <= kAllUpTo ? entries.size() : kFirst;
    QStringList names;
    for (std::size_t i = 0; i < shown; ++i) {
        QString name = entries[i].title;
        for (QChar& c : name) {
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator) {
                c = QLatin1Char(' ');
            }
        }
        if (name.size() > kLongest) {
            qsizetype cut = kLongest - 1;
            if (name.at(cut - 1).isHighSurrogate()) {
                --cut;
            }
            name = name.left(cut) + QChar(0x2026);
        }
        names.append(QStringLiteral("\"%1\"").arg(name));
    }
    if (shown < entries.size()) {
        names.append(QCoreApplication::translate("ProgramEnd", "and %n more", nullptr,
                                                 int(entries.size() - shown)));
    }
    return names.join(QLatin1Char('\n'));
}

} // namespace

void Forms::OfferRecoveredFrom(FrmMain& main, const QString& recovery)
{
    store::returnAbandonedClaims(recovery);
    // A folder under that name is none of this program's; what it kept is in the other place.
    if (const QFileInfo info(recovery); !info.exists() || info.isDir()) {
        return;
    }
    const QString where = store::nativePath(recovery);
    const QString title = ProgramTitle();
    const store::RecoveryFile kept = store::readRecoveryFile(recovery);
    if (!kept.error.isEmpty() || kept.entries.empty()) {
        if (!kept.error.isEmpty() || !kept.unreadable.isEmpty()) {
            ReportError(QCoreApplication::translate(
                            "ProgramEnd", "Tovrel 95 cannot read the entries kept in\n%1\n\n%2\n\n"
                                          "The file stays as it is; a text editor shows what is "
                                          "in it.")
                            .arg(where, kept.error.isEmpty()
                                            ? QCoreApplication::translate(
                                                  "ProgramEnd", "It holds no entry in the form "
                                                                "Tovrel 95 writes.")
                                            : kept.error));
        }
        return;
    }
    const QString prompt =
        QCoreApplication::translate(
            "ProgramEnd", "When Tovrel 95 last ended, it could not store what you had typed, and "
                          "kept it in\n%1\n\n%2\n\nAdd it to your entries now, as new entries? "
                          "Cancel leaves it there until the next start.")
            .arg(where, keptNames(kept.entries));
    if (MsgBox(prompt, OkCancel, title) != AnswerOk || m_endRequested) {
        return;
    }
    // The file is taken before anything is added, so that a copy started at the same moment
    // adds nothing twice; only what the box named is added, the rest goes back.
    store::RecoveryClaim claim(recovery);
    if (!claim.isTaken()) {
        if (!claim.error().isEmpty()) {
            ReportError(QCoreApplication::translate(
                            "ProgramEnd", "Tovrel 95 cannot take the entries kept in\n%1\n\n%2\n\n"
                                          "The file stays as it is, and the next start offers them "
                                          "again.")
                            .arg(where, claim.error()));
        }
        return;
    }
    std::vector<store::KeptEntry> named = kept.entries;
    std::vector<store::KeptEntry> toAdd;
    std::vector<store::KeptEntry> left;
    for (const store::KeptEntry& entry : claim.kept().entries) {
        if (const auto found = std::find(named.begin(), named.end(), entry); found != named.end()) {
            named.erase(found);
            toAdd.push_back(entry);
        } else {
            left.push_back(entry);
        }
    }
    store::Recordset& rs = main.Data1.Recordset();
    std::size_t added = 0;
    while (added < toAdd.size()) {
        const store::KeptEntry& entry = toAdd[added];
        if (!rs.AddNew() || !rs.setValue(store::Column::Title, entry.title) ||
            !rs.setValue(store::Column::Text, entry.text) || !rs.Update()) {
            break;
        }
        ++added;
    }
    const store::StoreError failed = rs.lastError();
    rs.CancelUpdate();
    left.insert(left.begin(), toAdd.begin() + qsizetype(added), toAdd.end());
    const QString unkept = claim.settle(left);
    if (const store::StoreError error = main.LoadTitleList(); error.isError()) {
        ReportError(error);
    }
    if (added < toAdd.size()) {
        ReportError(QCoreApplication::translate(
                        "ProgramEnd", "Tovrel 95 could not add all the entries kept in\n%1\nto\n"
                                      "%2\n\n%3\n\n%4 of the %5 are added; the others stay "
                                      "there until the next start.")
                        .arg(where, failed.file, failed.cause)
                        .arg(added)
                        .arg(toAdd.size()));
    } else if (!unkept.isEmpty()) {
        ReportError(QCoreApplication::translate(
                        "ProgramEnd", "The entries kept in\n%1\nare added, but Tovrel 95 could not "
                                      "remove that file: %2\n\nRemove it yourself, or the next "
                                      "start offers them again.")
                        .arg(where, unkept));
    }
}
