#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace window_services {

Form::Form(QWidget* parent) : QMainWindow(parent) { setAttribute(Qt::WA_DeleteOnClose); }

Form::~Form() = default;

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview) {
        return;
    }
    m_keyPreview = on;
    if (on) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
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

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        // A key event that a control ignores travels on to its parents; take it once, where
        // it was first delivered: the focused control, or the window when nothing has focus.
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (widget->window() == this && widget == (focus ? focus : this)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                Form_KeyUp(key);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace window_services
