/*
 * Shows a fixed title and the page's extra prompt in a rounded box, and sizes itself to the screen
 * width. The prompt is read during construction and the model is not kept, so a changed prompt
 * needs a new view. Box, title and prompt are anchored in one vertical chain, from which the final
 * height is computed.
 */
#include "WithdrawalTextFooterView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/text/AttributedString.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

WithdrawalTextFooterView::WithdrawalTextFooterView(const WithdrawalPageInfoModel &pageInfo, QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("tipsFooter"));
    setBackgroundColor(Palette::lightBackground());
    auto *box = new BaseView(this);
    box->setBackgroundColor(Palette::background());
    box->setCornerRadius(15);
    QLabel *title = makeLabel(localized(QStringLiteral("Withdrawal_Tip_Title")), Fonts::system(16, QFont::Medium),
                              Palette::text(), box);
    auto *prompt = new QLabel(box);
    prompt->setObjectName(QStringLiteral("extraPrompt"));
    TextAttributes attributes;
    attributes.font = Fonts::system(12);
    attributes.foregroundColor = Palette::subText();
    attributes.lineSpacing = 3;
    attributes.alignment = Qt::AlignJustify;
    attributes.breakAnyCharacter = true;
    // The spacing, justification and break rule travel with the attributed text, so a later plain
    // setText() on the label would not carry them.
    AttributedString(pageInfo.extraPrompt, attributes).applyTo(prompt);
    prompt->setWordWrap(true);

    AnchorLayout::make(box)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(topOf(this))
        .bottom(bottomOf(this), -20);
    AnchorLayout::make(title).left(leftOf(box), 15).top(topOf(box), 20);
    // An empty prompt drops the gap of 12 under the title to 0, leaving just the bottom padding of
    // 20.
    AnchorLayout::make(prompt)
        .left(leftOf(box), 15)
        .right(rightOf(box), -15)
        .top(bottomOf(title), pageInfo.extraPrompt.isEmpty() ? 0 : 12)
        .bottom(bottomOf(box), -20);
    const double width = KitScreen::width();
    resize(int(width), int(std::ceil(AnchorLayout::of(this)->fittingHeight(width))));
}
