#pragma once

#include <QString>
#include <functional>

namespace window_services {

// Button sets: 0 is OK alone; 1 is OK and Cancel, OK the default. Answers: 1 OK, 2 Cancel.
enum MsgBoxButtons { OkOnly = 0, OkCancel = 1 };
enum MsgBoxAnswer { AnswerOk = 1, AnswerCancel = 2 };

// A modal message box without icon or help button, over the active window.
int MsgBox(const QString& prompt, int buttons, const QString& title);

struct MessageRequest {
    QString prompt;
    int buttons;
    QString title;
};

// While set, MsgBox asks this instead of showing a box: tests answer boxes through it.
// An empty function brings the real box back.
using MessageBoxHandler = std::function<int(const MessageRequest&)>;
void setMessageBoxHandler(MessageBoxHandler handler);

} // namespace window_services
