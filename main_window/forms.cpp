#include "forms.h"

#include "access_entries.h"
#include "entry_file.h"
#include "frm_main.h"
#include "report.h"
#include "ui_frm_main.h"
#include "working_dir.h"

#include <QFileInfo>

using namespace window_services;

Forms::Forms()
    : frmAbout([] { return new FrmAbout; }), frmEdit([this] {
          auto* edit = new FrmEdit(frmAbout);
          QObject::connect(edit, &FrmEdit::returnToMain, edit, [this] { ReturnToMain(); });
          return edit;
      }),
      frmMain([this] { return new FrmMain(*this); })
{
}

Forms::~Forms() = default;

bool Forms::FrmLoad_Load()
{
    const QString file = WorkingDirPath(QStringLiteral("email.mdb"));
    if (!ConvertAccessEntryFile(file)) {
        return false;
    }
    // A first start finds no entry file and makes one; a file that exists is never replaced.
    if (const QFileInfo info(file); !info.exists() && !info.isSymLink()) {
        if (const store::StoreError error = store::createEntryFile(file); error.isError()) {
            ReportError(error);
            return false;
        }
    }
    FrmEdit& edit = frmEdit.get();
    if (const store::StoreError error = edit.Form_Initialize(); error.isError()) {
        ReportError(error);
        return false;
    }
    edit.Data1.setDatabaseName(file);

    FrmMain& main = frmMain.get();
    if (const store::StoreError error = main.Form_Initialize(); error.isError()) {
        ReportError(error);
        return false;
    }
    main.show();
    return true;
}

void Forms::ReturnToMain()
{
    FrmMain& main = frmMain.get();
    main.ui->List1->clear();
    main.Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
    const store::StoreError error = main.LoadTitleList();
    main.show();
    if (error.isError()) {
        ReportError(error);
    }
}
