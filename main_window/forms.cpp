#include "forms.h"

#include "access_entries.h"
#include "commands.h"
#include "end_requests.h"
#include "entry_file.h"
#include "frm_main.h"
#include "report.h"
#include "ui_frm_main.h"
#include "working_dir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>

using namespace window_services;

Forms::Forms()
    : frmAbout([] { return new FrmAbout; }), frmEdit([this] {
          auto* edit = new FrmEdit(frmAbout);
          QObject::connect(edit, &FrmEdit::returnToMain, edit,
                           [this](bool& shown) { shown = ReturnToMain(); });
          return edit;
      }),
      frmMain([this] { return new FrmMain(*this); })
{
    StartCommandsWhenIdle();
}

Forms::~Forms() = default;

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
        if (const store::StoreError error = store::createEntryFile(file); error.isError()) {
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
    return true;
}

bool Forms::ReturnToMain()
{
    FrmMain& main = frmMain.get();
    main.ui->List1->clear();
    main.Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
    const store::StoreError error = main.LoadTitleList();
    if (!error.isError()) {
        main.show();
        return true;
    }
    // The main window never shows without its list. While another program holds the file
    // the edit window stays open, to be closed again in a moment; a file that cannot serve
    // at all leaves nothing to show.
    if (error.temporary) {
        ReportError(error.message() +
                    QStringLiteral("\n\nThe edit window stays open until the list can be read."));
        return false;
    }
    ReportAndEnd(error);
    QCoreApplication::exit(1);
    return true;
}

void Forms::StoreBeforeEnd()
{
    if (FrmEdit* edit = frmEdit.loaded()) {
        // One transaction: the change is stored whole or not at all, and the program ends
        // either way.
        if (const store::StoreError error = edit->StorePendingChange(); error.isError()) {
            qWarning("%s", qPrintable(error.message()));
        }
    }
}

void Forms::EndWhenAsked(EndRequests& requests)
{
    QObject::connect(&requests, &EndRequests::endRequested, &requests, [this] {
        StoreBeforeEnd();
        QCoreApplication::exit(0);
    });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &requests,
                     [this](QSessionManager&) { StoreBeforeEnd(); });
}
