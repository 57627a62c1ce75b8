#include "CommonClass.h"

#include "AppWindow.h"
#include "BaseTabBarController.h"
#include "TabNavigationStack.h"
#include "extension/ui/Fonts.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"

#include <QLabel>
#include <QTimer>

namespace {
bool &tapToDismiss()
{
    static bool enabled = true;
    return enabled;
}
constexpr int toastDurationMs = 2000;
} // namespace

void CommonClass::logStart()
{
    Logger::logStart();
}

QWidget *CommonClass::topViewController()
{
    AppWindow *window = AppWindow::keyWindow();
    if (!window)
        return nullptr;
    QWidget *current = window->rootViewController();
    while (current) {
        if (auto *tabs = qobject_cast<BaseTabBarController *>(current)) {
            current = tabs->selectedViewController();
        } else if (auto *stack = qobject_cast<TabNavigationStack *>(current)) {
            current = stack->topViewController();
        } else {
            return current;
        }
    }
    return nullptr;
}

void CommonClass::showToast(const QString &text)
{
    showToast(topViewController(), text);
}

void CommonClass::showToast(QWidget *view, const QString &text)
{
    if (!view || text.isEmpty())
        return;
    auto *label = new QLabel(text, view);
    label->setObjectName(QStringLiteral("toast"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Fonts::system(14));
    label->setStyleSheet(QStringLiteral("QLabel { background: rgba(0,0,0,178); color: white; border-radius: 8px;"
                                        " padding: 10px 14px; }"));
    label->setMaximumWidth(qMax(80, view->width() - 80));
    label->adjustSize();
    label->move((view->width() - label->width()) / 2, (view->height() - label->height()) / 2);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, !tapToDismiss());
    label->show();
    label->raise();
    QTimer::singleShot(toastDurationMs, label, &QObject::deleteLater);
}

void CommonClass::setToastTapToDismiss(bool enabled)
{
    tapToDismiss() = enabled;
}

bool CommonClass::toastTapToDismiss()
{
    return tapToDismiss();
}

void CommonClass::postReachabilityChanged(bool reachable)
{
    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged,
                                      {{QStringLiteral("reachable"), reachable}});
}
