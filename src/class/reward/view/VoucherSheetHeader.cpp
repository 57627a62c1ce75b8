/*
 * Builds the header once in the constructor from the parts that VoucherView::makeTop shares with
 * the bar, then adds a hint and anchors the pieces. The wash behind them is painted, not a child
 * widget, so it needs no layout.
 */
#include "VoucherSheetHeader.h"

#include "VoucherView.h"

#include "base/KitScreen.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

VoucherSheetHeader::VoucherSheetHeader(QWidget *parent)
    : BaseView(parent)
{
    resize(int(KitScreen::width()), 84);
    const VoucherView::Top top = VoucherView::makeTop(this, QStringLiteral("icon_coupon_sheet_background"));
    m_backgroundImageView = top.background;
    m_indicatorView = top.indicator;
    m_titleLabel = top.title;
    m_subtitleLabel = makeLabel(localized(QStringLiteral("Trading_Experience_Coupon_Tip")), Fonts::system(14),
                                Palette::subText(), this);
    // makeTop has already anchored the grab bar. The title spans 28 to 49 and the hint starts 6
    // below, at 55 of 84.
    AnchorLayout::make(m_backgroundImageView).size(177, 84).top(topOf(this)).right(rightOf(this));
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this), 28).height(21);
    AnchorLayout::make(m_subtitleLabel)
        .left(leftOf(m_titleLabel))
        .right(rightOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), 6);
}

void VoucherSheetHeader::paintEvent(QPaintEvent *)
{
    // Drawn at the current size on every pass, so the wash always matches the view.
    QPainter p(this);
    QLinearGradient wash(0, 0, width(), 0);
    // Both ends share one colour and differ only in alpha, so the wash fades out towards the
    // right.
    QColor start = Palette::text();
    start.setAlphaF(0.08);
    QColor end = Palette::text();
    end.setAlphaF(0);
    wash.setColorAt(0, start);
    wash.setColorAt(1, end);
    p.fillRect(rect(), wash);
}
