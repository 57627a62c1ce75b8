/*
 * Sizes the sheet from its text and then places the title, close button and description. The owner
 * sets title and desc first and calls setupUI before showing, because the constructor just sets a
 * width and popupHeight returns the frame height that setupUI computes.
 */
#include "base/popup/PlainTextSheetPopupView.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/TextMeasure.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

PlainTextSheetPopupView::PlainTextSheetPopupView(QWidget *parent)
    : BasePopupView(parent)
{
    applyWidthRatio();
}

double PlainTextSheetPopupView::measureTextHeight(const QString &text, double width)
{
    // The huge height limit lets the text wrap to as many lines as it needs.
    return std::ceil(TextMeasure::textSize(text, 14, QSizeF(width, 1e6)).height());
}

void PlainTextSheetPopupView::setupUI()
{
    const double W = KitScreen::width();
    const double h = measureTextHeight(desc, W - 30);
    // The text starts at 70 and has 45 under it, plus 1 to spare: a text 100 high gives a sheet of
    // 216. The measuring width W - 30 must match the two side insets of 15 below.
    setGeometry(0, 0, int(W), int(std::ceil(h + 1 + 70 + 45)));
    m_titleLabel = makeLabel(title, Fonts::system(18, QFont::Medium), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_closeButton = new KitButton(this);
    m_closeButton->setImage(KitImage::named(QStringLiteral("icon_close_lightgray")));
    m_closeButton->addTapAction([this](KitButton *) {
        // Clearing the block first means that closing by this button runs no dismiss callback.
        setDismissBlock({});
        hide();
    });
    m_descLabel = makeLabel(desc, Fonts::system(14), Palette::text(), this);
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).top(topOf(this), 20);
    AnchorLayout::make(m_closeButton).size(44, 44).centerY(centerYOf(m_titleLabel)).right(rightOf(this));
    AnchorLayout::make(m_descLabel).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this), 70);
    AnchorLayout::of(this)->apply();
}

void PlainTextSheetPopupView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // This view is not shown; it just supplies the outline with the two rounded top corners.
    KitView shape;
    shape.resize(size());
    shape.setCornerRadius(25, KitView::TopLeft | KitView::TopRight);
    p.fillPath(shape.shapePath(), Palette::background());
}
