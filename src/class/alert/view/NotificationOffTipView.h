#pragma once

#include "base/view/BaseView.h"

#include <functional>

class KitButton;

// The bar that says the system keeps the app's notifications off, so alert pushes cannot arrive.
class NotificationOffTipView : public BaseView
{
    Q_OBJECT
public:
    explicit NotificationOffTipView(QWidget *parent = nullptr);

    KitButton *openB() const { return m_openB; }
    // As tall as the message needs at the screen's width.
    int fittedHeight() const { return m_fittedHeight; }

    // Whether the system shows the app's notifications; asks the check the composition root installed (none
    // installed: enabled, as when the user was never asked).
    static void checkNotificationEnabled(const std::function<void(bool enabled)> &completion);
    static void setNotificationCheck(std::function<bool()> check);
    // What the bar's button opens; nothing when none was installed.
    static void setOpenSystemSettings(std::function<void()> open);

private:
    KitButton *m_openB = nullptr;
    int m_fittedHeight = 0;
};
