#pragma once

#include "forms.h"
#include "frm_main.h"
#include "help_test_support.h"

#include <QTemporaryDir>

// The program as it starts, in a fresh working folder of its own: the entry file is made
// there on start, and the folder is left and removed once the windows are gone.
class StartedProgram {
public:
    StartedProgram() : m_cwd(m_folder.path()) {}

    bool start() { return m_folder.isValid() && m_cwd.entered() && forms.FrmLoad_Load(); }
    FrmMain& main() { return forms.frmMain.get(); }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    CurrentFolder m_cwd;

public:
    Forms forms;
};
