/*
 * Builds the whole header in the constructor: a title with a tip under it, the profit at the
 * right, and three equal columns below. The amounts are turned into text once, from the model
 * passed in, and the model is not kept. Child labels carry all the text, while paintEvent() draws
 * only the background and the closing line.
 */
#include "ClosedTradeProfitView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPainter>

namespace {
QLabel *label(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}
} // namespace

ClosedTradeProfitView::ClosedTradeProfitView(const PositionModel &model, QWidget *parent)
    : QWidget(parent)
{
    using A = AnchorLayout::Attr;
    setObjectName(QStringLiteral("profitView"));
    // A widget's size is in whole pixels, so the 138.5 high header is rounded up to 139 rather
    // than losing its last half.
    resize(int(Metrics::kScreenWidth()), int(std::ceil(kHeight)));
    QLabel *title =
        label(localized(QStringLiteral("Position_Profit")), Fonts::system(18, QFont::Medium), Palette::text(), this);
    QLabel *tip =
        label(localized(QStringLiteral("Position_Detail_ProfitTips")), Fonts::system(12), Palette::subText(), this);
    m_profitLabel = label(formatAmountAsCurrency(model.profit), Fonts::din(18), Palette::text(), this);
    m_profitLabel->setObjectName(QStringLiteral("profitLabel"));
    const Decimal profit = Decimal::fromString(model.profit);
    QPalette p = m_profitLabel->palette();
    // The colour is decided from the number, not from the formatted text. Zero and text that is no
    // number both take the decrease colour.
    p.setColor(QPalette::WindowText, !profit.isNaN() && profit > Decimal() ? Palette::increase() : Palette::decrease());
    m_profitLabel->setPalette(p);

    AnchorLayout::make(title).left({this, A::Left}, 15).top({this, A::Top}, 20).height(22);
    AnchorLayout::make(tip).left({title, A::Left}).top({title, A::Bottom}, 2).height(15);
    // Offsets from a right edge are negative to move inwards. Centring on the title keeps the
    // amount on the title's line, not midway between title and tip.
    AnchorLayout::make(m_profitLabel).right({this, A::Right}, -15).centerY({title, A::CenterY}).height(22);

    // The 50 is the two 15 margins and the two 10 gaps between columns: a 375 wide screen leaves
    // 325, so about 108.3 for each column.
    const double column = (Metrics::kScreenWidth() - 50) / 3;
    const std::pair<QString, QString> columns[] = {
        {formatAmountAsCurrency(model.u_profitWithOutStorage), QStringLiteral("Position_Profit")},
        {formatAmountAsCurrency(model.storage), QStringLiteral("Position_Swap")},
        {formatAmountAsCurrency(model.commission), QStringLiteral("Position_Commission")},
    };
    QWidget *previous = nullptr;
    for (const auto &[amount, caption] : columns) {
        auto *view =
            new TitleValueLabelView(amount, localized(caption), Palette::text(), Palette::subText(), Fonts::din(14),
                                    Fonts::system(12), 4, 0, Qt::AlignHCenter, Qt::AlignHCenter, this);
        auto make = AnchorLayout::make(view);
        if (previous)
            make.left({previous, A::Right}, 10);
        else
            make.left({this, A::Left}, 15);
        // The columns start at 20 + 22 + 2 + 15 + 25 = 84, just below the 80 points that
        // TradeSharePicture takes from this view. Moving them up would bring their tops into the
        // shared picture.
        make.top({tip, A::Bottom}, 25).width(column).height(40);
        previous = view;
    }
    // Applied once, after the last constraint has been declared.
    AnchorLayout::of(this)->apply();
}

void ClosedTradeProfitView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Palette::background());
    // The line fills the lowest pixel row of the actual height, after the background so that it
    // stays visible.
    p.fillRect(QRectF(0, height() - 1, width(), 1), Palette::line());
}
