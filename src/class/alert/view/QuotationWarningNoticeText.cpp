/*
 * Styles a fired alert's notice for display. noticeAttributedText looks up the live symbol, lets
 * QuotationWarningNotice::make choose the prices and format the lines, then appends one styled
 * piece after another. riseColour supplies the price colours from the directions that make
 * returned.
 */
#include "QuotationWarningNoticeText.h"

#include "class/alert/model/QuotationWarningNotice.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "platform/Localization.h"

QColor riseColour(CommonDirectionType type)
{
    switch (type) {
    case CommonDirectionType::increase:
        return RiseFallColor::current().increase;
    case CommonDirectionType::decrease:
        return RiseFallColor::current().decrease;
    case CommonDirectionType::hold:
        break;
    }
    // Reached by hold, and also by a value outside the listed cases.
    return Palette::subText();
}

AttributedString noticeAttributedText(const QuotationWarningNotificationModel &payload, const QTimeZone &zone)
{
    const QuotationWarningNotice notice =
        QuotationWarningNotice::make(payload, QuotationManager::shared().findSymbol(payload.symbolCode), zone);
    TextAttributes paragraph;
    paragraph.lineSpacing = 5;
    paragraph.alignment = Qt::AlignLeft;
    paragraph.breakAnyCharacter = true;
    // Each piece starts from a copy of the shared paragraph settings, so only font and colour
    // differ between pieces.
    const auto piece = [&paragraph](const QString &text, double size, std::optional<QColor> colour) {
        TextAttributes attributes = paragraph;
        attributes.font = Fonts::system(size);
        attributes.foregroundColor = colour;
        return AttributedString(text, attributes);
    };
    AttributedString text;
    // Joined, the pieces give the same characters as QuotationWarningNotice::text, so a change of
    // wording belongs in both. The labels pass no colour of their own.
    text.append(piece(localized(QStringLiteral("Market_Bid")) + QLatin1Char(':'), 14, std::nullopt));
    text.append(piece(notice.bid + QStringLiteral("  "), 14, riseColour(notice.bidRise)));
    text.append(piece(localized(QStringLiteral("Market_Ask")) + QLatin1Char(':'), 14, std::nullopt));
    text.append(piece(notice.ask + QLatin1Char('\n'), 14, riseColour(notice.askRise)));
    text.append(piece(notice.conditionLine + QLatin1Char('\n'), 12, Palette::text()));
    text.append(piece(notice.timeLine, 12, Palette::text()));
    return text;
}
