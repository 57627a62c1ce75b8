/*
 * Tests the feedback form, first its two pure rules and then the page as a user works it. The page
 * runs inside the module root that PageHarness sets up; pictures come from the fake app's
 * uploadImage answer, and the sent form is answered by a reply held in the fixture. Both answers
 * read the fixture's fields when a request arrives, so a test sets them before it taps. Sending
 * ends in one of two ways: a lone page has the app close the module, while a page on top of
 * another returns to it.
 */
#include "pages/ui/page/feedback/FeedBackController.h"
#include "pages/ui/page/feedback/FeedBackPage.h"
#include "pages/ui/page/feedback/ImageAddWidget.h"

#include "PageHarness.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace lumen;

TEST(FeedBackRules, blankProblemAndThePictureJoin)
{
    struct Blank
    {
        const char *label;
        std::optional<QString> content;
        bool blank;
    };
    // Only a character other than white space makes the text count, and blanks around it do no
    // harm.
    const Blank blanks[] = {
        {"never typed", std::nullopt, true},
        {"typed and cleared", QString(), true},
        {"blanks only", QStringLiteral("   "), true},
        {"tabs and line breaks", QStringLiteral("\t\n \n"), true},
        {"text with blanks around", QStringLiteral("  it froze  "), false},
        {"one character", QStringLiteral("x"), false},
    };
    for (const Blank &c : blanks) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FeedBackRules::isBlank(c.content), c.blank);
    }

    struct Join
    {
        const char *label;
        QStringList urls;
        const char *img;
    };
    // An empty address ends the list instead of being skipped: "a", "", "c" gives "a" and not
    // "a,c".
    const Join joins[] = {
        {"no pictures", {}, ""},
        {"one", {QStringLiteral("https://x/a.png")}, "https://x/a.png"},
        {"three in order", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, "a,b,c"},
        {"stops at the first without an address", {QStringLiteral("a"), QString(), QStringLiteral("c")}, "a"},
        {"first without an address", {QString(), QStringLiteral("b")}, ""},
    };
    for (const Join &c : joins) {
        SCOPED_TRACE(c.label);
        QList<ImageModel> images;
        for (const QString &url : c.urls)
            images.append(ImageModel{url});
        EXPECT_EQ(FeedBackRules::joinImages(images), QString::fromUtf8(c.img));
    }
}

namespace {

// Opens nothing itself: each test picks its route first, and the helpers below need the feedback
// page on top.
class FeedBackPageTest : public PageHarness
{
protected:
    void SetUp() override
    {
        PageHarness::SetUp();
        // The app hands back the next address of the list for each picture; an empty entry stands for a cancelled
        // picker, which the app answers with an error.
        host.answers.insert(QStringLiteral("uploadImage"), [this](const QJsonObject &args) {
            // Noted before the outcome is known, so a cancelled picker counts as a request too;
            // tapAdd waits on this count.
            uploadTypes.append(args.value(QStringLiteral("uploadType")).toString());
            // Each request uses up one entry, and a list that has run out acts like a cancelled
            // picker.
            const QString next = uploads.isEmpty() ? QString() : uploads.takeFirst();
            if (next.isEmpty())
                return FakeHost::Answer{ORV_REPLY_ERROR, QStringLiteral("No photo was chosen")};
            return FakeHost::Answer{ORV_REPLY_SUCCESS, next};
        });
        // The lambda looks up the reply at each request, so a test can let one try fail and the
        // next succeed.
        answer(QStringLiteral("POST"), QStringLiteral("/front/common/feedback"),
               [this](const Seen &) { return reply; });
    }

    // Null when another kind of page is on top, since qobject_cast checks the type.
    FeedBackPage *page() const { return qobject_cast<FeedBackPage *>(root->topPage()); }
    QList<QWidget *> cells() const { return page()->findChild<ImageAddWidget *>()->cells(); }
    // The add tile counts only as the last cell; null means that there is none to tap.
    QWidget *addTile() const
    {
        const auto all = cells();
        return !all.isEmpty() && all.last()->objectName() == u"addImageTile" ? all.last() : nullptr;
    }
    // Waits in two steps: the type list grows when the app is asked, but the answer reaches the
    // page on a later turn of the event loop, which the short wait lets run.
    void tapAdd()
    {
        QWidget *tile = addTile();
        ASSERT_NE(tile, nullptr);
        const qsizetype calls = uploadTypes.size();
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return uploadTypes.size() > calls; }, 2000));
        QTest::qWait(20);
    }
    QStringList imageUrls() const
    {
        QStringList out;
        for (const ImageModel &image : page()->upload()->images())
            out.append(image.url);
        return out;
    }
    // Only presses the button; the request is answered later, so callers wait for the effect they
    // need.
    void confirm()
    {
        QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("feedBackConfirm")), Qt::LeftButton);
    }

    // Addresses for the coming picker requests, taken from the front.
    QStringList uploads;
    // One entry per request, in order, cancelled ones included.
    QStringList uploadTypes;
    // A success without data unless a test replaces it.
    SandboxReply reply = SandboxReply::envelope(QJsonValue());
};

TEST_F(FeedBackPageTest, picturesAreAddedThroughTheAppAndRemovedInPlace)
{
    open(QStringLiteral("/app/feedback"));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cells().size(), 1) << "only the add tile";
    // Four entries for four taps; the empty second one is the cancelled picker, so three pictures
    // result.
    uploads = {QStringLiteral("https://files.test/a.png"), QString(), QStringLiteral("https://files.test/b.png"),
               QStringLiteral("https://files.test/c.png")};
    tapAdd();
    tapAdd(); // the picker is closed: nothing comes back, nothing is added
    EXPECT_EQ(imageUrls(), QStringList{QStringLiteral("https://files.test/a.png")});
    tapAdd();
    tapAdd();
    EXPECT_EQ(uploadTypes, QStringList(4, QStringLiteral("FEED_BACK")));
    EXPECT_EQ(cells().size(), 3);
    EXPECT_EQ(addTile(), nullptr) << "three pictures leave no add tile";

    // A tap on a picture asks for nothing.
    QTest::mouseClick(cells().first(), Qt::LeftButton, {}, cells().first()->rect().center());
    // Gives a wrongly sent request time to arrive before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(uploadTypes.size(), 4);

    // Deleting the middle one keeps the order of the others and brings the add tile back as the last cell.
    auto *mark = cells().at(1)->findChild<QAbstractButton *>(QStringLiteral("deleteImage"));
    ASSERT_NE(mark, nullptr);
    QTest::mouseClick(mark, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page()->upload()->images().size() == 2; }, 1000));
    EXPECT_EQ(imageUrls(),
              (QStringList{QStringLiteral("https://files.test/a.png"), QStringLiteral("https://files.test/c.png")}));
    // Three cells as before the deletion, but now two pictures and the add tile.
    EXPECT_EQ(cells().size(), 3);
    ASSERT_NE(addTile(), nullptr);
    // A widget created under a parent already on screen stays hidden until something shows it, so
    // being in the list is not enough.
    for (QWidget *cell : cells())
        EXPECT_TRUE(cell->isVisible());

    auto *problem = page()->findChild<QPlainTextEdit *>(QStringLiteral("feedBackProblem"));
    problem->setFocus();
    QTest::keyClicks(problem, QStringLiteral("  The chart froze  "));
    Screenshots::save(root.get(), QStringLiteral("pages-feedback"));
    confirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seenAt(QStringLiteral("/front/common/feedback")).isEmpty(); }, 3000));
    const Seen sent = seenAt(QStringLiteral("/front/common/feedback")).first();
    EXPECT_TRUE(sent.contentType.startsWith("multipart/form-data"));
    EXPECT_EQ(sent.params.value(QStringLiteral("content")), QStringLiteral("  The chart froze  "))
        << "sent as typed, blanks kept";
    EXPECT_EQ(sent.params.value(QStringLiteral("img")),
              QStringLiteral("https://files.test/a.png,https://files.test/c.png"));
    // Checked apart from the value, because looking up a missing key gives an empty text as well.
    EXPECT_TRUE(sent.params.contains(QStringLiteral("contact")));
    EXPECT_EQ(sent.params.value(QStringLiteral("contact")), QString()) << "never typed: an empty text";
}

// One form goes through a refusal, the length limits, a failed send and a successful one. The
// steps build on each other: the text typed for the limits is what both sends carry.
TEST_F(FeedBackPageTest, sendingChecksTheProblemAndKeepsTheFormOnFailure)
{
    open(QStringLiteral("/app/feedback"));
    auto *problem = page()->findChild<QPlainTextEdit *>(QStringLiteral("feedBackProblem"));
    auto *contact = page()->findChild<QLineEdit *>(QStringLiteral("feedBackContact"));

    confirm();
    EXPECT_EQ(root->toastText(), QStringLiteral("Please describe the problem first")) << "never typed";
    problem->setFocus();
    QTest::keyClicks(problem, QStringLiteral("   "));
    confirm();
    EXPECT_EQ(root->toastText(), QStringLiteral("Please describe the problem first")) << "blanks only";
    // A request would go out on the event loop, so it gets time to show up before the list is
    // found empty.
    QTest::qWait(50);
    EXPECT_TRUE(seen.isEmpty()) << "nothing is sent for a blank problem";

    // The problem text stops at 200 characters, the contact at 100.
    problem->clear();
    // One character over the limit: the last is dropped, and the controller must hold the same 200
    // as the field.
    QTest::keyClicks(problem, QString(201, u'p'));
    EXPECT_EQ(problem->toPlainText().size(), 200);
    EXPECT_EQ(page()->controller()->content()->size(), 200);
    contact->setFocus();
    QTest::keyClicks(contact, QString(101, u'c'));
    EXPECT_EQ(contact->text().size(), 100);

    // The toast awaited below is the server's own message, not a fixed text of the page.
    reply = SandboxReply::error(500, QStringLiteral("Feedback is closed for maintenance"));
    confirm();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return root->toastText() == QStringLiteral("Feedback is closed for maintenance"); }, 3000));
    EXPECT_EQ(root->pageCount(), 1);
    EXPECT_EQ(host.pops, 0) << "the page stays for another try";
    EXPECT_EQ(problem->toPlainText().size(), 200);
    EXPECT_EQ(contact->text().size(), 100);

    // Nothing is typed again before this press, so the second send relies on the form having been
    // kept.
    reply = SandboxReply::envelope(QJsonValue());
    confirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.pops == 1; }, 3000)) << "the first page closes the module";
    // Its toast would go with it: the app shows it.
    ASSERT_TRUE(host.methods().contains(QStringLiteral("showToast")));
    // The hand-over is the last thing asked of the app. The check above also makes sure that the
    // list has a last entry.
    EXPECT_EQ(host.calls.last().first, QStringLiteral("showToast"));
    EXPECT_EQ(host.calls.last().second.value(QStringLiteral("text")).toString(), QStringLiteral("Successful"));
    EXPECT_EQ(root->toastText(), QString()) << "handed over, the module's own goes: one toast while it slides away";
    const auto sent = seenAt(QStringLiteral("/front/common/feedback"));
    // The failed try and the successful one; the two refused presses never became requests.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last().params.value(QStringLiteral("contact")), QString(100, u'c'));
    EXPECT_EQ(sent.last().params.value(QStringLiteral("img")), QString());
}

TEST_F(FeedBackPageTest, aSentPageOnTopOfAnotherGoesBackToIt)
{
    // Puts another page underneath, so the module has something to return to after sending.
    open(QStringLiteral("/"));
    root->route(QStringLiteral("/app/feedback"));
    ASSERT_EQ(root->pageCount(), 2);
    // Set through the controller, as typing is covered above; the contact stays untouched and does
    // not hold up the send.
    page()->controller()->setContent(QStringLiteral("Prices lag"));
    confirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->pageCount() == 1; }, 3000));
    // The module drops its own top page, so the app is not asked to close anything.
    EXPECT_EQ(host.pops, 0);
    EXPECT_EQ(root->toastText(), QStringLiteral("Successful")) << "shown by the module, which stays";
    EXPECT_FALSE(host.methods().contains(QStringLiteral("showToast")));
}

} // namespace
