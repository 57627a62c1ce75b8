/*
 * Checks the photo tile of the real-account form and the footer that holds the tiles. The tile
 * case hands a photo straight to the tile, whose upload goes through a replaced bridge service,
 * and then reads what the completion callback received. The footer case builds one footer for each
 * combination of flags and compares the kinds of its tiles, order included.
 */
#include "base/view/ImageTextView.h"
#include "class/account/kyc/view/OpenLiveUserInfoImageItemView.h"
#include "class/account/kyc/view/OpenLiveUserInfoViews.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The tile against an upload that answers as the test says; the picker is the user's photo, handed over.
class ImageItemView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bridge services are shared by the whole process, so they are reset before the fake
        // goes in and again in TearDown; the fake captures this fixture and must not outlive it.
        BridgeServices::reset();
        BridgeServices::shared().uploadImage = [this](const QImage &image, const QString &type,
                                                      std::function<void(std::optional<QString>)> done) {
            uploads << type;
            lastSize = image.size();
            // The answer comes back inside the upload call itself, so a test can read the results
            // right after uploadPickedImage without waiting.
            done(nextAnswer);
        };
        tile.resize(375, 172);
        // The kind has to be set before setupUI, because the title is settled there; the end of
        // the test below shows that a later change leaves it alone.
        tile.type = OpenLiveUserInfoImageItemType::address;
        tile.imageUploadCompletion = [this](const std::optional<QString> &address) { answers.push_back(address); };
        tile.setupUI();
        tile.show();
    }
    void TearDown() override { BridgeServices::reset(); }

    OpenLiveUserInfoImageItemView tile;
    QStringList uploads;
    QSize lastSize;
    // Empty until a test sets it, so uploads fail by default.
    std::optional<QString> nextAnswer;
    std::vector<std::optional<QString>> answers;
};

TEST_F(ImageItemView, AFailedUploadKeepsThePhotoAndAnswersNothingThenARetryAnswersTheAddress)
{
    EXPECT_FALSE(tile.showsPhoto());
    // The address title keeps its line break: two lines.
    EXPECT_TRUE(tile.imageTextView()->textL()->text().contains(QStringLiteral("\r\n")));

    tile.uploadPickedImage({});
    EXPECT_TRUE(answers.empty()) << "no photo, nothing happens";

    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    tile.uploadPickedImage({photo});
    EXPECT_TRUE(tile.showsPhoto());
    ASSERT_EQ(answers.size(), 1u);
    // A failure is still reported, once and with no value, so a listener can tell it from an
    // upload that has not finished.
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_EQ(uploads, QStringList{QStringLiteral("USER_IDENTITY")});

    // The retry is a second pick of the same photo: the list of answers grows from one to two, and
    // the first, empty answer stays in it.
    nextAnswer = QStringLiteral("https://files.test/u-2.png");
    tile.uploadPickedImage({photo});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], nextAnswer);
    EXPECT_EQ(lastSize, photo.size()) << "the picked photo itself goes up";

    // Setting the kind later does not change the title.
    const QString title = tile.imageTextView()->textL()->text();
    tile.type = OpenLiveUserInfoImageItemType::selfie;
    EXPECT_EQ(tile.imageTextView()->textL()->text(), title);
}

TEST(OpenLiveUserInfoFooterViewTest, ShowsTheTilesTheRegionAsksForAndTrimsTheLinkArrows)
{
    const struct
    {
        const char *label;
        bool needAddress;
        bool needSelfie;
        QList<OpenLiveUserInfoImageItemType> shown;
    } rows[] = {
        {"neither", false, false, {OpenLiveUserInfoImageItemType::front, OpenLiveUserInfoImageItemType::back}},
        {"selfie only",
         false,
         true,
         {OpenLiveUserInfoImageItemType::front, OpenLiveUserInfoImageItemType::back,
          OpenLiveUserInfoImageItemType::selfie}},
        {"both",
         true,
         true,
         {OpenLiveUserInfoImageItemType::front, OpenLiveUserInfoImageItemType::back,
          OpenLiveUserInfoImageItemType::address, OpenLiveUserInfoImageItemType::selfie}},
    };
    for (const auto &row : rows) {
        // A fresh footer for each row, with both flags set before setupUI builds the tiles. Front
        // and back are expected in each row; with both flags on, the address tile comes before the
        // selfie.
        OpenLiveUserInfoFooterView footer;
        footer.needAddress = row.needAddress;
        footer.needSelfie = row.needSelfie;
        footer.setupUI();
        QList<OpenLiveUserInfoImageItemType> kinds;
        for (OpenLiveUserInfoImageItemView *item : footer.items())
            kinds << item->type;
        EXPECT_EQ(kinds, row.shown) << row.label;
    }
    // Only an ending of a space followed by the arrows is cut. Text without arrows comes back as
    // it is, and so does text whose arrows follow the word directly.
    EXPECT_EQ(OpenLiveUserInfoFooterView::linkText(QStringLiteral("Interpretation >>")),
              QStringLiteral("Interpretation"));
    EXPECT_EQ(OpenLiveUserInfoFooterView::linkText(QStringLiteral("Interpretation")), QStringLiteral("Interpretation"));
    EXPECT_EQ(OpenLiveUserInfoFooterView::linkText(QStringLiteral("Interpretation>>")),
              QStringLiteral("Interpretation>>"));
}
