#include "form.h"

#include "line_field_accessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>

namespace window_services {

// Sees every key release of the application first and hands those inside its window on.
class Form::KeyPreview : public QObject {
public:
    explicit KeyPreview(Form& form) : QObject(&form), m_form(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
            // A key event that a control ignores travels on to its parents; take it once,
            // where it was first delivered: the focused control, or the window when nothing
            // has the focus.
            auto* widget = static_cast<QWidget*>(watched);
            QWidget* focus = QApplication::focusWidget();
            auto* key = static_cast<QKeyEvent*>(event);
            // A handled key stops here: a box the handler showed has taken the focus away,
            // and the event would otherwise match again on its way to the window.
            if (widget->window() == &m_form && widget == (focus ? focus : &m_form) &&
                !key->isAutoRepeat()) {
                return m_form.Form_KeyUp(key);
            }
        }
        return false;
    }

private:
    Form& m_form;
};

class Form::AccessKeyClick : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            auto* button = static_cast<QAbstractButton*>(watched);
            // The focus stays where it was, as with Qt's own access-key click.
            if (button->isEnabled()) {
                button->click();
            }
            return true;
        }
        return false;
    }
};

Form::Form(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DescribeLineFieldsWhole();
}

Form::~Form() = default;

void Form::setKeyPreview(bool on)
{
    if (on == (m_keyPreview != nullptr)) {
        return;
    }
    if (on) {
        m_keyPreview = new KeyPreview(*this);
        qApp->installEventFilter(m_keyPreview);
    } else {
        delete m_keyPreview;
        m_keyPreview = nullptr;
    }
}

void Form::clickAtOnceOnAccessKey(const QList<QAbstractButton*>& buttons)
{
    auto* filter = new AccessKeyClick(this);
    for (QAbstractButton* button : buttons) {
        button->installEventFilter(filter);
    }
}

void Form::openMenuOnF10()
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(key, &QShortcut::activated, this, [this] {
        auto* bar = qobject_cast<QMenuBar*>(menuWidget());
        if (!bar || bar->actions().isEmpty()) {
            return;
        }
        // Open, with its first item marked, as its access key opens it.
        QAction* first = bar->actions().first();
        bar->setActiveAction(first);
        if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty()) {
            menu->setActiveAction(menu->actions().first());
        }
    });
}

void Form::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    emit unloaded();
}

} // namespace window_services
