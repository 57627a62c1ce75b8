/*
 * Puts the agreement popup on a phone-sized window and checks its two ways out: a tap on a
 * document title opens that document's web page and accepts nothing, while the accept button runs
 * the caller's block. The fixture replaces the shared openWebPage hook with a recorder, so a test
 * shows the popup through show(), clicks, and then compares opened and accepted. The last test
 * looks at layout and at grabbed pixels, because a label can have the right text and frame and
 * still be covered.
 */
#include "class/login/view/AgreementViewTool.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/table/TableViewCell.h"
#include "class/login/controller/SignInServices.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether the window shows anything but the card's colour inside a label's frame: a label can have the right frame
// and text and still be painted over.
bool showsInk(QWidget *window, QLabel *label)
{
    // The grab comes back in device pixels, so on a scaled display the image is larger than the
    // window's own width and height.
    const QImage shot = window->grab().toImage();
    const QRect r(label->mapTo(window, QPoint(0, 0)), label->size());
    const QColor card = Palette::background();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Scales window coordinates to image pixels: with a window 375 wide and a grab 750
            // wide, x = 10 reads pixel column 20.
            const QColor c = shot.pixelColor(x * shot.width() / window->width(), y * shot.height() / window->height());
            // Sums the differences of the three channels: 40 in each gives exactly 120 and still
            // counts as card colour, 41 in each gives 123 and counts as ink.
            if (std::abs(c.red() - card.red()) + std::abs(c.green() - card.green()) + std::abs(c.blue() - card.blue()) >
                120)
                return true;
        }
    return false;
}

class AgreementViewToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        phone.setRoot(new NavigationController(new BaseViewController));
        // The hook lives in a shared object but captures this fixture, so it must be dropped
        // before the fixture is destroyed; TearDown does that.
        SignInServices::shared().openWebPage = [this](const QString &url) { opened << url; };
    }
    void TearDown() override { SignInServices::shared() = {}; }
    // Hands the tool back through the reference and the popup as the result. A popup that fails to
    // appear is recorded by EXPECT without stopping, so callers check the pointer themselves.
    AlertActionPopupExtraView *show(AgreementViewTool *&tool)
    {
        tool = new AgreementViewTool; // the popup takes it
        tool->acceptBlock = [this] { ++accepted; };
        tool->showOpenAccountAgreement();
        AlertActionPopupExtraView *popup = tool->popup();
        EXPECT_TRUE(waitFor([&] { return popup && popup->isVisible(); }));
        return popup;
    }

    PhoneWindow phone;
    QStringList opened;
    int accepted = 0;
};

TEST_F(AgreementViewToolTest, ATitleOpensItsDocumentAndAcceptsNothing)
{
    AgreementViewTool *tool = nullptr;
    // A QPointer turns null when the popup is deleted, which lets the last check ask about a popup
    // that may already be gone.
    QPointer<AlertActionPopupExtraView> popup = show(tool);
    ASSERT_TRUE(popup);
    EXPECT_EQ(tool->orv_table()->height(), 304) << "all eight titles at once";
    QTest::qWait(400);
    Screenshots::save(phone.window.get(), QStringLiteral("signin-agreements"));
    // Rows count from 0, so this is the fifth title.
    TableViewCell *risk = tool->orv_table()->cellForRow({0, 4});
    ASSERT_NE(risk, nullptr);
    QTest::mouseClick(risk, Qt::LeftButton, {}, risk->rect().center());
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.veltratrading.com/protocol/risk.html")});
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(waitFor([&] { return !popup || !popup->isVisible(); }));
}

TEST_F(AgreementViewToolTest, AcceptRunsTheCallersBlockAfterClosing)
{
    AgreementViewTool *tool = nullptr;
    QPointer<AlertActionPopupExtraView> popup = show(tool);
    ASSERT_TRUE(popup);
    KitButton *accept = nullptr;
    // The button is found by its localized title, so the test does not depend on the language in
    // use.
    for (KitButton *b : popup->findChildren<KitButton *>())
        if (b->title() == localized(QStringLiteral("Btn_Accept")))
            accept = b;
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton, {}, accept->rect().center());
    ASSERT_TRUE(waitFor([&] { return accepted == 1; }));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AgreementViewToolTest, TheTitleAndTheWholeDeclarationShowAboveTheDocuments)
{
    AgreementViewTool *tool = nullptr;
    QPointer<AlertActionPopupExtraView> popup = show(tool);
    ASSERT_TRUE(popup);
    // show() waits just for visibility; the extra 400 ms lets the layout settle before geometry
    // and pixels are read.
    QTest::qWait(400);
    QWidget *card = popup->container();
    QLabel *title = popup->titleL();
    QLabel *declaration = popup->contentL();
    EXPECT_EQ(title->text(), QStringLiteral("Registration Agreements"));
    EXPECT_TRUE(title->isVisible());
    EXPECT_LT(title->height(), 2 * title->fontMetrics().height()) << "a title that fits stays on one line";
    // The declaration wraps whole inside the card, and the documents follow it 22 below.
    const QRect text = declaration->geometry();
    EXPECT_TRUE(card->rect().contains(text));
    // heightForWidth() gives the height the wrapped text needs at this width; a lower label would
    // cut off its last lines.
    EXPECT_GE(text.height(), declaration->heightForWidth(text.width()));
    EXPECT_GT(text.height(), 3 * declaration->fontMetrics().height()) << "more than one cut line";
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a label at top 60 with
    // height 80 has bottom 139, and a list starting at 162 lies 22 below it.
    EXPECT_EQ(tool->orv_table()->geometry().top() - (text.bottom() + 1), 22);
    // Both are drawn, not covered by the document list laid over the card.
    EXPECT_TRUE(showsInk(phone.window.get(), title));
    EXPECT_TRUE(showsInk(phone.window.get(), declaration));
}

} // namespace
