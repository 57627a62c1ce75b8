/*
 * Drives the alert form as a user would and compares two things after each step: what the widgets
 * show and what the view model's alert holds. The form reads its symbol and alert while it is
 * being built, and after that taps write into the alert. Building alone must leave a stored alert
 * untouched, even when its codes are unknown or its option is hidden. The last test covers the
 * coloured notice text, which takes its prices from the shared QuotationManager, so that test
 * swaps the symbol list and puts it back.
 */
#include "class/alert/controller/AlertViews.h"
#include "class/alert/view/QuotationAddWarningGridView.h"
#include "class/alert/view/QuotationWarningAddView.h"
#include "class/alert/view/QuotationWarningNoticeText.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "network/socket/QuotationSocket.h"
#include "support/QStringPrinter.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The alert form driven with the mouse: its options, its price stepper, and what it reads from a stored alert.
namespace {

// The quote is set directly and not through an update, so neither price has a recorded move unless
// a test sets one.
QuotationSymbolModel eurusd(int priceScale = 5, const QString &tick = QStringLiteral("0.00001"),
                            const QString &bid = QStringLiteral("1.0851"),
                            const QString &ask = QStringLiteral("1.0853"))
{
    QuotationSymbolModel s;
    s.symbolCode = QStringLiteral("EURUSD");
    s.priceScale = priceScale;
    s.tickSize = tick;
    s.bid = bid;
    s.ask = ask;
    return s;
}

// Bundles the view with its model so that a test can compare the field's text with the alert's
// price.
struct Form
{
    std::shared_ptr<QuotationAddWarningViewModel> model = std::make_shared<QuotationAddWarningViewModel>();
    QuotationWarningAddView view;

    Form(std::optional<QuotationSymbolModel> symbol, std::optional<QuotationWarningModel> warning)
    {
        // The symbol and the alert must be in the model before setupUI, because the first price
        // and the selected options are taken from them there.
        model->symbol = symbol;
        model->warning = warning;
        view.viewModel = model;
        view.setupUI();
        view.show();
    }
    QString field() const { return view.editView()->field()->text(); }
    // The marker keeps a missing alert apart from an alert whose price is empty.
    QString price() const { return model->warning ? model->warning->price : QStringLiteral("<none>"); }
};

void tap(QWidget *widget)
{
    // The click goes to the centre of the widget and so runs the real mouse handling and not a
    // direct call of a slot.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
}

// An alert with an id and a price of its own, in contrast to the default QuotationWarningModel,
// which the form fills from the live quote.
QuotationWarningModel stored(const char *direction, const char *compare, const char *alarm, const char *price)
{
    QuotationWarningModel w;
    w.id = QStringLiteral("7");
    w.symbolCode = QStringLiteral("EURUSD");
    w.direction = QLatin1String(direction);
    w.compareOperator = QLatin1String(compare);
    w.alarmType = QLatin1String(alarm);
    w.price = QLatin1String(price);
    return w;
}

TEST(AlertFormTest, TheStepperStepsByTheTickAtTheSymbolsDigitCount)
{
    struct Case
    {
        const char *label;
        int priceScale;
        const char *tick;
        const char *bid;
        // Numbers of taps; all plus taps come before the minus taps.
        int plus;
        int minus;
        const char *want;
    };
    // Each result is rounded to the symbol's digits. With scale 3, 150.123 plus 0.00001 rounds
    // back to 150.123, so the tap has no visible effect. With scale 0 the tick 0.00010 gives four
    // digits, and two taps take 1.0850 to 1.0852. In the last case 0.5 minus 1 would be -0.5 and
    // is held at 0.
    const Case cases[] = {
        {"price scale 5, tick 0.00001", 5, "0.00001", "1.08512", 1, 0, "1.08513"},
        {"price scale 3 rounds a finer tick away", 3, "0.00001", "150.123", 1, 0, "150.123"},
        {"no price scale: the tick's decimals without trailing zeros", 0, "0.00010", "1.0850", 2, 0, "1.0852"},
        {"a tick of one half", 0, "0.5", "10", 1, 0, "10.5"},
        {"a whole tick", 0, "1", "100", 0, 1, "99"},
        {"a negative price scale counts as none", -2, "1", "100", 1, 0, "101"},
        {"minus stops at zero", 0, "1", "0.5", 0, 1, "0"},
    };
    for (const Case &c : cases) {
        Form form(eurusd(c.priceScale, QLatin1String(c.tick), QLatin1String(c.bid)), QuotationWarningModel{});
        // The field starts with the bid's own text, so the trailing zero of 1.0850 is kept until
        // the first step.
        EXPECT_EQ(form.field(), QLatin1String(c.bid)) << c.label;
        for (int i = 0; i < c.plus; ++i)
            tap(form.view.editView()->addB());
        for (int i = 0; i < c.minus; ++i)
            tap(form.view.editView()->minusB());
        EXPECT_EQ(form.field(), QLatin1String(c.want)) << c.label;
        // The field and the alert are separate copies of the price, and a step has to reach both.
        EXPECT_EQ(form.price(), QLatin1String(c.want)) << c.label << ": the alert takes the stepped price";
    }
}

TEST(AlertFormTest, OptionsWriteTheirGroupOnlyAndASelectedOneDoesNothing)
{
    Form form(eurusd(), QuotationWarningModel{});
    QuotationWarningAddView &v = form.view;
    EXPECT_EQ(form.price(), "1.0851") << "a new alert starts at the bid";
    EXPECT_TRUE(v.benchmarkBid()->selectFlag() && v.directionMore()->selectFlag() && v.remindOnce()->selectFlag());
    EXPECT_FALSE(v.remindEveryTime()->isVisible()) << "always is not offered";

    // A typed price stays while the selected benchmark is tapped again.
    tap(v.editView()->addB());
    EXPECT_EQ(form.price(), "1.08511");
    // Tapping the selected option again must do nothing; if it were handled like a new choice, the
    // price would jump back to the bid 1.0851.
    tap(v.benchmarkBid());
    EXPECT_EQ(form.price(), "1.08511");

    tap(v.benchmarkAsk());
    EXPECT_EQ(form.model->warning->direction, "BUY");
    EXPECT_EQ(form.price(), "1.0853") << "the ask benchmark throws the typed price away";
    EXPECT_EQ(form.field(), "1.0853");
    EXPECT_FALSE(v.benchmarkBid()->selectFlag());

    // Comparison and reminder are groups of their own: choosing in them must neither move the
    // benchmark nor reset the price.
    tap(v.directionLess());
    tap(v.remindPerDay());
    EXPECT_EQ(form.model->warning->compareOperator, "LE");
    EXPECT_EQ(form.model->warning->alarmType, "DAY_ONCE");
    EXPECT_TRUE(v.benchmarkAsk()->selectFlag()) << "each group keeps its own choice";
    EXPECT_FALSE(v.directionMore()->selectFlag());
    EXPECT_FALSE(v.remindOnce()->selectFlag());
    EXPECT_EQ(v.header()->priceL()->text(), "Price Bid: 1.0851 Ask: 1.0853");
}

TEST(AlertFormTest, AStoredAlertShowsItsOwnChoicesAndPrice)
{
    struct Case
    {
        const char *label;
        QuotationWarningModel warning;
        bool ask;
        bool less;
        QuotationWarningRemindType remind;
    };
    // The second row shows unknown codes as bid, at or above, and once. In the third row the
    // stored choice belongs to the option that is not offered, so neither visible reminder is
    // selected.
    const Case cases[] = {
        {"ask, at or below, every day", stored("BUY", "LE", "DAY_ONCE", "1.2"), true, true,
         QuotationWarningRemindType::perday},
        {"unknown codes read as the first cases", stored("UP", "EQ", "WEEKLY", "1.2"), false, false,
         QuotationWarningRemindType::once},
        {"always: only the hidden option is selected", stored("SELL", "GE", "EVERY_ONCE", "1.2"), false, false,
         QuotationWarningRemindType::everytime},
    };
    for (const Case &c : cases) {
        Form form(eurusd(), c.warning);
        QuotationWarningAddView &v = form.view;
        EXPECT_EQ(form.field(), "1.2") << c.label << ": the stored price, not the live one";
        EXPECT_EQ(v.benchmarkAsk()->selectFlag(), c.ask) << c.label;
        EXPECT_EQ(v.benchmarkBid()->selectFlag(), !c.ask) << c.label;
        EXPECT_EQ(v.directionLess()->selectFlag(), c.less) << c.label;
        EXPECT_EQ(v.directionMore()->selectFlag(), !c.less) << c.label;
        EXPECT_EQ(v.remindOnce()->selectFlag(), c.remind == QuotationWarningRemindType::once) << c.label;
        EXPECT_EQ(v.remindPerDay()->selectFlag(), c.remind == QuotationWarningRemindType::perday) << c.label;
        EXPECT_EQ(v.remindEveryTime()->selectFlag(), c.remind == QuotationWarningRemindType::everytime) << c.label;
        // Showing a fallback must not write it back: WEEKLY appears as once but stays WEEKLY in
        // the alert until the user chooses something.
        EXPECT_EQ(form.model->warning->alarmType, c.warning.alarmType) << c.label << ": building changes nothing";
    }
}

TEST(AlertFormTest, WithoutItsSymbolTheFormKeepsTheStoredAlert)
{
    // Without a symbol there are no prices or digits to build from, so the form shows its bare
    // defaults while the alert keeps its values.
    Form form(std::nullopt, stored("BUY", "LE", "DAY_ONCE", "1.2"));
    EXPECT_EQ(form.field(), "");
    EXPECT_TRUE(form.view.benchmarkBid()->selectFlag()) << "the first options, whatever the alert holds";
    EXPECT_EQ(form.price(), "1.2");
    EXPECT_EQ(form.model->warning->direction, "BUY");
    // The ask is a new choice here although the alert already says BUY, because the form opened
    // with the bid selected. The tap is therefore handled and replaces 1.2 with an empty price.
    tap(form.view.benchmarkAsk());
    EXPECT_EQ(form.price(), "") << "a benchmark without a symbol has no price to give";
}

// The reference line shows the symbol as the screen opened; ticks change neither it nor the price being typed.
TEST(AlertFormTest, TheReferencePricesAreFilledOnceAndTheTypedPriceStays)
{
    Form form(eurusd(), stored("BUY", "GE", "DAY_ONCE", "1.2"));
    QLabel *reference = form.view.header()->priceL();
    const QString opened = reference->text();
    EXPECT_TRUE(opened.contains(QStringLiteral("Bid: 1.0851"))) << qPrintable(opened);
    QTest::keyClicks(form.view.editView()->field(), QStringLiteral("9"));
    // Whatever the field made of the typed key is kept as the reference; only a later change to it
    // would matter.
    const QString typed = form.field();

    // Feeds a quote for the same symbol with prices that differ from the opening ones, so a form
    // that followed the ticks would show it.
    QuotationSocket::shared().onQuotation(QStringLiteral(R"({"s":"EURUSD","t":1,"a":"1.08561","b":"1.08547"})"));
    // Lets deliveries that were queued run first; without this the checks could pass before the
    // tick had reached the form.
    QCoreApplication::processEvents();
    EXPECT_EQ(reference->text(), opened);
    EXPECT_EQ(form.field(), typed) << "the price being typed stays";
}

// The notice's prices take the quote lists' colours: unchanged, risen, fallen.
TEST(AlertFormTest, TheNoticeColoursEachPriceByItsLastChange)
{
    QuotationManager &manager = QuotationManager::shared();
    // The manager is shared by the whole process, so its list is kept here and restored at the
    // end. The checks in between do not leave the test when they fail, so the restore is still
    // reached.
    const QList<QuotationCategoryModel> kept = manager.categorySymbolList;
    QuotationSymbolModel live = eurusd();
    // The directions are set by hand, so the first case needs no quote history.
    live.u_bidRiseType = CommonDirectionType::increase;
    live.u_askRiseType = CommonDirectionType::decrease;
    // Has an ask but no bid, which makes its live quote incomplete.
    QuotationSymbolModel halfLive = eurusd(5, QStringLiteral("0.00001"), QString(), QStringLiteral("1.0853"));
    halfLive.symbolCode = QStringLiteral("GBPUSD");
    manager.categorySymbolList = {
        QuotationCategoryModel{QStringLiteral("FX"), QStringLiteral("Forex"), {live, halfLive}, false}};

    struct Case
    {
        const char *label;
        const char *symbol;
        const char *compare;
        const char *bid;
        QColor bidColour;
        const char *ask;
        QColor askColour;
        const char *condition;
    };
    // Colours are taken from the current scheme, so the test does not assume which colour means a
    // rise.
    const RiseFallColor &scheme = RiseFallColor::current();
    // In the third case the payload's ask 1.1 is above the live 1.0853 and so takes the rise
    // colour, while the bid has nothing to be compared with and stays neutral. The unknown
    // comparison EQ reads as at or above.
    const Case cases[] = {
        {"live prices, not the payload's, each coloured by its last move", "EURUSD", "GE", "1.0851", scheme.increase,
         "1.0853", scheme.decrease, "Early Alert≥1.1"},
        {"an unknown symbol: the payload's prices, unchanged", "XAUUSD", "LE", "1.09", Palette::subText(), "1.1",
         Palette::subText(), "Early Alert≤1.1"},
        {"an empty live bid: the payload's prices as a tick", "GBPUSD", "EQ", "1.09", Palette::subText(), "1.1",
         scheme.increase, "Early Alert≥1.1"},
    };
    for (const Case &c : cases) {
        QuotationWarningNotificationModel payload;
        payload.symbolCode = QLatin1String(c.symbol);
        payload.compareOperator = QLatin1String(c.compare);
        payload.bidPrice = QStringLiteral("1.09");
        payload.askPrice = QStringLiteral("1.1");
        payload.price = QStringLiteral("1.1");
        const AttributedString text = noticeAttributedText(payload, QTimeZone::utc());
        const QString plain = text.string();
        const QString bidLine = QStringLiteral("Bid:") + QLatin1String(c.bid) + QStringLiteral("  Ask:") +
                                QLatin1String(c.ask) + QLatin1Char('\n');
        EXPECT_TRUE(plain.startsWith(bidLine)) << c.label << ": " << plain.toStdString();
        EXPECT_EQ(plain.section(QLatin1Char('\n'), 1, 1), QString::fromUtf8(c.condition)) << c.label;
        // The payload's time is not set, and in UTC its default reads as the start of 1970.
        EXPECT_EQ(plain.section(QLatin1Char('\n'), 2, 2), "Time:01/01 00:00") << c.label;
        EXPECT_EQ(text.attributesAt(int(plain.indexOf(QLatin1String(c.bid)))).foregroundColor, c.bidColour) << c.label;
        // The offset of 4 skips the label "Ask:", so the colour is read at the first digit of the
        // price.
        EXPECT_EQ(text.attributesAt(int(plain.indexOf(QStringLiteral("Ask:")) + 4)).foregroundColor, c.askColour)
            << c.label;
        EXPECT_EQ(text.attributesAt(int(plain.indexOf(QStringLiteral("Early")))).foregroundColor, Palette::text())
            << c.label;
    }
    manager.categorySymbolList = kept;
}

} // namespace
