#pragma once

#include "base/text/AttributedString.h"

#include <QString>

#include <optional>

#include "base/controller/BaseTextViewController.h"

// The "Introduction" page of a server-side rich text: a JSON object with one list of blocks per language, each a
// titled paragraph ({"title", "content"}) or a table ({"title": "Table", "content": rows}). Tables are left out here
// (the withdrawal page's cash-bonus rule hides them).
// A text page whose text starts at its top, however tall the header is measured.
class IntroductionTextViewController : public BaseTextViewController
{
    Q_OBJECT
public:
    using BaseTextViewController::BaseTextViewController;
    void setupUI() override;
};

namespace IntroductionPage {

// The text of the current language; none when the rich text is not such a document.
std::optional<AttributedString> attributedText(const QString &richText);
IntroductionTextViewController *makePage(const QString &richText);
// Pushes the page on the top screen's stack; nothing when the text cannot be read.
void push(const QString &richText);
// Pushes a page on the top screen's stack, or drops it when there is no stack.
void pushPage(BaseTextViewController *page);

} // namespace IntroductionPage
