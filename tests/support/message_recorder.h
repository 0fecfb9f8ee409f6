#pragma once

#include "message_box.h"

#include <QList>

// Answers the program's message boxes without showing them and keeps what was asked.
// Answers are taken in turn; when they run out, every box is answered OK.
class MessageRecorder {
public:
    explicit MessageRecorder(QList<int> answers = {}) : m_answers(std::move(answers))
    {
        window_services::setMessageBoxHandler([this](const window_services::MessageRequest& r) {
            asked.append(r);
            return m_answers.isEmpty() ? int(window_services::AnswerOk) : m_answers.takeFirst();
        });
    }
    ~MessageRecorder() { window_services::setMessageBoxHandler({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QList<window_services::MessageRequest> asked;

private:
    QList<int> m_answers;
};
