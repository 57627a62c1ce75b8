#pragma once

#include <QString>

class QWidget;

namespace lumen {

// A short message over the module (the server's msg of a failed request), gone after two seconds. One toast per
// module root: a new message replaces the one showing.
namespace PageToast {
void show(QWidget *page, const QString &text);
// The message showing over the page's root, empty when none.
QString current(const QWidget *page);
// Takes the message showing over the page's root away at once.
void hide(const QWidget *page);
} // namespace PageToast

} // namespace lumen
