/*
 * Draws two kinds of record row, one with two lines of text and one with three columns. In both,
 * setModel makes sure the labels exist, has CashBackRules turn the record into display strings and
 * copies these into the labels. The history cell must also measure its labels and run the layout
 * again for each record, because its anchors depend on text widths; the withdraw cell's columns
 * are fixed. The cells decide only fonts, colours and places, while wording and tones come from
 * the rules.
 */
#include "CashBackRecordCells.h"

#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a tone added
// later. The text tone leaves the switch and takes the colour after it.
QColor toneColor(CashBackRules::Tone tone)
{
    switch (tone) {
    case CashBackRules::Tone::rise:
        return Palette::increase();
    case CashBackRules::Tone::fall:
        return Palette::decrease();
    case CashBackRules::Tone::disabled:
        return Palette::disabledTheme();
    case CashBackRules::Tone::text:
        break;
    }
    return Palette::text();
}

QLabel *line(const QFont &font, const QColor &color, QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(QString(), font, color, parent);
    label->setWordWrap(false);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

CashBackHistoryCell::CashBackHistoryCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}

void CashBackHistoryCell::setupUI()
{
    QWidget *content = contentView();
    m_sourceLabel = line(Fonts::system(15, QFont::Medium), Palette::text(), content, "source");
    m_amountLabel = line(Fonts::system(15, QFont::Medium), Palette::text(), content, "amount");
    m_expireLabel = line(Fonts::system(13), Palette::subText(), content, "expire");
    m_descLabel = line(Fonts::system(13), Palette::text(), content, "desc");
    // The amount has no width anchor and keeps the width of its text. The source stops at least 15
    // before it, so a long source gives way and the amount does not. The second line does the same
    // with desc and expire. Vertically the first line runs from 18 to 37 and the second from 46 to
    // 63.
    AnchorLayout::make(m_amountLabel).right(rightOf(content), -15).top(topOf(content), 18).height(19);
    AnchorLayout::make(m_sourceLabel)
        .left(leftOf(content), 15)
        .top(topOf(content), 18)
        .height(19)
        .rightAtMost(leftOf(m_amountLabel), -15);
    AnchorLayout::make(m_descLabel).right(rightOf(content), -15).top(bottomOf(m_sourceLabel), 9).height(17);
    AnchorLayout::make(m_expireLabel)
        .left(leftOf(m_sourceLabel))
        .top(bottomOf(m_sourceLabel), 9)
        .height(17)
        .rightAtMost(leftOf(m_descLabel), -15);
}

void CashBackHistoryCell::setModel(const std::optional<CashBackRecordsModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    const CashBackRules::HistoryRow row = CashBackRules::historyRow(*model);
    m_sourceLabel->setText(row.source);
    m_amountLabel->setText(row.amount);
    // Both tones are set for every record, since a reused cell still has the colours of the one
    // before.
    setLabelColor(m_amountLabel, toneColor(row.amountTone));
    m_expireLabel->setText(row.expire);
    m_descLabel->setText(row.desc);
    setLabelColor(m_descLabel, toneColor(row.descTone));
    // The labels must have the size of their new text before the anchors are applied; otherwise
    // the right-hand labels would be placed, and the left-hand ones limited, by the previous
    // widths.
    for (QLabel *label : {m_sourceLabel, m_amountLabel, m_expireLabel, m_descLabel})
        label->adjustSize();
    AnchorLayout::of(contentView())->apply();
}

CashBackWithdrawCell::CashBackWithdrawCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}

void CashBackWithdrawCell::setupUI()
{
    QWidget *content = contentView();
    const QFont font = Fonts::system(13, QFont::Medium);
    m_exchangeTimeL = line(font, Palette::text(), content, "date");
    m_quantityL = line(font, Palette::text(), content, "amount");
    m_quantityL->setAlignment(Qt::AlignCenter);
    m_statusL = line(font, Palette::text(), content, "status");
    // setAlignment replaces the vertical part too, so AlignVCenter has to be repeated to keep the
    // text in the middle of the row.
    m_statusL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With a screen width of 375 a column is 0.3 * 345 = 103.5. In a row of that width the columns
    // cover 15 to 118.5, 135.75 to 239.25 and 256.5 to 360, which leaves 17.25 between them.
    const double column = 0.3 * (Metrics::kScreenWidth() - 30);
    AnchorLayout::make(m_exchangeTimeL)
        .left(leftOf(content), 15)
        .width(column)
        .top(topOf(content))
        .bottom(bottomOf(content));
    AnchorLayout::make(m_quantityL)
        .centerX(centerXOf(content))
        .width(column)
        .top(topOf(content))
        .bottom(bottomOf(content));
    AnchorLayout::make(m_statusL)
        .right(rightOf(content), -15)
        .width(column)
        .top(topOf(content))
        .bottom(bottomOf(content));
}

void CashBackWithdrawCell::setModel(const std::optional<CashBackWithdrawRecordsModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    const CashBackRules::ExchangeRow row = CashBackRules::exchangeRow(*model);
    // New text moves nothing here, because no anchor depends on a label's text, so no layout pass
    // follows.
    m_exchangeTimeL->setText(row.date);
    m_quantityL->setText(row.amount);
    m_statusL->setText(row.status);
}
