#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace window_services {

enum class WindowStyle { Normal = 1, Minimized = 2, Maximized = 3 };

struct ProgramRequest {
    QString program;
    QStringList arguments;
    WindowStyle style;
};

// Starts `program`, an absolute path, with `arguments` as they are: no shell, no command
// string, so blanks and shell characters in them mean nothing. It returns at once without
// waiting; the answer is empty when the program started, else the cause in plain words.
// The started program is asked for `style` where the platform lets a caller ask.
QString StartProgram(const QString& program, const QStringList& arguments, WindowStyle style);

// While set, StartProgram hands its request here instead of starting anything.
using ProgramStarter = std::function<QString(const ProgramRequest&)>;
void setProgramStarter(ProgramStarter starter);

} // namespace window_services
