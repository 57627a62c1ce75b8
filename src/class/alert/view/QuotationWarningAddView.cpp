/*
 * Builds the alert form and keeps it tied to the alert inside the shared viewModel. setupUI
 * creates the rows, gives each option a callback made by writer, stacks the rows with anchors and
 * ends in refreshViews, which fills the controls from the alert. From then on taps and typed
 * prices go straight into that alert, with no separate save step here. As refreshViews runs only
 * from setupUI, viewModel must be assigned before that call for the stored choices to show.
 */
#include "QuotationWarningAddView.h"

#include "QuotationAddWarningGridView.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/layout/AnchorLayout.h"
#include "class/alert/controller/AlertViews.h"
#include "class/alert/model/QuotationWarningForm.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {
// The form's section titles stand on white, in the secondary text colour.
class WhiteSectionHeader : public BaseSectionHeaderView
{
public:
    using BaseSectionHeaderView::BaseSectionHeaderView;

protected:
    // Replaces the base class's painting altogether instead of adding to it.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Palette::background()); }
};

// Height of one line of options; the frequency row takes two.
constexpr double rowHeight = 45;
} // namespace

QuotationWarningAddView::QuotationWarningAddView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
}

QWidget *QuotationWarningAddView::sectionHeader(const QString &key)
{
    auto *header = new WhiteSectionHeader(localized(key), 25, this);
    QPalette p = header->titleLabel()->palette();
    p.setColor(QPalette::WindowText, Palette::subText());
    header->titleLabel()->setPalette(p);
    return header;
}

// The options placed in a row become its direct children, which is what makes each row a radio
// group of its own. Putting two groups into one row would let them clear each other.
QWidget *QuotationWarningAddView::optionRow(const QString &name, double height)
{
    auto *row = new QWidget(this);
    row->setObjectName(name);
    row->resize(int(Metrics::kScreenWidth()), int(height));
    return row;
}

// Wraps a change so that it can serve as an option's callback. The view model and alert are looked
// up at each call, not captured, so the change reaches whichever alert the form holds then. If the
// form, the view model or the alert is gone, the tap changes nothing in the model.
std::function<void()>
QuotationWarningAddView::writer(std::function<void(QuotationWarningAddView *, QuotationWarningModel &)> change)
{
    QPointer<QuotationWarningAddView> self(this);
    return [self, change = std::move(change)] {
        if (self && self->viewModel && self->viewModel->warning)
            change(self, *self->viewModel->warning);
    };
}

void QuotationWarningAddView::setupUI()
{
    using A = AnchorLayout::Attr;
    const double width = Metrics::kScreenWidth();

    m_header = new QuotationWarningHeaderView(this);
    m_header->symbol = viewModel ? viewModel->symbol : std::nullopt;
    m_header->reloadData();
    AnchorLayout::make(m_header).top({this, A::Top}).left({this, A::Left}).right({this, A::Right}).height(78);

    // Choosing a side also replaces the price, a typed one included, with that side's quote. With
    // bid 1.1000 and ask 1.1002, tapping the ask option sets the direction to BUY and the price to
    // 1.1002. Without a symbol the price becomes empty. writer has already checked viewModel
    // before this runs, and m_editView is read at the tap, by which time setupUI has created it.
    const auto benchmark = [](bool ask) {
        return [ask](QuotationWarningAddView *form, QuotationWarningModel &warning) {
            const auto &symbol = form->viewModel->symbol;
            warning.direction = ask ? QStringLiteral("BUY") : QStringLiteral("SELL");
            warning.price = !symbol ? QString() : ask ? symbol->ask : symbol->bid;
            if (form->m_editView->field())
                form->m_editView->field()->setText(warning.price);
        };
    };
    QWidget *benchmarkHeader = sectionHeader(QStringLiteral("Deal_Warning_Benchmark"));
    QWidget *benchmarkRow = optionRow(QStringLiteral("benchmark"), rowHeight);
    // The flags given to the options here are only starting values. refreshViews overwrites them
    // from the alert, and they stay only when the view model, symbol or alert is missing.
    m_benchmarkBid = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Benchmark_Bid")), true,
                                                     writer(benchmark(false)), benchmarkRow);
    m_benchmarkAsk = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Benchmark_Ask")), false,
                                                     writer(benchmark(true)), benchmarkRow);

    // Capturing the bare pointer is enough because the codes passed in are string literals, which
    // live as long as the program. A pointer to a temporary string would dangle by the time of the
    // tap.
    const auto compare = [](const char *code) {
        return [code](QuotationWarningAddView *, QuotationWarningModel &w) { w.compareOperator = QLatin1String(code); };
    };
    QWidget *directionHeader = sectionHeader(QStringLiteral("Deal_Warning_Direction_Price"));
    QWidget *directionRow = optionRow(QStringLiteral("direction"), rowHeight);
    m_directionMore = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Direction_Price_More")),
                                                      true, writer(compare("GE")), directionRow);
    m_directionLess = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Direction_Price_Less")),
                                                      false, writer(compare("LE")), directionRow);

    QWidget *priceRow = optionRow(QStringLiteral("price"), rowHeight);
    auto *editViewLabel = new QLabel(localized(QStringLiteral("Deal_Price")), priceRow);
    editViewLabel->setFont(Fonts::system(14));
    QPalette p = editViewLabel->palette();
    p.setColor(QPalette::WindowText, Palette::text());
    editViewLabel->setPalette(p);
    m_editView = new AmountAddOrMinusView(priceRow);
    m_editView->setObjectName(QStringLiteral("priceStepper"));
    m_editView->resize(QSizeF(98.5, 18).toSize());
    m_editView->setupUI();
    // Set after the stepper's own set-up, whose empty field is no change of the price.
    m_editView->valueChangedBlock = [self = QPointer<QuotationWarningAddView>(this)](const QString &text) {
        if (self && self->viewModel && self->viewModel->warning)
            self->viewModel->warning->price = text;
    };
    AnchorLayout::make(m_editView).right({priceRow, A::Right}, -15).centerY({priceRow, A::CenterY}).size(98.5, 18);
    AnchorLayout::make(editViewLabel).left({priceRow, A::Left}, 15).centerY({m_editView, A::CenterY});

    const auto remind = [](const char *code) {
        return [code](QuotationWarningAddView *, QuotationWarningModel &w) { w.alarmType = QLatin1String(code); };
    };
    QWidget *remindHeader = sectionHeader(QStringLiteral("Deal_Warning_Frequency"));
    // Two lines tall, 90 in all, because the third frequency option is anchored below the first.
    QWidget *remindRow = optionRow(QStringLiteral("frequency"), 2 * rowHeight);
    m_remindOnce = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Frequency_Once")), true,
                                                   writer(remind("ONLY_ONCE")), remindRow);
    m_remindPerDay = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Frequency_Per_Day")), false,
                                                     writer(remind("DAY_ONCE")), remindRow);
    m_remindEveryTime = new QuotationAddWarningGridView(localized(QStringLiteral("Deal_Warning_Frequency_Every_Time")),
                                                        false, writer(remind("EVERY_ONCE")), remindRow);
    // Hidden but still created and anchored, so the row keeps its second line and refreshViews can
    // set its flag like the others.
    m_remindEveryTime->hide();

    // Each row's first option 15 from the left edge, its second 15 from the right edge.
    const QSizeF option((width - 30) / 2, rowHeight);
    // The two options meet in the middle without overlap. With a width of 375 each is 172.5 wide:
    // the first ends at 15 + 172.5 = 187.5, and the second starts at 375 - 15 - 172.5 = 187.5.
    for (auto [row, first, second] : {std::tuple{benchmarkRow, m_benchmarkBid, m_benchmarkAsk},
                                      std::tuple{directionRow, m_directionMore, m_directionLess},
                                      std::tuple{remindRow, m_remindOnce, m_remindPerDay}}) {
        AnchorLayout::make(first).left({row, A::Left}, 15).top({row, A::Top}).size(option);
        AnchorLayout::make(second).right({row, A::Right}, -15).top({row, A::Top}).size(option);
    }
    AnchorLayout::make(m_remindEveryTime).left({remindRow, A::Left}, 15).top({m_remindOnce, A::Bottom}).size(option);

    // Each view hangs from the bottom of the one before it, so the order of this list is the order
    // on screen. A new row needs only an entry here with its height.
    QWidget *above = m_header;
    for (auto [view, height] :
         {std::pair{benchmarkHeader, 25.0}, std::pair{benchmarkRow, rowHeight}, std::pair{directionHeader, 25.0},
          std::pair{directionRow, rowHeight}, std::pair{priceRow, rowHeight}, std::pair{remindHeader, 25.0},
          std::pair{remindRow, 2 * rowHeight}}) {
        AnchorLayout::make(view).top({above, A::Bottom}).left({this, A::Left}).right({this, A::Right}).height(height);
        above = view;
    }
    // After the loop, above is the frequency row. Tying it to the form's bottom closes the
    // vertical chain, from which the fitted height follows: 78 for the header, 3 × 25 for the
    // titles, 3 × 45 for the single rows and 90 for the last one give 378.
    AnchorLayout::make(above).bottom({this, A::Bottom});
    resize(int(width), int(AnchorLayout::of(this)->fittingHeight(width)));
    // Keeps a surrounding layout from squeezing the form below its fitted height.
    setMinimumHeight(height());
    AnchorLayout::of(this)->apply();
    refreshViews();
}

// Requires viewModel and its symbol to be set, since both are dereferenced unchecked; refreshViews
// tests them before calling.
void QuotationWarningAddView::refreshReferencePrices()
{
    const QuotationSymbolModel &symbol = *viewModel->symbol;
    m_header->symbol = symbol;
    m_header->reloadData();
    // Comes after reloadData so that this combined bid and ask line is the text left on the label.
    m_header->priceL()->setTextFormat(Qt::PlainText);
    m_header->priceL()->setText(localized(QStringLiteral("Deal_Waring_Reference_Price")) + QLatin1Char(' ') +
                                localized(QStringLiteral("Market_Bid")) + QStringLiteral(": ") + symbol.bid +
                                QLatin1Char(' ') + localized(QStringLiteral("Market_Ask")) + QStringLiteral(": ") +
                                symbol.ask);
}

// Copies the alert into the controls. It needs the symbol as well as the alert and changes nothing
// if either is missing.
void QuotationWarningAddView::refreshViews()
{
    if (!viewModel || !viewModel->symbol || !viewModel->warning)
        return;
    const QuotationSymbolModel &symbol = *viewModel->symbol;
    QuotationWarningModel &warning = *viewModel->warning;
    // The reference prices are those of the symbol as the screen opened; they do not follow quotes.
    refreshReferencePrices();

    // The two flags of a pair are opposites, so exactly one option is on whatever the stored code
    // is. A direction not read as buy selects the bid side, and a comparison not read as le
    // selects the "more" option.
    const bool buy = QuotationWarningCodes::directionType(warning.direction) == QuotationWarningDirectionType::buy;
    m_benchmarkBid->setSelectFlag(!buy);
    m_benchmarkAsk->setSelectFlag(buy);
    const bool less = QuotationWarningCodes::compareType(warning.compareOperator) == QuotationWarningCompareType::le;
    m_directionMore->setSelectFlag(!less);
    m_directionLess->setSelectFlag(less);
    const QuotationWarningRemindType remind = QuotationWarningCodes::remindType(warning.alarmType);
    m_remindOnce->setSelectFlag(remind == QuotationWarningRemindType::once);
    m_remindPerDay->setSelectFlag(remind == QuotationWarningRemindType::perday);
    m_remindEveryTime->setSelectFlag(remind == QuotationWarningRemindType::everytime);

    const int digits = QuotationWarningForm::priceDigits(symbol.priceScale, symbol.tickSize);
    // A new alert starts at the current quote of its side, ask for buy and bid otherwise. The
    // value is written into the alert itself, so it is there even if the user never touches the
    // stepper. A price already stored is kept.
    if (warning.price.isEmpty())
        warning.price = buy ? symbol.ask : symbol.bid;
    m_editView->field()->setText(warning.price);
    m_editView->configure(warning.price, QuotationWarningForm::unlimitedPrice(), QStringLiteral("0"), symbol.tickSize,
                          digits);
}
