/*
 * Shows two shares as a pair of labels and as a two-coloured bar painted by hand. setModel turns
 * the model into percentages and a target width, then animates m_bullishWidth, which paintEvent
 * reads to find the split. resizeEvent places the labels, and setModel calls it too, because new
 * text changes their size without a resize.
 */
#include "QuotationDetailForecastView.h"

#include "base/view/KitAnimation.h"
#include "class/quotation/model/detail/QuotationDetailRules.h"
#include "class/quotation/view/detail/QuotationDetailColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

QuotationDetailForecastView::QuotationDetailForecastView(QWidget *parent)
    : QWidget(parent)
{
    resize(int(Metrics::kScreenWidth()), 52);
    m_bullishL = new QLabel(sideText(50, "Deal_Buy"), this);
    m_bullishL->setFont(Fonts::system(14));
    QuotationDetailColors::setTextColor(m_bullishL, Palette::increase());
    m_bearishL = new QLabel(sideText(50, "Deal_Sell"), this);
    m_bearishL->setFont(Fonts::system(14));
    m_bearishL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QuotationDetailColors::setTextColor(m_bearishL, Palette::decrease());
    // The bar is 30 narrower than the view, so at a width of 375 and a share of 0.5 the split
    // starts at 172.5.
    m_bullishWidth = (width() - 30) * m_share;
}

QString QuotationDetailForecastView::sideText(int percent, const char *sideKey) const
{
    return QString::number(percent) + QStringLiteral("% ") + localized(QStringLiteral("Deal_Select")) + u' ' +
           localized(QLatin1String(sideKey));
}

void QuotationDetailForecastView::setModel(const std::optional<QuotationSymbolDetailUnitModel> &model)
{
    if (!model || !model->detail)
        return;
    const auto shares = QuotationDetailRules::ForecastShares::from(*model->detail);
    m_bullishL->setText(sideText(shares.buyPercent, "Deal_Buy"));
    m_bearishL->setText(sideText(shares.sellPercent, "Deal_Sell"));
    resizeEvent(nullptr);
    m_share = shares.buyShare;
    // Read before the member is overwritten below, so the animation starts from the width held
    // until now.
    const double from = m_bullishWidth;
    const double to = shares.bullishWidth(width());
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(250 * KitAnimation::scale()));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_bullishWidth = value.toDouble();
        update();
    });
    // Set before the start, so the width is already the target even if no tick follows; ticks that
    // do come overwrite it with the widths in between.
    m_bullishWidth = to;
    // The animation deletes itself when it ends, and as a child of the view it cannot outlive it.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QString QuotationDetailForecastView::bullishText() const
{
    return m_bullishL->text();
}

QString QuotationDetailForecastView::bearishText() const
{
    return m_bearishL->text();
}

void QuotationDetailForecastView::resizeEvent(QResizeEvent *event)
{
    // setModel passes null to have only the labels placed again.
    if (event)
        QWidget::resizeEvent(event);
    // Sizes come first, because the right label's x is counted back from its own width: in a 375
    // wide view a label 80 wide starts at 280.
    m_bullishL->adjustSize();
    m_bearishL->adjustSize();
    m_bullishL->setGeometry(15, 5, m_bullishL->width(), 18);
    m_bearishL->setGeometry(width() - 15 - m_bearishL->width(), 5, m_bearishL->width(), 18);
}

void QuotationDetailForecastView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Label top, label height and a gap of 6 put the bar at y 29.
    const double top = 5 + 18 + 6;
    const QRectF bar(15, top, width() - 30, 10);
    // The whole bar is filled in the fall colour first and the bullish part then covers its left
    // end, so the order of the two fills matters.
    painter.fillRect(QRectF(bar.left(), top, bar.width(), 10), Palette::decrease());
    painter.fillRect(QRectF(bar.left(), top, m_bullishWidth, 10), Palette::increase());
    // The joint mark straddles the border of the two parts.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::background());
    painter.drawEllipse(QRectF(bar.left() + m_bullishWidth - 5, top, 10, 10));
}
