#pragma once

#include "base/text/AttributedString.h"

#include <QString>
#include <QStringList>

// Server rules (HTML) as static rich text: the words with their colours, weights and sizes, paragraph by paragraph.
// Nothing in it runs or loads: scripts, styles sheets, frames and objects are dropped with their content, images
// and any other resource are never fetched (local or remote), and links become plain words that open nothing.
namespace RulesText {
AttributedString fromHtml(const QString &html);
// Several server texts one after another, each read as above (a missing one counts as empty).
AttributedString joined(const QStringList &htmlTexts);
} // namespace RulesText
