/*
 * Lays out an order's detail rows from top to bottom, puts the optional tip under them and sizes
 * itself to fit. Everything happens once in the constructor: a running offset places each row, and
 * the same offset then gives the tip's position and the final height. Later changes to the data
 * need a new view.
 */
#include "AuditInfoFooterView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace {
// Used both as the row's height and as the step of the offset, so rows touch without overlapping.
constexpr double kRowHeight = 38;
}

AuditInfoFooterView::AuditInfoFooterView(const QList<QMap<QString, QString>> &datas,
                                         const std::optional<AttributedString> &tip, QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("auditFooter"));
    setBackgroundColor(Palette::background());
    // The view is as wide as the screen, whatever the parent's width; the tip is measured against
    // this same width.
    const double width = KitScreen::width();
    double y = 0;
    for (const auto &data : datas) {
        auto *row =
            new HorizonalTitleValueView(data.value(QStringLiteral("title")), data.value(QStringLiteral("content")),
                                        true, Palette::subText(), Palette::text(), Fonts::system(14), Fonts::system(14),
                                        10, Qt::AlignLeft, Qt::AlignRight, std::nullopt, std::nullopt, this);
        AnchorLayout::make(row).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this), y).height(kRowHeight);
        y += kRowHeight;
    }
    // The tip's area: its text's height at the inner width, plus 1, plus 24 (16 above the text, 8 below).
    double tipHeight = 0;
    if (tip) {
        auto *label = makeLabel(QString(), Fonts::system(12), Palette::subText(), this);
        label->setObjectName(QStringLiteral("auditTip"));
        // The text and word wrap must be set before heightForWidth, which measures what the label
        // holds at that moment.
        tip->applyTo(label);
        label->setWordWrap(true);
        // The 30 is the left and right inset of 15 each, and must follow the anchors below.
        const int textHeight = label->heightForWidth(int(width) - 30);
        tipHeight = textHeight + 1 + 24;
        AnchorLayout::make(label)
            .left(leftOf(this), 15)
            .right(rightOf(this), -15)
            .top(topOf(this), y + 16)
            .height(textHeight + 1);
    }
    // Leaves 15 under the content. Five rows and no tip give 190 + 15 = 205; a tip with a text
    // height of 30 adds 55, giving 260.
    resize(int(width), int(std::ceil(y + tipHeight + 15)));
}
