/*
 * Turns a configured server text into a titled page and pushes it on the visible navigation stack.
 * open() looks the text up, and its callback passes the result to makePage, which returns null
 * when there is nothing to show. The new page has no owner until it is pushed, so each way out of
 * the callback has to push it or delete it.
 */
#include "CouponIntroduction.h"

#include "base/controller/BaseTextViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"
#include <QLabel>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A text page whose text starts at its top, however tall the header is measured.
class CouponTextViewController : public BaseTextViewController
{
public:
    using BaseTextViewController::BaseTextViewController;
    void setupUI() override
    {
        // The base set-up runs first so that the alignment set here is the one that stays.
        BaseTextViewController::setupUI();
        textL()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
};

} // namespace

namespace CouponIntroduction {

BaseTextViewController *makePage(const std::optional<QString> &serverText)
{
    if (!serverText || serverText->trimmed().isEmpty())
        return nullptr;
    // Text that is not a JSON object gives an empty object here, and a missing or non-string value
    // gives an empty string. Neither is an error: the blocks are skipped and the fallback below
    // takes over.
    const QJsonObject kinds = QJsonDocument::fromJson(serverText->toUtf8()).object();
    // A list rather than a map, because its order is the order on the page. For {"cash": "A",
    // "cashBack": ""} the result is the first heading, "A" and a blank line; the second heading is
    // left out with its empty body.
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
    auto *page = new CouponTextViewController(text);
    page->setObjectName(QStringLiteral("CouponIntroduction"));
    page->navigationItem()->setTitle(localized(QStringLiteral("Introduction")));
    page->setHidesBottomBarWhenPushed(true);
    return page;
}

void open()
{
    FrontConfigModel::lookup(CommonFrontConfigType::bonusTypeDesc, [](const std::optional<QString> &text) {
        // Runs when the lookup answers, so the top screen is looked up here, not when open() was
        // called: the user may have moved on in between.
        BaseTextViewController *page = makePage(text);
        if (!page)
            return;
        ViewController *top = KeyWindow::topViewController();
        if (NavigationController *nav = top ? top->navigationController() : nullptr)
            nav->pushViewController(page, true);
        else
            delete page;
    });
}

} // namespace CouponIntroduction
