#pragma once

#include <QMainWindow>
#include <QUrl>

class QAction;
class QLabel;
class QTextBrowser;

// The help viewer's window: one help file, read as HTML whatever its name ends in, with
// links, Back and Forward. In place of a help file that cannot be read it shows the help
// installed with the program, or else the help built into the viewer, so F1 never leads to
// nothing. A note at the top names the file and the cause, unless the file is simply not
// there and the installed help stands in for it.
class HelpViewerWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpViewerWindow(const QString& helpFile,
                              const QString& installedHelpFile = installedHelp(),
                              QWidget* parent = nullptr);
    ~HelpViewerWindow() override;

    QTextBrowser* browser() const { return m_browser; }
    // Hidden unless the help file is there but could not be read, or neither it nor the
    // installed help could be.
    QLabel* note() const { return m_note; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }

    // The help the viewer carries built in, in the desktop's language where it carries that.
    static QUrl builtInHelp();
    // Where the help installed with the program is, found from the viewer's own place: the
    // one in the desktop's language where it is installed, else the English one.
    static QString installedHelp();
    // The help in `language` (a catalogue code such as de or pt_BR) that lies beside the
    // English help file `englishHelp`, in a folder named for the language, where there is
    // one; `englishHelp` otherwise.
    static QString helpInLanguage(const QString& englishHelp, const QString& language);

private:
    void showHelp(const QString& helpFile, const QString& installedHelpFile);

    QTextBrowser* m_browser = nullptr;
    QLabel* m_note = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
};
