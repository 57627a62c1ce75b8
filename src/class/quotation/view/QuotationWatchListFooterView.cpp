/*
 * Builds a footer with one tappable text and a thin line along its top. setupUI creates both and
 * gives the line its first insets; setText and setLineInsets change them later and rely on the
 * widgets setupUI made.
 */
#include "QuotationWatchListFooterView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

QuotationWatchListFooterView::QuotationWatchListFooterView(const QString &reuseIdentifier, QWidget *parent)
    : BaseHeaderFooterView(reuseIdentifier, parent)
{
    setupIfNeeded();
}

void QuotationWatchListFooterView::setupUI()
{
    using A = AnchorLayout::Attr;
    QWidget *c = contentView();
    textL = new QLabel(c);
    textL->setFont(Fonts::system(14));
    QPalette p = textL->palette();
    p.setColor(QPalette::WindowText, Palette::subText());
    textL->setPalette(p);
    // block is looked up at the moment of the tap, so it may be set or replaced after
    // construction; while it is empty a tap does nothing.
    addTapAction(textL, [this](QWidget *) {
        if (block)
            block();
    });
    AnchorLayout::make(textL).left({c, A::Left}, 15).centerY({c, A::CenterY});
    topLine = new QWidget(c);
    // Without this a plain child widget would not paint the Window colour that setLineInsets puts
    // in its palette.
    topLine->setAutoFillBackground(true);
    setLineInsets(15, 15, Palette::line());
}

void QuotationWatchListFooterView::setText(const QString &value)
{
    text = value;
    textL->setText(value);
    textL->adjustSize();
}

void QuotationWatchListFooterView::setLineInsets(double left, double right, const QColor &color)
{
    using A = AnchorLayout::Attr;
    QPalette p = topLine->palette();
    p.setColor(QPalette::Window, color);
    topLine->setPalette(p);
    QWidget *c = contentView();
    AnchorLayout::remake(topLine)
        .top({c, A::Top})
        .left({c, A::Left}, left)
        .right({c, A::Right}, -right)
        .height(std::max(1.0, Metrics::kOnePixel()));
}
