// Start-up: the windows created, the entry file converted or made, the main window shown.
#include "forms.h"

#include "commands.h"
#include "entry_file.h"
#include "entry_folder.h"
#include "entry_transfer_dialogs.h"
#include "frm_main.h"
#include "message_box.h"
#include "store_error.h"
#include "store_report.h"
#include "ui_frm_main.h"
#include "working_dir.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace window_services;

namespace {

// The one entry a first start puts in the new entry file: it says how the windows are used.
QString firstEntryTitle() { return QCoreApplication::translate("Forms", "Welcome to Tovrel 95"); }

QString firstEntryText()
{
    return QCoreApplication::translate(
        "Forms", "This is your first tovrel entry.\n"
                 "\n"
                 "Double-click a name in the main window and its text is on the clipboard: paste "
                 "it into any e-mail with Ctrl+V.\n"
                 "\n"
                 "Choose Edit Tovrels to add your own entries (New), change them (Save Changes) "
                 "or remove them (Remove). Press F1 for help.");
}

} // namespace

// The slots get only factories here; a window is built at the first get(). Members are destroyed
// in reverse order, so the edit window goes before the frmAbout slot it was given.
Forms::Forms()
    : frmAbout([] { return new FrmAbout; }), frmEdit([this] {
          auto* edit = new FrmEdit(frmAbout);
          // Sender and receiver are the same object, so the slot runs inside the emit and `shown`
          // holds the answer when the emit returns.
          QObject::connect(edit, &FrmEdit::returnToMain, edit,
                           [this](bool& shown) { shown = ReturnToMain(); });
          return edit;
      }),
      frmMain([this] { return new FrmMain(*this); })
{
    StartCommandsWhenIdle();
}

bool Forms::FrmLoad_Load()
{
    const QString file = WorkingDirPath(QStringLiteral("email.mdb"));
    // What a conversion or a first start stopped by a kill or a power cut left behind.
    store::removeScratchLeftovers(file);
    if (!ConvertAccessEntryFile(file)) {
        return false;
    }
    // A first start finds no entry file and makes one; a file that exists is never replaced.
    if (const QFileInfo info(file); !info.exists() && !info.isSymLink()) {
        if (const store::StoreError error =
                store::createEntryFile(file, firstEntryTitle(), firstEntryText());
            error.isError()) {
            ReportAndEnd(error);
            return false;
        }
    }
    FrmEdit& edit = frmEdit.get();
    edit.Form_Initialize();
    edit.Data1.setDatabaseName(file);

    FrmMain& main = frmMain.get();
    if (const store::StoreError error = main.Form_Initialize(); error.isError()) {
        ReportAndEnd(error);
        return false;
    }
    main.show();
    OfferRecoveredEntries();
    OfferConflictCopies();
    return true;
}

bool Forms::ReturnToMain()
{
    FrmMain& main = frmMain.get();
    main.ui->List1->clear();
    main.Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
    // The edit window stays as it is until the main list is read, but what its connection
    // keeps read can go: the main window's new connection reads the same pages into it.
    if (FrmEdit* edit = frmEdit.loaded()) {
        edit->Data1.ReleaseCache();
    }
    const store::StoreError error = main.LoadTitleList();
    if (!error.isError()) {
        main.show();
        return true;
    }
    // The main window never shows without its list. While another program holds the file
    // the user chooses between ending the program and keeping the edit window open, to be
    // closed again in a moment, so no lock keeps anyone in for as long as it lasts; a file
    // that cannot serve at all leaves nothing to show. What was typed is settled by now.
    if (error.temporary) {
        if (MsgBox(StoreErrorText(error) +
                       QCoreApplication::translate(
                           "Forms", "\n\nThe main window shows only with its list. Close "
                                    "Tovrel 95 now? Cancel keeps the edit window open until "
                                    "the list can be read."),
                   OkCancel, ProgramTitle()) != AnswerOk) {
            return false;
        }
        QCoreApplication::exit(0);
        return true;
    }
    ReportAndEnd(error);
    QCoreApplication::exit(1);
    return true;
}

void Forms::OfferConflictCopies()
{
    FrmMain* main = frmMain.loaded();
    if (!main) {
        return;
    }
    // Asked at every start while a copy is there: the program keeps no settings to remember
    // an answer in, and it never deletes or renames a file of the user's to stop asking.
    for (const QString& copy : store::conflictCopies(main->Data1.DatabaseName())) {
        const QString prompt =
            QCoreApplication::translate(
                "Forms", "Beside your entries there is a copy of them that a sync client left "
                         "when the entries were changed on two computers at once:\n%1\n\n"
                         "Import its entries now? Entries you already have are not added "
                         "again. Once they are in, you can delete the copy; Tovrel 95 never "
                         "deletes or renames it, and asks again at the next start while it "
                         "is there.")
                .arg(store::nativePath(copy));
        if (MsgBox(prompt, OkCancel, ProgramTitle()) == AnswerOk) {
            main->ImportFrom(copy);
        }
    }
}
