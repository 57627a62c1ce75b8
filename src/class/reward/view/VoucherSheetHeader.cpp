#include "VoucherSheetHeader.h"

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
    m_backgroundImageView = new QLabel(this);
    m_backgroundImageView->setPixmap(KitImage::named(QStringLiteral("icon_coupon_sheet_background")));
    m_backgroundImageView->setScaledContents(true);
    auto *indicator = new KitView(this);
    indicator->setBackgroundColor(Palette::systemLightGray());
    indicator->setCornerRadius(2);
    m_indicatorView = indicator;
    m_titleLabel = makeLabel(localized(QStringLiteral("Trading_Experience_Coupon")), Fonts::system(17, QFont::DemiBold),
                             Palette::text(), this);
    m_subtitleLabel = makeLabel(localized(QStringLiteral("Trading_Experience_Coupon_Tip")), Fonts::system(14),
                                Palette::subText(), this);
    AnchorLayout::make(m_backgroundImageView).size(177, 84).top(topOf(this)).right(rightOf(this));
    AnchorLayout::make(m_indicatorView).size(38, 4).centerX(centerXOf(this)).top(topOf(this), 10);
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
    QColor start = Palette::text();
    start.setAlphaF(0.08);
    QColor end = Palette::text();
    end.setAlphaF(0);
    wash.setColorAt(0, start);
    wash.setColorAt(1, end);
    p.fillRect(rect(), wash);
}
