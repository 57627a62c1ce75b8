/*
 * Paints the share picture from top to bottom at fixed heights: title block, profit strip, five
 * detail rows, card. Everything is drawn in points on one painter, and the image's pixel ratio
 * scales it to pixels. Only the profit strip comes from a live widget; the rows come from the
 * trade's own detailRows().
 */
#include "TradeSharePicture.h"

#include "QRCodeShareView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QWidget>

namespace TradeSharePicture {
namespace {
// The fixed positions in make() depend on this height: 124 + 2 x 38 = 200 for the time rows, 200 +
// 3 x 38 = 314 for the card, and 314 + 72 = 386 for the whole picture.
constexpr double kRowHeight = 38;

// One title/value row as the detail list draws it.
void drawRow(QPainter &p, const QRectF &row, const ClosePositionModel::Row &data)
{
    p.setFont(Fonts::system(14));
    p.setPen(Palette::subText());
    p.drawText(row.adjusted(15, 0, -15, 0), Qt::AlignLeft | Qt::AlignVCenter, localized(data.titleKey));
    p.setPen(Palette::text());
    p.drawText(row.adjusted(15, 0, -15, 0), Qt::AlignRight | Qt::AlignVCenter, data.content);
}
} // namespace

QImage make(const ClosePositionModel &trade, const QString &title, QWidget *profitView, double devicePixelRatio)
{
    // A ratio of zero or less would give an empty image, so it falls back to 1.
    const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const double w = Metrics::kScreenWidth();
    QImage image(QSize(int(std::ceil(w * dpr)), int(std::ceil(kHeight * dpr))), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so all coordinates below are points: 375 points at ratio 2
    // are 750 pixels.
    image.setDevicePixelRatio(dpr);
    image.fill(Palette::background());
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Title block: the title, and the symbol's description under it when there is one.
    const bool twoLines = !trade.symbolDesc.isEmpty();
    p.setPen(Palette::text());
    p.setFont(Fonts::system(18, QFont::Medium));
    // One line takes the full 44; two lines share it as 24 and 20, so the strip below always
    // starts at 44.
    p.drawText(QRectF(15, 0, w - 30, twoLines ? 24 : 44), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (twoLines) {
        p.setPen(Palette::subText());
        p.setFont(Fonts::system(15));
        p.drawText(QRectF(15, 24, w - 30, 20), Qt::AlignLeft | Qt::AlignVCenter, trade.symbolDesc);
    }

    // The top 80 points of the profit header, scaled to fit the strip.
    if (profitView) {
        const QSizeF source = profitView->size();
        // Shrinks a wider header but never enlarges a narrow one, and the inner max keeps a zero
        // width from dividing.
        const double scale = std::min(1.0, w / std::max(1.0, source.width()));
        p.save();
        p.translate((w - source.width() * scale) / 2, 44);
        p.scale(scale, scale);
        // The clip is in the header's own units: at scale 0.5 it is 160 high, which is 80 in the
        // picture.
        p.setClipRect(QRectF(0, 0, source.width(), 80 / scale));
        profitView->render(&p, QPoint(), QRegion(0, 0, int(source.width()), int(std::ceil(80 / scale))),
                           QWidget::DrawChildren);
        // Drops the shift, scale and clip, which would otherwise also apply to the rows and the
        // card.
        p.restore();
    }

    const QList<ClosePositionModel::Row> rows = trade.detailRows();
    // Open and close price, then open time, close time and lots.
    const int priceRows[] = {1, 2};
    // Indexes into detailRows(): open time, close time and lots. Index 3, the close reason, is
    // left out.
    const int timeRows[] = {4, 5, 6};
    double top = 124;
    for (int i : priceRows) {
        drawRow(p, QRectF(0, top, w, kRowHeight), rows.at(i));
        top += kRowHeight;
    }
    top = 200;
    for (int i : timeRows) {
        drawRow(p, QRectF(0, top, w, kRowHeight), rows.at(i));
        top += kRowHeight;
    }

    QRCodeShareView::paintCard(p, QPointF(0, 314), w);
    // Painting is finished before the image is handed to the caller.
    p.end();
    return image;
}
} // namespace TradeSharePicture
