#pragma once

#include <QIcon>

// The program's icon in every size it ships, for all its windows and the help viewer's.
QIcon ProgramIcon();
