/*
 * Checks the measured geometry and text of the popups without presenting them. Alert cards are
 * laid out by a helper that fits the height to the width and applies the anchors, after which the
 * tests compare gaps and sizes in points; sheets compute their own height in setupUI, so their
 * contents must be set before that call. Screen width and device profile are overridden
 * process-wide and cleared again after the loops. The last part covers text: highlighted markers,
 * and where long content may break.
 */
#include "KitTestSupport.h"

#include "base/KitScreen.h"
#include "base/controller/BaseViewController.h"
#include "base/popup/AlertActionListPopupView.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/popup/PlainTextSheetPopupView.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/text/HighlightAttributed.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/OneLineLabel.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// Lays a popup out at its own width and fitted height, as the presenter does.
void layOut(BasePopupView *p)
{
    // The width comes first because the height is measured from it. Rounding the height up keeps a
    // fraction of a point from cutting the content.
    const double w = p->width();
    p->resize(int(w), int(std::ceil(p->popupHeight(w))));
    // The popup's own anchors are applied ahead of those inside it, so that the inner widgets are
    // placed in a parent that has its final size.
    AnchorLayout::of(p)->apply();
    for (QWidget *child : p->findChildren<QWidget *>())
        AnchorLayout::of(child)->apply();
}

QRect inCard(QWidget *v)
{
    // Geometry is relative to the direct parent, so this is a position in the card only for
    // widgets that sit directly in the container.
    return v->geometry();
}
} // namespace

TEST(AlertActionPopupView, ButtonsStandSideBySideOnlyWhenBothFitHalfTheCard)
{
    struct Case
    {
        const char *label;
        double screen;
        std::vector<AlertActionModel> actions;
        bool sideBySide;
        QStringList order;
    };
    const QString longTitle = QStringLiteral("Continue to the deposit page and verify the account now");
    // The expected order puts the cancel action first and leaves the others as given: A, B, C with
    // B as cancel becomes B, A, C. Two actions stand side by side only if both titles fit; one
    // long title, a single action or a third action leads to a column.
    const std::vector<Case> cases = {
        {"two short, sure first",
         375,
         {{"OK", AlertActionType::sure, {}}, {"Cancel", AlertActionType::cancel, {}}},
         true,
         {"Cancel", "OK"}},
        {"two short on a wide screen",
         414,
         {{"OK", AlertActionType::sure, {}}, {"No", AlertActionType::cancel, {}}},
         true,
         {"No", "OK"}},
        {"one too wide",
         375,
         {{longTitle, AlertActionType::sure, {}}, {"No", AlertActionType::cancel, {}}},
         false,
         {"No", longTitle}},
        {"one action", 320, {{"I know", AlertActionType::sure, {}}}, false, {"I know"}},
        {"three actions",
         390,
         {{"A", AlertActionType::sure, {}}, {"B", AlertActionType::cancel, {}}, {"C", AlertActionType::sure, {}}},
         false,
         {"B", "A", "C"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the popup is built, as its width follows the screen: 375 gives a card of 325.
        KitScreen::setSizeOverride(c.screen);
        AlertActionPopupView p(QStringLiteral("Title"), AttributedString(QStringLiteral("Short")), c.actions);
        layOut(&p);
        const double W = c.screen;
        EXPECT_EQ(p.width(), qRound(W - 50));
        EXPECT_GE(p.height(), 200);
        QStringList order;
        for (KitButton *b : p.actionButtons())
            order << b->title();
        EXPECT_EQ(order, c.order);
        const auto &bs = p.actionButtons();
        if (c.sideBySide) {
            // On a 375 screen the card is 325 wide: 25 margin, a button of 130, a gap of 15, a
            // button of 130 and 25 margin. At 414 each button comes to 149.5, which is why the
            // width is compared with a tolerance.
            const QRect a = inCard(bs[0]), b = inCard(bs[1]);
            // Frames are whole points, so half-point sizes round.
            EXPECT_NEAR(a.width(), (W - 115) / 2, 0.5);
            EXPECT_EQ(a.left(), 25);
            // QRect::right() and bottom() name the last pixel inside the rectangle, so the true
            // edge is one further. The same + 1 appears in the gap checks below.
            EXPECT_NEAR(b.right() + 1, W - 50 - 25, 1);
            EXPECT_EQ(a.top(), b.top());
            EXPECT_EQ(a.height(), 38);
            EXPECT_EQ(p.container()->height() - (a.bottom() + 1), 25);
        } else {
            // In a column each button is 50 short of the card, 275 on a 375 screen, centred, with
            // 15 between neighbours.
            for (std::size_t i = 0; i < bs.size(); ++i) {
                const QRect r = inCard(bs[i]);
                EXPECT_EQ(r.width(), qRound(W - 100)) << "button " << i;
                EXPECT_EQ(r.height(), 38);
                EXPECT_EQ(r.center().x(), p.container()->rect().center().x());
                if (i > 0) {
                    EXPECT_EQ(r.top() - (inCard(bs[i - 1]).bottom() + 1), 15);
                }
            }
            EXPECT_EQ(inCard(bs.front()).top() - (p.contentL()->geometry().bottom() + 1), 25);
            EXPECT_EQ(p.container()->height() - (inCard(bs.back()).bottom() + 1), 25);
        }
    }
    // The override is shared by the whole process and would otherwise change the widths in later
    // tests.
    KitScreen::setSizeOverride(std::nullopt);
}

TEST(AlertActionPopupView, ALongContentGrowsTheCardAndNoActionsEndTheContent25AboveTheBottom)
{
    AlertActionPopupView empty(QStringLiteral("Notice"), AttributedString(QStringLiteral("x")), {});
    layOut(&empty);
    // One letter and no buttons need far less than this, so 200 is the card's minimum height. The
    // content then reaches down to the bottom margin in place of the buttons.
    EXPECT_EQ(empty.height(), 200);
    EXPECT_EQ(empty.container()->height() - (empty.contentL()->geometry().bottom() + 1), 25);

    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("Trading carries risk of loss. ");
    AlertActionPopupView tall(QStringLiteral("Notice"),
                              AttributedString(longText, AlertActionPopupView::defaultContentAttributes()),
                              {{"OK", AlertActionType::sure, {}}});
    layOut(&tall);
    EXPECT_GT(tall.height(), 300);
    const QRect content = tall.contentL()->geometry();
    EXPECT_EQ(content.top() - (tall.titleL()->geometry().bottom() + 1), 22);
    // The label must be at least as high as its text needs at the width it was given, or the last
    // lines would be cut off.
    EXPECT_GE(content.height(), tall.contentL()->heightForWidth(content.width()));
}

TEST(TextSheetPopupView, HeightFollowsTheRowsUpToFiveAndTheBottomInset)
{
    // Expected height is 44 per row for at most five rows, plus 50, plus the inset of 34 where
    // there is one: 3 rows give 132 + 50 = 182, and 216 with the inset. From the sixth row on the
    // height stays at 270 or 304 and the table scrolls instead.
    struct Case
    {
        int rows;
        bool safeArea;
        int height;
        bool scrolls;
    } cases[] = {{3, false, 182, false}, {3, true, 216, false}, {5, false, 270, false}, {5, true, 304, false},
                 {6, false, 270, true},  {8, true, 304, true},  {0, false, 50, false},  {0, true, 84, false}};
    for (const Case &c : cases) {
        // The sheet reads the inset while it is set up, so the profile has to be in place
        // beforehand.
        QDLDeviceInfo::setProfile(QDLDeviceInfo::Profile{QDLDeviceInfo::Idiom::Phone, c.safeArea ? 34.0 : 0.0});
        TextSheetPopupView sheet;
        sheet.title = QStringLiteral("Others");
        for (int i = 0; i < c.rows; ++i)
            sheet.actions.push_back(BaseCellModel{QStringLiteral("Row %1").arg(i), {}, "BaseTextCell", {}, {}});
        // Takes the title and rows as they are at this moment, so both are filled in first.
        sheet.setupUI();
        EXPECT_EQ(sheet.height(), c.height) << c.rows << " rows, safe area " << c.safeArea;
        EXPECT_EQ(sheet.table()->height(), std::min(c.rows, 5) * 44) << c.rows << " rows";
        EXPECT_EQ(sheet.table()->isScrollEnabled(), c.scrolls) << c.rows << " rows";
    }
    QDLDeviceInfo::setProfile(std::nullopt);
}

TEST(PlainTextSheetPopupView, HeightIsTheMeasuredTextPlusTheFixedParts)
{
    QDLDeviceInfo::setProfile(QDLDeviceInfo::Profile{QDLDeviceInfo::Idiom::Phone, 34.0});
    // One word and a text of many lines must differ by the measured text alone; the remaining 116
    // is the same for both under this profile.
    for (const QString &text : {QStringLiteral("Equity"), QString(QStringLiteral("Floating profit. ")).repeated(30)}) {
        PlainTextSheetPopupView sheet;
        sheet.title = QStringLiteral("Equity");
        sheet.desc = text;
        sheet.setupUI();
        // The text has to be measured at the width it gets in the sheet, 30 less than the screen,
        // or the line count would differ.
        const double h = PlainTextSheetPopupView::measureTextHeight(text, KitScreen::width() - 30);
        EXPECT_EQ(sheet.height(), int(std::ceil(h + 116))) << text.size() << " characters";
    }
    QDLDeviceInfo::setProfile(std::nullopt);
}

TEST(AlertActionListPopupView, TableShowsUpToEightRows)
{
    // Each row takes 45: 3 rows give 135 and 8 give 360, which is also the limit for 12. Without
    // rows the table shrinks to 0 but keeps its place under the title.
    for (auto [rows, height] : {std::pair{3, 135}, {8, 360}, {12, 360}, {0, 0}}) {
        AlertActionListPopupView p;
        p.title = QStringLiteral("Order placed");
        for (int i = 0; i < rows; ++i)
            p.datas.push_back({QStringLiteral("Lots"), QStringLiteral("0.01")});
        p.actions = {{"View", AlertActionType::sure, {}}};
        p.setupUI();
        layOut(&p);
        EXPECT_EQ(p.table()->height(), height) << rows << " rows";
        EXPECT_EQ(p.table()->geometry().top() - (p.titleL()->geometry().bottom() + 1), 22) << rows << " rows";
    }
}

TEST(HighlightAttributed, MarkedPartsLoseTheirBracesAndTheMarkedPlaceIsHighlighted)
{
    TextAttributes normal;
    normal.foregroundColor = QColor(Qt::black);
    TextAttributes high;
    high.underline = true;
    struct Case
    {
        const char *label;
        QString text;
        QString plain;
        // Positions count in the text without braces. In the first case the 28 characters before
        // the marker are plain, so the marked part starts at 28 and runs for 23.
        std::vector<std::pair<int, int>> highlighted; // start, length
    };
    // Highlighting goes by position, not by looking up the words: in "Fee and {{Fee}}" the
    // earlier, unmarked "Fee" stays plain.
    const std::vector<Case> cases = {
        {"one marker",
         "Deposit and agreeing to the {{Registration Agreements}}",
         "Deposit and agreeing to the Registration Agreements",
         {{28, 23}}},
        {"no marker", "Plain text", "Plain text", {}},
        {"words also earlier, unmarked", "Fee and {{Fee}}", "Fee and Fee", {{8, 3}}},
        {"same part marked twice", "{{A}} or {{A}}", "A or A", {{0, 1}, {5, 1}}},
        {"empty marker alone", "x {{}} y", "x {{}} y", {}},
        // The shortest match runs from the empty marker to the next closing pair, so it holds braces: no part.
        {"empty marker beside another", "{{}}a {{b}}", "a b", {}},
        {"marker over a line break", "{{a\nb}}", "{{a\nb}}", {}},
        {"single braces stay", "{a} {{b}}", "{a} b", {{4, 1}}},
    };
    for (const Case &c : cases) {
        const AttributedString out = highlightAttributed(c.text, normal, high);
        EXPECT_EQ(out.string(), c.plain) << c.label;
        // Each character is checked, so a range that is one too long or too short fails as well as
        // a missing one.
        for (int i = 0; i < out.length(); ++i) {
            bool expect = false;
            for (auto [s, l] : c.highlighted)
                expect = expect || (i >= s && i < s + l);
            EXPECT_EQ(out.attributesAt(i).underline.value_or(false), expect) << c.label << " at " << i;
            // The highlight sets just the underline, so the normal colour must still be there
            // beneath it.
            EXPECT_EQ(out.attributesAt(i).foregroundColor, normal.foregroundColor) << c.label << " at " << i;
        }
    }
    // Without highlight attributes the braces still go, but the "b" at index 2 gets no underline.
    const AttributedString noHighlight = highlightAttributed("a {{b}}", normal, std::nullopt);
    EXPECT_EQ(noHighlight.string(), "a b");
    EXPECT_FALSE(noHighlight.attributesAt(2).underline.has_value());
}

TEST(AlertActionPopupView, AContentWithoutSpacesBreaksAnywhereInsideTheClippedCard)
{
    const QString address =
        QStringLiteral("Deposit address 0x3f5CE5FBFe3E9af3971dD833D26bA9b5C936f0bE0x3f5CE5FBFe3E9af3971dD8");
    AlertActionPopupView popup(QStringLiteral("Notice"),
                               AttributedString(address, AlertActionPopupView::defaultContentAttributes()),
                               {{"OK", AlertActionType::sure, {}}});
    layOut(&popup);
    QLabel *content = popup.contentL();
    const int oneLine = QFontMetrics(content->font()).height();
    // A wrap after "address" would already give two lines, so the next check is the one that shows
    // the long word itself can break: an unbreakable word would raise the minimum width above the
    // card's.
    EXPECT_GE(content->heightForWidth(content->width()), 2 * oneLine) << "the long word wraps";
    EXPECT_LE(content->minimumSizeHint().width(), content->width()) << "and never needs more than the card";
    auto *card = qobject_cast<KitView *>(popup.container());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->clipsChildren());
}

// The lines a rich-text label shows at its width, zero-width spaces removed.
static QStringList shownLines(QLabel *label)
{
    // QLabel does not tell where its lines break, so a document with the same font, text and width
    // repeats the layout.
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setHtml(label->text());
    // A document has a margin of its own by default, which would narrow the lines and move the
    // breaks.
    doc.setDocumentMargin(0);
    doc.setTextWidth(label->contentsRect().width());
    (void)doc.size(); // lays the text out
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Line offsets count the zero-width spaces too, so the line is cut out first and they
            // are removed afterwards.
            lines.append(block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x200B)));
        }
    }
    return lines;
}

TEST(AlertActionPopupView, WordsBreakAtWordBoundariesInALanguageWithSpaces)
{
    struct Case
    {
        const char *label;
        QString text;
        bool wholeWords;
    };
    const Case cases[] = {
        {"English sentence",
         QStringLiteral("Please enter the withdrawal amount, then confirm the withdrawal with the verification code "
                        "sent to your phone."),
         true},
        {"Chinese, no spaces",
         QString::fromUtf8("请输入提现金额，然后使用发送到您手机的验证码确认提现。请输入提现金额，然后确认。"), false},
    };
    for (const Case &c : cases) {
        AlertActionPopupView popup(QStringLiteral("Notice"),
                                   AttributedString(c.text, AlertActionPopupView::defaultContentAttributes()),
                                   {{"OK", AlertActionType::sure, {}}});
        layOut(&popup);
        const QStringList lines = shownLines(popup.contentL());
        ASSERT_GE(lines.size(), 2) << c.label;
        // A space at a break may or may not be kept on the line, so spaces are left out on both
        // sides. What remains must match exactly: wrapping loses, repeats or adds no character.
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString(c.text).remove(u' ')) << c.label;
        if (!c.wholeWords)
            continue;
        // Split at spaces only, so a comma or full stop stays with its word, as it does in the
        // pieces taken from the lines.
        const QStringList words = c.text.split(u' ');
        for (const QString &line : lines) {
            for (const QString &piece : line.split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(words.contains(piece)) << c.label << ": \"" << qPrintable(piece) << "\" is a cut word";
        }
    }
}
