/*
 * Lets the user choose a deposit amount, by tapping a preset chip or by typing, and shows what it
 * costs. setChannel stores the channel, reloads the chips and lays the row out. A tapped chip or a
 * finished, valid entry goes out through customAmountBlock, and the page hands the rate and amount
 * back through updateAmountInfo, which fills the field and the information text. Geometry is
 * computed by hand in relayout; refreshTableHeight must follow it, because it reports the card
 * height that relayout has just set.
 */
#include "DepositCustomAmountCell.h"

#include "DepositCustomQuickAmountCell.h"
#include "DepositViewStyle.h"
#include "base/text/AttributedString.h"
#include "base/view/BaseView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "class/deposit/model/DepositAmounts.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {
// Applied in setupUI and again after each information text. An empty label is given a height of
// 15, which is just the bottom inset.
const QMarginsF kInformationEdge(15, 0, 15, 15);

// Looked up on each call instead of being kept, so the texts follow what the localization tables
// return at that moment.
DepositAmounts::InfoTexts infoTexts()
{
    DepositAmounts::InfoTexts t;
    t.bonus = localized(QStringLiteral("Ranking_Bonus"));
    t.convertUsdt = localized(QStringLiteral("USDT_ConvertUsdt"));
    t.actualAmountPaid = localized(QStringLiteral("Deposit_ActualAmountPaid"));
    t.fee = localized(QStringLiteral("Remit_Fee"));
    return t;
}
} // namespace

DepositCustomAmountCell::DepositCustomAmountCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void DepositCustomAmountCell::setupUI()
{
    setSelectionStyle(SelectionStyle::None);
    auto *bg = new BaseView(contentView());
    bg->setObjectName(QStringLiteral("rowBackground"));
    bg->setBackgroundColor(Palette::lightBackground());
    bg->lower();
    m_container = new BaseView(contentView());
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);

    m_collection = new CollectionView(m_container);
    m_collection->setObjectName(QStringLiteral("amountChips"));
    m_collection->registerClass<DepositCustomQuickAmountCell>();
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    // Three chips per line: the 90 is 30 of card margins, 30 of section insets and two gaps of 15.
    // On a screen 375 wide this gives 285 / 3 - 1 = 94; the chips, gaps and insets take 342 of the
    // card's 345, so rounding does not push the third chip to the next line.
    const double itemWidth = (Metrics::kScreenWidth() - 90) / 3 - 1;
    m_collection->itemSize = QSizeF(itemWidth, 55);
    m_collection->minimumLineSpacing = 15;
    m_collection->minimumInteritemSpacing = 15;
    m_collection->sectionInset = QMarginsF(15, 0, 15, 0);

    m_fieldView = new BaseTipTextField(m_container);
    m_fieldView->setObjectName(QStringLiteral("amountField"));
    QPointer<DepositCustomAmountCell> self(this);
    // textChanged also fires for text set by code; m_settingText keeps updateAmountInfo's own
    // change from being handled as typing.
    connect(m_fieldView->field(), &QLineEdit::textChanged, this, [self](const QString &text) {
        if (self && !self->m_settingText)
            self->amountTextChanged(text);
    });
    m_fieldView->didEndEndingBlock = [self](const QString &text) {
        if (self)
            self->amountEditingEnded(text);
    };

    m_informationLabel = new EdgeLabel(m_container);
    m_informationLabel->setObjectName(QStringLiteral("informationLabel"));
    // Spaced lines: rich text, drawn by the label inside its insets.
    m_informationLabel->setTextFormat(Qt::RichText);
    m_informationLabel->setEdge(kInformationEdge);
    m_informationLabel->setFont(Fonts::system(12));
    m_informationLabel->setTextColor(Palette::subText());
    m_informationLabel->setWordWrap(true);
    m_informationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    relayout();
}

// A missing channel leaves the row as it was. The channel is stored before the reload because the
// data source methods read it, and the field's visibility is set before relayout, which decides by
// it whether to reserve room. The information text stays until the next updateAmountInfo.
void DepositCustomAmountCell::setChannel(const std::optional<DepositChannelModel> &channel)
{
    if (!channel)
        return;
    setupIfNeeded();
    m_channel = channel;
    m_fieldView->field()->setPlaceholderText(DepositAmounts::limitRange(*channel, false));
    QPalette p = m_fieldView->field()->palette();
    p.setColor(QPalette::PlaceholderText, Palette::subText());
    m_fieldView->field()->setPalette(p);
    m_collection->reloadData();
    updateCollectionHeight();
    m_fieldView->setVisible(!(channel->amountList && channel->amountList->customAmountDisable));
    relayout();
    refreshTableHeight();
}

void DepositCustomAmountCell::updateCollectionHeight()
{
    m_gridHeight = DepositAmounts::grid(m_channel).height;
}

double DepositCustomAmountCell::gridTop() const
{
    return m_gridHeight > 0 ? 22 : 0;
}

// Stacks chips, field and information from top to bottom and sizes the card to the sum. With a
// grid 125 high, y is 22 + 125 = 147; the field starts at 167, and if it is 66 high with no
// information, the card ends at 167 + 66 + 15 = 248.
void DepositCustomAmountCell::relayout()
{
    // A resize can arrive before setupUI has created the views.
    if (!m_container)
        return;
    const double width = Metrics::kScreenWidth() - 30;
    m_collection->setGeometry(0, int(gridTop()), int(width), int(m_gridHeight));
    double y = gridTop() + m_gridHeight;
    // isVisibleTo asks whether the field would show with its card, so a row that is not yet on
    // screen is measured correctly. Before a channel is set, room for the field is kept.
    if (m_fieldView->isVisibleTo(m_container) || !m_channel) {
        y += 20;
        // Room for one tip line is always kept, so that the tip coming and going while the user types does not
        // change the row's height (a table reload would end the typing).
        QLabel *tipLabel = m_fieldView->tipLabel();
        const int tipHeight = tipLabel->text().isEmpty() ? 0 : tipLabel->heightForWidth(int(width) - 30);
        const int tipLine = Fonts::linesHeight(tipLabel->font(), 1) + 2;
        // Replaces the tip's share of the hint by at least one line. With a line of 16, a hint of
        // 60 without a tip gives 76, and a hint of 76 that includes a one-line tip also gives 76.
        const int fieldHeight = m_fieldView->sizeHint().height() - tipHeight + std::max(tipLine, tipHeight);
        m_fieldView->setGeometry(0, int(y), int(width), fieldHeight);
        y += fieldHeight;
    } else {
        y += 15;
    }
    // The label's own wrapped height at its width, insets included.
    const int infoHeight = m_informationText.isEmpty() ? 15 : m_informationLabel->heightForWidth(int(width));
    m_informationLabel->setGeometry(0, int(y), int(width), infoHeight);
    y += infoHeight;
    m_container->setGeometry(15, 0, int(width), int(y));
    if (QWidget *bg = contentView()->findChild<QWidget *>(QStringLiteral("rowBackground")))
        bg->setGeometry(0, 0, contentView()->width(), contentView()->height());
}

// Returns the card height from the last relayout, or 200 as an estimate before the views exist.
double DepositCustomAmountCell::preferredHeight() const
{
    return m_container ? m_container->height() : 200;
}

void DepositCustomAmountCell::resizeEvent(QResizeEvent *event)
{
    BaseTableViewCell::resizeEvent(event);
    relayout();
}

// Reports only real changes. The new height is stored before the callback, so a call that comes
// back here with the same height ends at once. It is stored even with no callback set, so
// heightChanged has to be set before the first setChannel to hear of that height.
void DepositCustomAmountCell::refreshTableHeight()
{
    const double height = preferredHeight();
    if (height == m_reportedHeight)
        return;
    m_reportedHeight = height;
    if (heightChanged)
        heightChanged();
}

// Zero without a preset list, which is why cellForItem can dereference the channel and its list
// unchecked.
int DepositCustomAmountCell::numberOfItems(CollectionView *, int)
{
    return m_channel && m_channel->amountList ? int(m_channel->amountList->amount.size()) : 0;
}

BaseCollectionViewCell *DepositCustomAmountCell::cellForItem(CollectionView *view, IndexPath indexPath)
{
    // The unchecked cast relies on this being the class registered in setupUI.
    auto *cell = static_cast<DepositCustomQuickAmountCell *>(
        view->dequeueReusableCell(QStringLiteral("DepositCustomQuickAmountCell"), indexPath));
    const DepositAmountListModel &list = *m_channel->amountList;
    cell->setModel(DepositCustomQuickAmountCell::Model{list.currencySymbol + list.amount.value(indexPath.row),
                                                       indexPath.row == list.u_currentIndex});
    return cell;
}

// Changes the index in a copy and passes it through setChannel, so the chips are redrawn by the
// usual path. Tapping row 2 sets u_currentIndex to 2, and cellForItem then marks that row as
// selected. The amount is reported last, when the row already shows the choice.
void DepositCustomAmountCell::didSelectItem(CollectionView *, IndexPath indexPath)
{
    if (!m_channel) {
        m_collection->reloadData();
        return;
    }
    DepositChannelModel channel = *m_channel;
    if (channel.amountList)
        channel.amountList->u_currentIndex = indexPath.row;
    setChannel(channel);
    if (!channel.amountList)
        return;
    // A preset without a US-dollar amount reports nothing: its shown amount is in another currency.
    if (const auto amount = DepositAmounts::chipAmount(channel, indexPath.row); amount && customAmountBlock)
        customAmountBlock(*amount);
}

// Only updates the tip while the user types; the amount itself is reported by amountEditingEnded.
void DepositCustomAmountCell::amountTextChanged(const QString &text)
{
    if (!m_channel || text.isEmpty())
        return;
    m_tipError = !DepositAmounts::isWithinLimits(text, *m_channel);
    QLabel *tip = m_fieldView->tipLabel();
    tip->setText(m_tipError ? localized(QStringLiteral("WithDraw_LimitTip")) : QString());
    DepositViewStyle::setTextColor(tip, m_tipError ? Palette::red() : Palette::subText());
    relayout();
    refreshTableHeight();
}

// Checks the limits again on the final text, so an amount outside them is never reported from
// here.
void DepositCustomAmountCell::amountEditingEnded(const QString &text)
{
    if (!m_channel || text.isEmpty() || !DepositAmounts::isWithinLimits(text, *m_channel))
        return;
    // Reported on the next turn of the event loop: the field also loses focus while its window closes, when the
    // page must not start a request.
    QPointer<DepositCustomAmountCell> self(this);
    // The text is captured by value, so the amount reported is the one present when editing ended.
    QTimer::singleShot(0, this, [self, text] {
        if (self && self->customAmountBlock && self->window()->isVisible())
            self->customAmountBlock(text);
    });
}

void DepositCustomAmountCell::updateAmountInfo(const DepositChannelRateModel &rate,
                                               const FirstDepositNoviceModel &model, const DepositChannelModel &channel)
{
    QLineEdit *field = m_fieldView->field();
    // Compared as parsed decimals rather than as strings, so a field that already holds the same
    // value is not rewritten. If either side does not parse, the field takes the model's text.
    const auto shown = Decimal::parse(field->text());
    const auto money = Decimal::parse(model.money);
    if (field->text().isEmpty() || !shown || !money || !(*shown == *money)) {
        // setText emits textChanged before it returns, so raising the flag around this one call is
        // enough.
        m_settingText = true;
        field->setText(model.money);
        m_settingText = false;
    }
    m_informationText = DepositAmounts::amountInformation(rate, model, channel, infoTexts());
    AttributedString(m_informationText,
                     TextAttributes::spacedLines(Fonts::system(12), Palette::subText(), Qt::AlignLeft))
        .applyTo(m_informationLabel);
    // A label polished while smaller than its insets (empty, 15 high) lost them: the text is inset again.
    m_informationLabel->setEdge(kInformationEdge);
    relayout();
    refreshTableHeight();
}

QString DepositCustomAmountCell::informationText() const
{
    return m_informationText;
}

QString DepositCustomAmountCell::tipText() const
{
    return m_fieldView->tipLabel()->text();
}
