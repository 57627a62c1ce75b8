#pragma once

#include <QString>

#include <functional>

class KitButton;
class QColor;
class QFont;
class QLabel;
class QWidget;

// Small pieces shared by the offline deposit pages.
namespace OfflineOrderViews {

// Puts text on the clipboard; with showToast, says so.
void copyToPasteboard(const QString &text, bool showToast = true);
// The underlined "Copy" link of the order pages.
KitButton *makeCopyButton(std::function<void()> action, QWidget *parent = nullptr);
// Sizes a view built on a box layout to its height at the given width.
void fitHeight(QWidget *view, int width);

} // namespace OfflineOrderViews
