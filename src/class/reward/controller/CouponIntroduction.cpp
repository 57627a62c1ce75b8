#include "CouponIntroduction.h"

#include "IntroductionPage.h"
#include "base/controller/NavigationItem.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace CouponIntroduction {

BaseTextViewController *makePage(const std::optional<QString> &serverText)
{
    if (!serverText || serverText->trimmed().isEmpty())
        return nullptr;
    const QJsonObject kinds = QJsonDocument::fromJson(serverText->toUtf8()).object();
    const QList<QPair<QString, QString>> blocks{
        {localized(QStringLiteral("Ranking_Bonus")), kinds.value(QStringLiteral("cash")).toString()},
        {localized(QStringLiteral("Bonus_CashBack")), kinds.value(QStringLiteral("cashBack")).toString()},
    };
    TextAttributes paragraph;
    paragraph.lineSpacing = 3;
    paragraph.foregroundColor = Palette::text();
    AttributedString text;
    for (const auto &[title, body] : blocks) {
        if (body.isEmpty())
            continue;
        TextAttributes heading = paragraph;
        heading.font = Fonts::system(14, QFont::DemiBold);
        text.append(AttributedString(title + QStringLiteral("\n"), heading));
        TextAttributes content = paragraph;
        content.font = Fonts::system(14);
        text.append(AttributedString(body + QStringLiteral("\n\n"), content));
    }
    // Not the expected object: the text as the server wrote it.
    if (text.isEmpty()) {
        TextAttributes content = paragraph;
        content.font = Fonts::system(14);
        text = AttributedString(*serverText, content);
    }
    auto *page = new IntroductionTextViewController(text);
    page->setObjectName(QStringLiteral("CouponIntroduction"));
    page->navigationItem()->setTitle(localized(QStringLiteral("Introduction")));
    page->setHidesBottomBarWhenPushed(true);
    return page;
}

void open()
{
    FrontConfigModel::lookup(CommonFrontConfigType::bonusTypeDesc,
                             [](const std::optional<QString> &text) { IntroductionPage::pushPage(makePage(text)); });
}

} // namespace CouponIntroduction
