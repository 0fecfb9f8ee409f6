#pragma once

#include <QMainWindow>
#include <QUrl>

class QAction;
class QLabel;
class QTextBrowser;

// The help viewer's window: one help file, read as HTML whatever its name ends in, with
// links, Back and Forward. A help file that cannot be read is named in a note at the top,
// and the help built into the viewer is shown in its place, so F1 never leads to nothing.
class HelpViewerWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpViewerWindow(const QString& helpFile, QWidget* parent = nullptr);
    ~HelpViewerWindow() override;

    QTextBrowser* browser() const { return m_browser; }
    // Hidden unless the help file could not be opened.
    QLabel* note() const { return m_note; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }

    // The help the viewer carries built in.
    static QUrl builtInHelp();

private:
    void showHelp(const QString& helpFile);

    QTextBrowser* m_browser = nullptr;
    QLabel* m_note = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
};
