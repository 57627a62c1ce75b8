#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The server's per-language rich text of the cash-bonus rule: {"en": [blocks], "zh": [...], ...}. A block is
// {"title", "content"}; a block titled exactly "Table" holds rows of {"day", "transferRatio", "maxReward"}.
namespace IntroductionText {

struct Block
{
    bool table = false;
    QString title;
    QString content;
    QList<QStringList> rows; // table blocks: day, transferRatio, maxReward
};

// The language entry to use for an app language code: "zh-Hans" reads "zh"; without an entry, "en".
QString entryCode(const QString &appLanguage);

// The blocks of the chosen language; nothing when the text is not a JSON object or the entry is not a list of
// objects. Table blocks with a non-text cell count as having no rows.
std::optional<QList<Block>> parse(const QString &text, const QString &appLanguage);

} // namespace IntroductionText
