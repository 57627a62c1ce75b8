/*
 * Builds the four column titles of the quote list and keeps the change title in step with the
 * display settings. setupUI() makes the labels, applies the current setting once and then listens
 * for later changes, so the title is right from the start.
 */
#include "QuotationListHeaderView.h"

#include "base/layout/AnchorLayout.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

QuotationListHeaderView::QuotationListHeaderView(const QString &reuseIdentifier, QWidget *parent)
    : BaseHeaderFooterView(reuseIdentifier, parent)
    , textColor(Palette::subText())
    , font(Fonts::system(13))
{
    // textColor and font are already set by the initialiser list, and makeLabel() reads them
    // during setup. Changing them afterwards does not restyle the existing labels.
    setupIfNeeded();
}

QLabel *QuotationListHeaderView::makeLabel(const QString &text)
{
    auto *label = new QLabel(text, contentView());
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, textColor);
    label->setPalette(p);
    return label;
}

void QuotationListHeaderView::setupUI()
{
    using A = AnchorLayout::Attr;
    productL = makeLabel(localized(QStringLiteral("Market_Product")));
    productL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bidL = makeLabel(localized(QStringLiteral("Market_Bid")));
    askL = makeLabel(localized(QStringLiteral("Market_Ask")));
    changeL = makeLabel(localized(QStringLiteral("Deal_Change")));
    // Has to follow the creation of changeL, which it hides or shows.
    quotationSettingChanged();
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::quotationSettingChanged,
                                                [this](const Notification &) { quotationSettingChanged(); });
    const double s = Metrics::kWidthScale();
    QWidget *c = contentView();
    AnchorLayout::make(askL).right({c, A::Right}, -25 * s).centerY({c, A::CenterY}).size(58 * s, 18);
    // The gap of 35 stands for the row's spread column with its gaps, 5 + 25 + 5, which has no
    // title of its own.
    AnchorLayout::make(bidL).right({askL, A::Left}, -35 * s).bottom({askL, A::Bottom}).size(58 * s, 18);
    AnchorLayout::make(changeL).right({bidL, A::Left}, -15 * s).bottom({askL, A::Bottom}).size(62 * s, 18);
    AnchorLayout::make(productL).left({c, A::Left}, 15).bottom({askL, A::Bottom}).height(18);
}

void QuotationListHeaderView::quotationSettingChanged()
{
    // Uses the same switch as the change figure in QuotationListCell, so title and figures go
    // together.
    changeL->setHidden(!QuotationSettingManager::shared().showDesc);
}
