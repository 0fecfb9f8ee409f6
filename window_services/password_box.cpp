#include "password_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace window_services {

namespace {

// Made at the first call, so a handler can be set at any time, and returned by reference so that
// setter and reader share the one object.
PasswordBoxHandler& handlerSlot()
{
    static PasswordBoxHandler handler;
    return handler;
}

} // namespace

void setPasswordBoxHandler(PasswordBoxHandler handler) { handlerSlot() = std::move(handler); }

bool InputPassword(const QString& prompt, const QString& title, QString& password)
{
    if (const PasswordBoxHandler& handler = handlerSlot()) {
        const std::optional<QString> answer = handler(prompt);
        password = answer.value_or(QString());
        return answer.has_value();
    }
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Said with the box's caption, so that a screen reader tells which file is protected.
    box.setAccessibleDescription(prompt);
    auto* text = new QLabel(prompt);
    text->setTextFormat(Qt::PlainText);
    // A long path in a longer language would make the box wider than the screen.
    text->setWordWrap(true);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("password"));
    // Not shown, and kept from the clipboard and from input methods that remember words.
    field->setEchoMode(QLineEdit::Password);
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* label = new QLabel(QCoreApplication::translate("PasswordBox", "&Password:"));
    label->setBuddy(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setIcon(QIcon());
    }
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    field->setFocus();
    const bool ok = box.exec() == QDialog::Accepted;
    password = ok ? field->text() : QString();
    field->clear();
    return ok;
}

} // namespace window_services
