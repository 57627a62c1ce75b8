#include "AuditInfoFooterView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

AuditInfoFooterView::AuditInfoFooterView(const QList<QMap<QString, QString>> &datas,
                                         const std::optional<AttributedString> &tip, QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("auditFooter"));
    setBackgroundColor(Palette::background());
    QWidget *above = nullptr;
    for (const auto &data : datas) {
        auto *row =
            new HorizonalTitleValueView(data.value(QStringLiteral("title")), data.value(QStringLiteral("content")),
                                        true, Palette::subText(), Palette::text(), Fonts::system(14), Fonts::system(14),
                                        10, Qt::AlignLeft, Qt::AlignRight, std::nullopt, std::nullopt, this);
        AnchorLayout::make(row)
            .left(leftOf(this), 15)
            .right(rightOf(this), -15)
            .top(above ? bottomOf(above) : topOf(this), above ? 0 : 10)
            .height(36);
        above = row;
    }
    if (tip) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("auditTip"));
        tip->applyTo(label);
        label->setWordWrap(true);
        AnchorLayout::make(label)
            .left(leftOf(this), 15)
            .right(rightOf(this), -15)
            .top(above ? bottomOf(above) : topOf(this), 12)
            .bottom(bottomOf(this), -12);
    }
    const double width = KitScreen::width();
    resize(int(width), int(std::ceil(AnchorLayout::of(this)->fittingHeight(width))) + 12);
}
