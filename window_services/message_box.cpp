#include "message_box.h"

#include "own_frame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace window_services {

namespace {

MessageBoxHandler& handlerSlot()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

void setMessageBoxHandler(MessageBoxHandler handler) { handlerSlot() = std::move(handler); }

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    if (const MessageBoxHandler& handler = handlerSlot()) {
        return handler({prompt, buttons, title});
    }
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(prompt);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = buttons == OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    // Plain captions: some styles put pictures on the standard buttons.
    for (QPushButton* button : {ok, cancel}) {
        if (button) {
            button->setIcon(QIcon());
        }
    }
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    // A message box has a size of its own and no use for minimize or maximize.
    DrawOwnFixedFrameWhereNeeded(box);
    box.exec();
    return box.clickedButton() == ok ? AnswerOk : AnswerCancel;
}

} // namespace window_services
