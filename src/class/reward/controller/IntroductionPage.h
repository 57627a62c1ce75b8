#pragma once

#include "base/text/AttributedString.h"

#include <QString>

#include <optional>

class BaseTextViewController;

// The "Introduction" page of a server-side rich text: a JSON object with one list of blocks per language, each a
// titled paragraph ({"title", "content"}) or a table ({"title": "Table", "content": rows}). Tables are left out here
// (the withdrawal page's cash-bonus rule hides them).
namespace IntroductionPage {

// The text of the current language; none when the rich text is not such a document.
std::optional<AttributedString> attributedText(const QString &richText);
BaseTextViewController *makePage(const QString &richText);
// Pushes the page on the top screen's stack; nothing when the text cannot be read.
void push(const QString &richText);

} // namespace IntroductionPage
