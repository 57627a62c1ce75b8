/*
 * Feeds small hand-built models to the withdrawal widgets and compares the resulting text,
 * visibility and colour with literals. The cell tests build a fresh cell per case and call
 * setupIfNeeded before handing over a model, so no state leaks from one case to the next.
 * Withdrawal rows enter through setModel and deposit rows through setDepositModel, and both are
 * read back from the same mark and info labels. Selection is judged from rendered pixels by a
 * shared helper, which shows the cell itself.
 */
#include "class/withdrawal/view/WithdrawalChannelCell.h"
#include "base/view/BaseView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/withdrawal/view/WithdrawalChannelView.h"
#include "extension/ui/Palette.h"
#include "support/HostileTexts.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Whether the card's left edge carries the theme-coloured border of the chosen row.
bool bordered(WithdrawalChannelCell &cell)
{
    cell.resize(375, 83);
    cell.show();
    QCoreApplication::processEvents();
    // The sample point only fits the 375 by 83 size set above. A grabbed image is addressed in
    // device pixels, so at a scale factor of 2 this point would land at about (7, 17) in widget
    // coordinates.
    const QColor edge = cell.grab().toImage().pixelColor(15, 34);
    // The 1-point border is drawn half over the edge pixel: tinted, bluer than it is red.
    return edge.red() < 230 && edge.blue() > edge.red();
}

WithdrawalChannelModel channel(const char *name, const char *remark, const char *commission, const char *tag,
                               bool selected)
{
    WithdrawalChannelModel m;
    m.name = QLatin1String(name);
    m.remark = QLatin1String(remark);
    m.commission = QLatin1String(commission);
    m.tag = QLatin1String(tag);
    m.u_selectFlag = selected;
    return m;
}

TEST(WithdrawalChannelCell, WithdrawalMode)
{
    struct Case
    {
        const char *label;
        WithdrawalChannelModel model;
        const char *mark;
        const char *info;
        bool tagShown;
        // Only the sign counts: the check is whether this is above 0.
        double border;
    };
    // The commission is printed as given, so "0.5%" gives "Fee0.5%" and "1" gives "Fee1" with no
    // percent sign; an empty one falls back to "0.00".
    const Case cases[] = {
        {"all fields", channel("E-wallet", "1-3 days", "0.5%", "New", true), "1-3 days", "Fee0.5%", true, 1},
        {"empty remark shows the name", channel("Bank", "", "1", "", false), "Bank", "Fee1", false, 0},
        {"empty commission", channel("Bank", "x", "", "", false), "x", "Fee0.00", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WithdrawalChannelCell cell;
        cell.setupIfNeeded();
        cell.resize(375, 83);
        // isVisible is true only once the parent widget is shown, so the tag check below depends
        // on this.
        cell.show();
        cell.setModel(c.model);
        EXPECT_EQ(cell.titleLabel()->text(), c.model.name);
        EXPECT_EQ(cell.markLabel()->text(), QLatin1String(c.mark));
        EXPECT_EQ(cell.infoLabel()->text(), QLatin1String(c.info));
        EXPECT_EQ(cell.tagLabel()->isVisible(), c.tagShown);
        if (c.tagShown) {
            EXPECT_EQ(cell.tagLabel()->text(), c.model.tag);
        }
        EXPECT_EQ(bordered(cell), c.border > 0);
        // Nothing keeps what is shown.
        cell.setModel(std::nullopt);
        EXPECT_EQ(cell.titleLabel()->text(), c.model.name);
    }
}

// The channel's tag is the server's word: a tag that looks like markup shows as typed.
TEST(WithdrawalChannelCell, TagsThatLookLikeMarkupShowAsTyped)
{
    for (const HostileTexts::Case &c : HostileTexts::cases()) {
        SCOPED_TRACE(c.label);
        WithdrawalChannelCell cell;
        cell.setupIfNeeded();
        cell.resize(375, 83);
        cell.show();
        WithdrawalChannelModel m = channel("Bank", "1-3 days", "1", "", false);
        m.tag = c.text;
        cell.setModel(m);
        // A hidden tag ends the whole test here, leaving the later texts untried.
        ASSERT_TRUE(cell.tagLabel()->isVisible());
        EXPECT_EQ(HostileTexts::shown(cell.tagLabel()), c.text);
    }
}

TEST(WithdrawalChannelCell, DepositMode)
{
    struct Case
    {
        const char *label;
        WithdrawalChannelCell::DepositRow row;
        const char *mark;
        const char *info;
        bool red;
    };
    // Unlike withdrawal mode, the percent sign is added here: "1" becomes "Fee1%". In the second
    // row the empty lower limit prints "--", then the joining "-" and "$200.00" follow, giving
    // "---$200.00".
    const Case cases[] = {
        {"limits as dollars",
         {"USDT", "1000", "50000", "1", "", true, false},
         "Limit $1,000.00-$50,000.00",
         "Fee1%",
         false},
        {"an empty limit prints --", {"BTC", "", "200", "", "", false, true}, "Limit ---$200.00", "Fee0.00%", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WithdrawalChannelCell cell;
        cell.setupIfNeeded();
        cell.setDepositModel(c.row);
        EXPECT_EQ(cell.markLabel()->text(), QLatin1String(c.mark));
        EXPECT_EQ(cell.infoLabel()->text(), QLatin1String(c.info));
        EXPECT_EQ(cell.markLabel()->palette().color(QPalette::WindowText), c.red ? Palette::red() : Palette::subText());
        EXPECT_EQ(bordered(cell), c.row.u_isselected);
    }
}

TEST(WithdrawalChannelView, ShowsTheChannelAndKeepsItOnNothing)
{
    WithdrawalChannelView view;
    view.setModel(channel("Local bank", "", "", "", false));
    // The lookup goes by object name, and a renamed child would yield a null pointer that the next
    // line dereferences.
    auto *labels = view.findChild<TitleValueLabelView *>(QStringLiteral("channelView"));
    EXPECT_EQ(labels->topLabel()->text(), QStringLiteral("Local bank"));
    EXPECT_EQ(labels->bottomLabel()->text(), QStringLiteral("Local bank"));
    view.setModel(std::nullopt);
    EXPECT_EQ(view.model()->name, QStringLiteral("Local bank"));
}

} // namespace
