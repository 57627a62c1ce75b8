/*
 * Reads a rich-text document, joins its blocks into one styled text and shows it on a page. push
 * runs the whole path: attributedText parses, makePage wraps the result and pushPage puts it on
 * the top screen's stack. Unreadable input travels along that path as nullopt and then as a null
 * page, which pushPage ignores.
 */
#include "IntroductionPage.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

void IntroductionTextViewController::setupUI()
{
    BaseTextViewController::setupUI();
    textL()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

namespace IntroductionPage {

std::optional<AttributedString> attributedText(const QString &richText)
{
    const QJsonDocument document = QJsonDocument::fromJson(richText.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    // The object holds one list of blocks per language, and this picks the one to show. A missing
    // entry, or one that is not an array, makes the text unreadable.
    const std::optional<QJsonValue> blocks = FrontConfigModel::localizedValue(document.object());
    if (!blocks || !blocks->isArray())
        return std::nullopt;
    TextAttributes paragraph;
    paragraph.lineSpacing = 3;
    paragraph.alignment = Qt::AlignLeft;
    paragraph.breakAnyCharacter = true;
    paragraph.foregroundColor = Palette::text();
    AttributedString text;
    for (const QJsonValue &value : blocks->toArray()) {
        // One entry that is not an object rejects the whole text, including blocks already
        // appended, so a page is never shown half read.
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject block = value.toObject();
        const QString title = block.value(QStringLiteral("title")).toString();
        // The exact title "Table" marks a table, which is skipped. For the blocks {"title": "A",
        // "content": "B"} and then a "Table", the result is "A", a blank line, "B" and a blank
        // line.
        if (title == u"Table")
            continue;
        const QString content = block.value(QStringLiteral("content")).toString();
        if (!title.isEmpty()) {
            TextAttributes heading = paragraph;
            heading.font = Fonts::system(14, QFont::DemiBold);
            text.append(AttributedString(title + QStringLiteral("\n\n"), heading));
        }
        if (!content.isEmpty()) {
            TextAttributes body = paragraph;
            body.font = Fonts::system(14);
            text.append(AttributedString(content + QStringLiteral("\n\n"), body));
        }
    }
    // May be empty, for instance when the list holds nothing but tables. That still counts as
    // read, so makePage builds a page for it.
    return text;
}

IntroductionTextViewController *makePage(const QString &richText)
{
    const std::optional<AttributedString> text = attributedText(richText);
    if (!text)
        return nullptr;
    auto *page = new IntroductionTextViewController(*text);
    page->setObjectName(QStringLiteral("IntroductionPage"));
    page->navigationItem()->setTitle(localized(QStringLiteral("Introduction")));
    page->setHidesBottomBarWhenPushed(true);
    return page;
}

void push(const QString &richText)
{
    pushPage(makePage(richText));
}

// Takes ownership of the page: it goes to the navigation stack or is deleted here, so callers must
// not use the pointer afterwards.
void pushPage(BaseTextViewController *page)
{
    if (!page)
        return;
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav = top ? top->navigationController() : nullptr;
    if (!nav) {
        delete page;
        return;
    }
    nav->pushViewController(page, true);
}

} // namespace IntroductionPage
