#pragma once

#include <QWidget>

#include <functional>

// Hides and shows the tab bar (with its background card) of the tab a screen sits in. The app shell installs
// the handler; without one nothing happens.
namespace QuotationTabBarVisibility {
void setHandler(std::function<void(QWidget *screen, bool hidden)> handler);
void setHidden(QWidget *screen, bool hidden);
} // namespace QuotationTabBarVisibility
