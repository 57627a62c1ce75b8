/*
 * Lays out a bar with a wrapped message and a button, and measures its own height once in the
 * constructor. What the button does and whether notifications count as enabled come from two
 * functions installed from outside. Both are kept in file-wide statics, so one installation serves
 * every bar.
 */
#include "NotificationOffTipView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
// Returned by reference, so the setter replaces the very function that the reader calls. It starts
// out empty.
std::function<bool()> &installedCheck()
{
    static std::function<bool()> check;
    return check;
}

std::function<void()> &installedOpener()
{
    static std::function<void()> open;
    return open;
}
} // namespace

NotificationOffTipView::NotificationOffTipView(QWidget *parent)
    : BaseView(parent)
{
    using A = AnchorLayout::Attr;
    setBackgroundColor(Palette::lightBackground());
    m_openB = new KitButton(this);
    m_openB->setObjectName(QStringLiteral("openNotifications"));
    m_openB->setTitle(localized(QStringLiteral("Deal_Warning_Open")));
    m_openB->setTitleFont(Fonts::system(12));
    m_openB->setTitleColor(Palette::text());
    m_openB->setCornerRadius(5);
    m_openB->setBorder(Metrics::kOnePixel(), Palette::subText());
    // The opener is looked up at the tap, not when the bar is built, so one installed later still
    // works.
    m_openB->addTapAction([](KitButton *) {
        if (installedOpener())
            installedOpener()();
    });
    auto *message =
        makeLabel(localized(QStringLiteral("System_Notification_Tip")), Fonts::system(12), Palette::text(), this);
    message->setWordWrap(true);
    const double width = Metrics::kScreenWidth();
    const double buttonWidth = m_openB->fontMetrics().horizontalAdvance(m_openB->title()) + 20;
    AnchorLayout::make(m_openB).right({this, A::Right}, -15).centerY({this, A::CenterY}).size(buttonWidth, 20);
    AnchorLayout::make(message)
        .left({this, A::Left}, 15)
        .top({this, A::Top}, 10)
        .bottom({this, A::Bottom}, -10)
        .right({m_openB, A::Left}, -15);
    // The message wraps, so its height depends on the width left over. With a screen of 375 and a
    // button of 60, it gets 375 - 15 - 15 - 60 - 15 = 270.
    m_fittedHeight = int(AnchorLayout::of(this)->fittingHeight(width));
    resize(int(width), m_fittedHeight);
}

void NotificationOffTipView::checkNotificationEnabled(const std::function<void(bool)> &completion)
{
    // The empty test must come first, because calling an empty std::function throws. The
    // completion runs before this method returns.
    completion(!installedCheck() || installedCheck()());
}

void NotificationOffTipView::setNotificationCheck(std::function<bool()> check)
{
    installedCheck() = std::move(check);
}

void NotificationOffTipView::setOpenSystemSettings(std::function<void()> open)
{
    installedOpener() = std::move(open);
}
