#include "VoucherView.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {
// How far up a drag must go to count as a swipe, and how far a tap may wander.
constexpr double kSwipeDistance = 20;
constexpr double kTapSlop = 8;
} // namespace

VoucherView::VoucherView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("VoucherView"));
    resize(int(KitScreen::width()), 62);
    setBackgroundColor(Palette::background());
    const Top top = makeTop(this, QStringLiteral("icon_coupon_background"));
    m_backgroundImageView = top.background;
    m_indicatorView = top.indicator;
    m_titleLabel = top.title;
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_popupButton = new KitButton(this);
    m_popupButton->setImage(KitImage::named(QStringLiteral("icon_coupon_popup")));
    // The arrow only shows: a touch on it reaches the bar's own tap.
    m_popupButton->setAttribute(Qt::WA_TransparentForMouseEvents);

    AnchorLayout::make(m_backgroundImageView).left(leftOf(this)).top(topOf(this)).width(192).height(62);
    AnchorLayout::make(m_popupButton).size(22, 22).top(topOf(this), 22).right(rightOf(this), -22);
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(this), 15)
        .centerY(centerYOf(this))
        .rightAtMost(leftOf(m_popupButton), -15);
}

VoucherView::Top VoucherView::makeTop(QWidget *host, const QString &backgroundImage)
{
    Top top;
    top.background = new QLabel(host);
    top.background->setPixmap(KitImage::named(backgroundImage));
    top.background->setScaledContents(true);
    auto *indicator = new KitView(host);
    indicator->setBackgroundColor(Palette::systemLightGray());
    indicator->setCornerRadius(2);
    top.indicator = indicator;
    AnchorLayout::make(indicator).size(38, 4).centerX(centerXOf(host)).top(topOf(host), 10);
    top.title = makeLabel(localized(QStringLiteral("Trading_Experience_Coupon")), Fonts::system(17, QFont::DemiBold),
                          Palette::text(), host);
    return top;
}

void VoucherView::swipeAction()
{
    if (block)
        block();
}

void VoucherView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_pressAt = event->position();
    event->accept();
}

void VoucherView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF moved = event->position() - m_pressAt;
    const bool wasPressed = std::exchange(m_pressed, false);
    // An upward drag is the swipe; a drag any other way is neither swipe nor tap.
    if (wasPressed && -moved.y() >= kSwipeDistance && std::abs(moved.x()) < -moved.y()) {
        swipeAction();
        return;
    }
    if (!wasPressed || std::abs(moved.x()) > kTapSlop || std::abs(moved.y()) > kTapSlop ||
        !rect().contains(event->position().toPoint()))
        return;
    // The tap: block may close or replace the bar's screen, so it runs on a copy.
    if (auto action = block)
        action();
}
