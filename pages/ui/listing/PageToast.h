#pragma once

#include <QString>

class QWidget;

namespace lumen {

// A short message over the page (the server's msg of a failed request); it fades after two seconds.
namespace PageToast {
void show(QWidget *page, const QString &text);
// The text of the toast showing over the page, empty when none is.
QString current(const QWidget *page);
} // namespace PageToast

} // namespace lumen
