/*
 * Paints a bordered card and lays one example quote row over it. The cell's margins and the
 * painted card use the same inset of 15, so the two must change together.
 */
#include "QuotationSettingExampleView.h"

#include "QuotationListCell.h"
#include "base/layout/AnchorLayout.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QPainter>
#include <QPainterPath>

QuotationSettingExampleView::QuotationSettingExampleView(QWidget *parent)
    : QWidget(parent)
{
    // The insets take 30 from the height, which leaves 72 for the card and the row.
    resize(int(Metrics::kScreenWidth()), 102);
    setupViews();
}

void QuotationSettingExampleView::setupViews()
{
    cell = new QuotationListCell(QStringLiteral("QuotationListCell"), this);
    cell->configureExample();
    AnchorLayout::make(cell).edges(this, QMarginsF(15, 15, 15, 15));
}

void QuotationSettingExampleView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(15, 15, -15, -15);
    p.setPen(QPen(Palette::border(), Metrics::kOnePixel()));
    p.setBrush(Palette::background());
    p.drawRoundedRect(card, 15, 15);
}
