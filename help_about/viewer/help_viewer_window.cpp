#include "help_viewer_window.h"

#include "installed_help.h"
#include "program_icon.h"
#include "translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct Unreadable {
    bool missing = false; // nothing is there under that name
    QString cause;        // empty when the file can be read, else why not, in plain words
};

Unreadable unreadableBecause(const QString& path)
{
    if (path.isEmpty()) {
        return {true, HelpViewerWindow::tr("No file name was given.")};
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return {true, HelpViewerWindow::tr("The file does not exist.")};
    }
    if (info.isDir()) {
        return {false, HelpViewerWindow::tr("This is a folder, not a file.")};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {false,
                HelpViewerWindow::tr("The file cannot be read: %1.").arg(file.errorString())};
    }
    return {};
}

} // namespace

HelpViewerWindow::HelpViewerWindow(const QString& helpFile, const QString& installedHelpFile,
                                   QWidget* parent)
    : QMainWindow(parent), m_browser(new QTextBrowser), m_note(new QLabel)
{
    setWindowTitle(tr("Tovrel 95 Help"));
    setWindowIcon(ProgramIcon());
    // The toolbar's context menu would let the user hide Back and Forward for good.
    setContextMenuPolicy(Qt::PreventContextMenu);

    m_back = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), this);
    m_back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    m_back->setToolTip(tr("Back (Alt+Left)"));
    m_back->setEnabled(false);
    m_forward = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), this);
    m_forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    m_forward->setToolTip(tr("Forward (Alt+Right)"));
    m_forward->setEnabled(false);

    QToolBar* navigation = addToolBar(tr("Navigation"));
    navigation->setObjectName(QStringLiteral("navigation"));
    navigation->setMovable(false);
    navigation->setFloatable(false);
    navigation->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    navigation->addAction(m_back);
    navigation->addAction(m_forward);

    m_note->setObjectName(QStringLiteral("note"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->setFrameShape(QFrame::StyledPanel);
    m_note->setMargin(6);
    m_note->setAutoFillBackground(true);
    m_note->setBackgroundRole(QPalette::ToolTipBase);
    m_note->setForegroundRole(QPalette::ToolTipText);
    m_note->hide();

    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setAccessibleName(tr("Help text"));
    m_browser->setAccessibleDescription(
        tr("Tab and Shift+Tab go from link to link, Enter follows one, Alt+Left goes back"));
    // The help links only within itself; anything that leads outside opens where it belongs.
    m_browser->setOpenExternalLinks(true);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_note);
    column->addWidget(m_browser, 1);
    setCentralWidget(central);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    showHelp(helpFile, installedHelpFile);
    m_browser->setFocus();
}

HelpViewerWindow::~HelpViewerWindow() = default;

QUrl HelpViewerWindow::builtInHelp()
{
    const QString help =
        helpInLanguage(QStringLiteral(":/help/email.hlp"), window_services::DesktopLanguage());
    return QUrl(QStringLiteral("qrc") + help);
}

QString HelpViewerWindow::helpInLanguage(const QString& englishHelp, const QString& language)
{
    if (language.isEmpty()) {
        return englishHelp;
    }
    const QFileInfo english(englishHelp);
    const QString translated = english.dir().filePath(language + u'/' + english.fileName());
    return QFileInfo(translated).isFile() ? translated : englishHelp;
}

QString HelpViewerWindow::installedHelp()
{
    // Relative to the viewer's own folder where the install keeps the data folder beside the
    // programs' one, so the help is found wherever the programs were installed to: the Debian
    // package puts them under /usr whatever prefix the build was configured with.
    return helpInLanguage(QDir(QCoreApplication::applicationDirPath())
                              .absoluteFilePath(QString::fromUtf8(kInstalledHelp)),
                          window_services::DesktopLanguage());
}

void HelpViewerWindow::showHelp(const QString& helpFile, const QString& installedHelpFile)
{
    const QString path = helpFile.isEmpty() ? QString() : QFileInfo(helpFile).absoluteFilePath();
    const Unreadable asked = unreadableBecause(path);
    if (asked.cause.isEmpty()) {
        // A help file's name ends in .hlp, which says nothing of its format: it is HTML.
        m_browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        return;
    }
    const QString installed =
        installedHelpFile.isEmpty() ? QString() : QFileInfo(installedHelpFile).absoluteFilePath();
    const bool haveInstalled = unreadableBecause(installed).cause.isEmpty();
    // A folder without a help file of its own is the usual case for a program started from a
    // terminal, and the installed help is the same text: nothing to say then. A help file
    // that is there but cannot be read is worth a word.
    if (!asked.missing || !haveInstalled) {
        m_note->setText(tr("Tovrel 95 could not open the help file\n%1\n%2\n%3")
                            .arg(QDir::toNativeSeparators(helpFile), asked.cause,
                                 haveInstalled ? tr("Shown below is the help installed with "
                                                    "Tovrel 95.")
                                               : tr("Shown below is the help built into the "
                                                    "help viewer.")));
        m_note->show();
    }
    m_browser->setSource(haveInstalled ? QUrl::fromLocalFile(installed) : builtInHelp(),
                         QTextDocument::HtmlResource);
}
