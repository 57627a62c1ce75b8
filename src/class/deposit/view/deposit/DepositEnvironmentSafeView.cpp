/*
 * Draws a banner with an icon, a rounded bar, a text and an arrow, which starts in a
 * half-transparent testing state. When the widget is given a parent, event starts a timer, and
 * showSafeState then switches the text and makes the bar solid. The change depends on that delay
 * alone, and no method here switches it back.
 */
#include "DepositEnvironmentSafeView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitIcons.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

DepositEnvironmentSafeView::DepositEnvironmentSafeView(QWidget *parent)
    : BaseView(parent)
{
    resize(int(Metrics::kScreenWidth()), 55);
    setupUI();
}

void DepositEnvironmentSafeView::setupUI()
{
    setBackgroundColor(Palette::lightBackground());
    m_container = new BaseView(this);
    // Half of the bar's height of 23, which rounds its ends fully.
    m_container->setCornerRadius(11.5);
    // The mask removes the theme colour's own alpha, so that the opacity comes only from the 0.5.
    m_container->setBackgroundColor(Palette::rgb(Palette::theme().rgb() & 0xFFFFFF, 0.5));
    m_serviceImageView = new QLabel(this);
    m_serviceImageView->setPixmap(KitIcons::pixmap(QStringLiteral("icon_background_service"), QSize(30, 30)));
    m_environmentLabel = makeLabel(localized(QStringLiteral("Trading_Environment_Testing")), Fonts::system(12),
                                   Palette::whiteText(), m_container);
    m_environmentLabel->setObjectName(QStringLiteral("environmentLabel"));
    m_environmentLabel->setWordWrap(false);
    m_arrowImageView = new QLabel(m_container);
    m_arrowImageView->setPixmap(KitIcons::pixmap(QStringLiteral("icon_arrow_white_small"), QSize(8, 12)));
    makeConstraints();
}

void DepositEnvironmentSafeView::makeConstraints()
{
    AnchorLayout::make(m_serviceImageView).left(leftOf(this), 15).centerY(centerYOf(this)).size(30, 30);
    // The bar starts at 30, the middle of the icon that spans 15 to 45, so the icon overlaps its
    // left end. The text starts at 30 + 24 = 54, clear of the icon by 9, and ends 4 before the
    // arrow.
    AnchorLayout::make(m_container).left(leftOf(this), 30).centerY(centerYOf(this)).height(23).width(230);
    AnchorLayout::make(m_environmentLabel)
        .left(leftOf(m_container), 24)
        .centerY(centerYOf(m_container))
        .height(18)
        .right(rightOf(m_container), -22);
    AnchorLayout::make(m_arrowImageView).right(rightOf(m_container), -10).centerY(centerYOf(m_container)).size(8, 12);
}

bool DepositEnvironmentSafeView::event(QEvent *event)
{
    // Being detached also sends ParentChange, but with no parent, and starts nothing. Each new
    // parent starts a timer of its own; a later one just sets the same state again.
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        QPointer<DepositEnvironmentSafeView> self(this);
        // The timer is not tied to this widget, so the guarded pointer has to catch the case where
        // the banner is deleted during the wait.
        QTimer::singleShot(kSafeDelayMs, [self] {
            if (self)
                self->showSafeState();
        });
    }
    return BaseView::event(event);
}

void DepositEnvironmentSafeView::showSafeState()
{
    m_safe = true;
    m_container->setBackgroundColor(Palette::theme());
    m_environmentLabel->setText(localized(QStringLiteral("Safe_Trading_Environment")));
    // Keeps the icon above the bar it overlaps, now that the bar is opaque.
    m_serviceImageView->raise();
}

QString DepositEnvironmentSafeView::environmentText() const
{
    return m_environmentLabel->text();
}
