/*
 * Decodes JSON into UserModel, VipModel and RegionModel and compares the results with
 * default-built ones, which pins down the keys that are read and what an absent or odd one leaves
 * behind. The user test also runs the other way: it puts the decoded vip part into the decoded
 * user and encodes the whole.
 */
#include "class/login/model/UserModel.h"
#include "network/model/RegionModel.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

TEST(LoginModels, UserAndVipDecodeOverDefaults)
{
    const auto empty = JsonModel::fromJson<UserModel>(QJsonObject{});
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, UserModel{});

    // "info" and "vip" in the user reply are not ours to read, whatever their shape.
    const auto user = JsonModel::fromJson<UserModel>(
        QJsonObject{{"id", 100238}, {"info", ""}, {"vip", false}, {"identificationNo", "wrong key"}});
    ASSERT_TRUE(user);
    // A numeric id comes out as text, 100238 as "100238".
    EXPECT_EQ(user->id, QStringLiteral("100238"));
    EXPECT_TRUE(user->identifacationNo.isEmpty());
    EXPECT_FALSE(user->info || user->vip);

    const auto vip = JsonModel::fromJson<VipModel>(QJsonObject{{"trialEndTime", 1700000000123LL}, {"trial", true}});
    ASSERT_TRUE(vip);
    // The value lies below 2^53, so a double holds it exactly and the comparison needs no
    // tolerance.
    EXPECT_EQ(vip->trialEndTime, 1700000000123.0);
    EXPECT_TRUE(vip->trial);
    EXPECT_FALSE(vip->vip);

    UserModel whole = *user;
    whole.vip = *vip;
    const QJsonObject json = whole.toJson();
    EXPECT_EQ(json.value("vip").toObject().value("trial").toBool(), true);
    EXPECT_FALSE(json.contains("info"));
    EXPECT_TRUE(json.contains("identifacationNo"));
}

TEST(LoginModels, RegionMissingKeysKeepTheDefaultRegion)
{
    EXPECT_EQ(RegionModel(), RegionModel::defaultRegion());
    EXPECT_EQ(RegionModel().desc, localized(QStringLiteral("Region_Japan")));
    struct Row
    {
        const char *label;
        QJsonObject json;
        RegionModel expected;
    };
    // Defaults fill in field by field, not region by region: DE without a phoneCode stays DE and
    // gets 81. A numeric phoneCode 49 is read as the text "49".
    const std::vector<Row> rows = {
        {"no phoneCode", {{"code", "DE"}, {"desc", "Germany"}}, {"DE", "Germany", "81", false}},
        {"no desc", {{"code", "DE"}, {"phoneCode", 49}}, {"DE", localized("Region_Japan"), "49", false}},
        {"no code", {{"phoneCode", "44"}, {"selectFlag", true}}, {"JP", localized("Region_Japan"), "44", true}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        const auto region = RegionModel::fromJson(row.json);
        ASSERT_TRUE(region);
        EXPECT_EQ(*region, row.expected);
    }
    EXPECT_FALSE(RegionModel::fromJson(QJsonValue(3)));
}
