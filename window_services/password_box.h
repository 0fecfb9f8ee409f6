#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace window_services {

// A modal box with `prompt`, a password field whose characters are never shown, and OK and
// Cancel. True and the typed text in `password` on OK; the text is kept nowhere else.
bool InputPassword(const QString& prompt, const QString& title, QString& password);

// While set, InputPassword asks this instead of showing the box: tests answer it so. It
// gives the password typed, or nothing for Cancel. An empty function brings the box back.
using PasswordBoxHandler = std::function<std::optional<QString>(const QString& prompt)>;
void setPasswordBoxHandler(PasswordBoxHandler handler);

} // namespace window_services
