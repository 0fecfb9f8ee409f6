#include "help_viewer_window.h"

#include "program_icon.h"

#include <QAction>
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

// Empty when the file can be read, else why not, in plain words.
QString unreadableBecause(const QString& path)
{
    if (path.isEmpty()) {
        return QStringLiteral("No file name was given.");
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("The file does not exist.");
    }
    if (info.isDir()) {
        return QStringLiteral("This is a folder, not a file.");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("The file cannot be read: %1.").arg(file.errorString());
    }
    return {};
}

} // namespace

HelpViewerWindow::HelpViewerWindow(const QString& helpFile, QWidget* parent)
    : QMainWindow(parent), m_browser(new QTextBrowser), m_note(new QLabel)
{
    setWindowTitle(QStringLiteral("Tovrel 95 Help"));
    setWindowIcon(ProgramIcon());
    // The toolbar's context menu would let the user hide Back and Forward for good.
    setContextMenuPolicy(Qt::PreventContextMenu);

    m_back =
        new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"), this);
    m_back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    m_back->setToolTip(QStringLiteral("Back (Alt+Left)"));
    m_back->setEnabled(false);
    m_forward = new QAction(style()->standardIcon(QStyle::SP_ArrowForward),
                            QStringLiteral("&Forward"), this);
    m_forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    m_forward->setToolTip(QStringLiteral("Forward (Alt+Right)"));
    m_forward->setEnabled(false);

    QToolBar* navigation = addToolBar(QStringLiteral("Navigation"));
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

    showHelp(helpFile);
    m_browser->setFocus();
}

HelpViewerWindow::~HelpViewerWindow() = default;

QUrl HelpViewerWindow::builtInHelp() { return QUrl(QStringLiteral("qrc:/help/email.hlp")); }

void HelpViewerWindow::showHelp(const QString& helpFile)
{
    const QString path = helpFile.isEmpty() ? QString() : QFileInfo(helpFile).absoluteFilePath();
    const QString problem = unreadableBecause(path);
    if (!problem.isEmpty()) {
        m_note->setText(QStringLiteral("Tovrel 95 could not open the help file\n%1\n%2\n"
                                       "Shown below is the help built into the help viewer.")
                            .arg(QDir::toNativeSeparators(helpFile), problem));
        m_note->show();
    }
    // A help file's name ends in .hlp, which says nothing of its format: it is HTML.
    m_browser->setSource(problem.isEmpty() ? QUrl::fromLocalFile(path) : builtInHelp(),
                         QTextDocument::HtmlResource);
}
