#pragma once

#include "program_start.h"

#include <QDir>
#include <QList>
#include <QString>

// Takes the program's requests to start a program instead of starting anything, and keeps
// them. Each request is answered with `answer`: empty means started, else the cause.
class ProgramRecorder {
public:
    explicit ProgramRecorder(QString answer = {}) : m_answer(std::move(answer))
    {
        window_services::setProgramStarter([this](const window_services::ProgramRequest& r) {
            started.append(r);
            return m_answer;
        });
    }
    ~ProgramRecorder() { window_services::setProgramStarter({}); }
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;

    QList<window_services::ProgramRequest> started;

private:
    QString m_answer;
};

// Makes `path` the current folder until the end of the scope.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& path) : m_previous(QDir::currentPath())
    {
        m_entered = QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

    bool entered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered = false;
};
