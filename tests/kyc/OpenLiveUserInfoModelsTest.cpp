/*
 * Checks the identity form's data model from its defaults to the request it sends. A shared helper
 * builds a complete model, and the table-driven tests change one aspect of a new copy per row, so
 * rows do not affect each other. Region settings read from JSON decide the age limit and whether
 * an address proof and a selfie are wanted; those two flags then steer both the photo list in the
 * submission and the search for the first missing entry. The birth date range is computed apart
 * from the model, from a given day and age limit.
 */
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A model with every text filled and the four addresses stored.
OpenLiveUserInfoDataModel filled()
{
    // The two need flags are left at their default of false, so the stored address and selfie
    // pictures count only once a test turns a flag on.
    OpenLiveUserInfoDataModel m(QStringLiteral("ID card"));
    m.name = QStringLiteral("Mia Sato");
    m.birthString = QStringLiteral("1990-04-01");
    m.documentId = QStringLiteral("TK1234567");
    m.certType = QStringLiteral("PASSPORT");
    m.certString = QStringLiteral("Passport");
    m.countryCode = QStringLiteral("JP");
    m.countryString = QStringLiteral("Japan");
    m.frontImageUrl = QStringLiteral("/f.png");
    m.backImageUrl = QStringLiteral("/b.png");
    m.addressImageUrl = QStringLiteral("/a.png");
    m.selfieImageUrl = QStringLiteral("/s.png");
    return m;
}

QJsonObject json(const char *text)
{
    // Text that is not a JSON object gives an empty object here, which would behave like the "{}"
    // row, so a typing slip in a row can pass for missing keys.
    return QJsonDocument::fromJson(text).object();
}

} // namespace

TEST(OpenLiveUserInfoModels, AFreshModelHoldsItsDefaults)
{
    const OpenLiveUserInfoDataModel m(QStringLiteral("ID card"));
    EXPECT_EQ(m.ageLimit, 18);
    EXPECT_FALSE(m.needAddress);
    EXPECT_FALSE(m.needSelfie);
    // The constructor's text goes to the display string alone; the type code stays empty until a
    // document type is chosen.
    EXPECT_EQ(m.certString, QStringLiteral("ID card"));
    EXPECT_TRUE(m.certType.isEmpty());
    EXPECT_TRUE(m.name.isEmpty() && m.birthString.isEmpty() && m.documentId.isEmpty() && m.countryCode.isEmpty());
    EXPECT_EQ(allOpenLiveUserInfoCellTypes().size(), 5);
    EXPECT_EQ(allOpenLiveUserInfoCellTypes().first(), OpenLiveUserInfoCellType::name);
    EXPECT_EQ(allOpenLiveUserInfoCellTypes().last(), OpenLiveUserInfoCellType::country);
}

TEST(OpenLiveUserInfoModels, PhotoUrlsFollowWhatTheRegionAsksFor)
{
    const struct
    {
        const char *label;
        bool needAddress;
        bool needSelfie;
        QStringList urls;
    } rows[] = {
        {"neither: front and back, stored extras left out", false, false, {"/f.png", "/b.png"}},
        {"address proof", true, false, {"/f.png", "/b.png", "/a.png"}},
        {"selfie only: third, no empty slot", false, true, {"/f.png", "/b.png", "/s.png"}},
        {"both", true, true, {"/f.png", "/b.png", "/a.png", "/s.png"}},
    };
    for (const auto &row : rows) {
        OpenLiveUserInfoDataModel m = filled();
        m.needAddress = row.needAddress;
        m.needSelfie = row.needSelfie;
        // The order is fixed as front, back, address, selfie, and an unwanted picture is skipped
        // without leaving a gap. With only the selfie wanted, the joined parameter is
        // "/f.png,/b.png,/s.png".
        EXPECT_EQ(m.photoUrls(), row.urls) << row.label;
        EXPECT_EQ(m.identitySubmission().plainParameters().value(QStringLiteral("photos")).toString(),
                  row.urls.join(QLatin1Char(',')))
            << row.label;
    }
}

TEST(OpenLiveUserInfoModels, TheSubmissionCarriesTheIdentityUnderItsWireKeys)
{
    OpenLiveUserInfoDataModel m = filled();
    const ORVNetwork target = m.identitySubmission();
    EXPECT_EQ(target.method(), ORVNetwork::Method::PUT);
    EXPECT_EQ(target.path(), QStringLiteral("/user/info/update/identity/audit"));
    // The whole map is compared, so an extra key fails too. The region carries the country code
    // and the document type its code; the display strings for both stay out of the request.
    EXPECT_EQ(target.plainParameters(), (QVariantMap{{"name", "Mia Sato"},
                                                     {"birthday", "1990-04-01"},
                                                     {"documentNo", "TK1234567"},
                                                     {"documentType", "PASSPORT"},
                                                     {"region", "JP"},
                                                     {"photos", "/f.png,/b.png"}}));
    // With no type chosen the key is left out altogether, not sent with an empty value.
    m.certType.clear();
    EXPECT_FALSE(m.identitySubmission().plainParameters().contains(QStringLiteral("documentType")));
}

TEST(OpenLiveUserInfoModels, PageInfoSetsAllThreeOrTheirDefaults)
{
    const struct
    {
        const char *label;
        const char *info;
        int ageLimit;
        bool needAddress;
        bool needSelfie;
    } rows[] = {
        {"all given", R"({"adultAge":21,"provideAddrProof":true,"provideSelfieWithID":true})", 21, true, true},
        {"no adultAge", R"({"provideAddrProof":true})", 18, true, false},
        {"flags as text are not flags", R"({"adultAge":19,"provideAddrProof":"true","provideSelfieWithID":1})", 19,
         false, false},
        {"age as text is no age", R"({"adultAge":"21"})", 18, false, false},
        {"a fractional age is no age", R"({"adultAge":20.5})", 18, false, false},
        {"an empty map resets an earlier region's values", "{}", 18, false, false},
    };
    for (const auto &row : rows) {
        OpenLiveUserInfoDataModel m = filled();
        // These starting values differ from the defaults of 18, false and false, so a key that is
        // absent or of the wrong JSON type must actively reset its field. A model that merely
        // skipped such a key would keep 30 or true and fail the row.
        m.ageLimit = 30;
        m.needAddress = true;
        m.needSelfie = true;
        m.applyPageInfo(json(row.info));
        EXPECT_EQ(m.ageLimit, row.ageLimit) << row.label;
        EXPECT_EQ(m.needAddress, row.needAddress) << row.label;
        EXPECT_EQ(m.needSelfie, row.needSelfie) << row.label;
    }
}

TEST(OpenLiveUserInfoModels, ChecksStopAtTheFirstMissingThingInScreenOrder)
{
    using Row = OpenLiveUserInfoCellType;
    using Image = OpenLiveUserInfoImageItemType;
    // The expected order is name, birth, number, country, front, back, then the optional pictures.
    // Rows that clear two entries pin the order between them, as the earlier one must be reported.
    const struct
    {
        const char *label;
        std::function<void(OpenLiveUserInfoDataModel &)> change;
        // Holds either a text row or a picture slot, as both enums convert to it; nullopt means
        // the form is complete.
        std::optional<OpenLiveUserInfoMissing> missing;
    } rows[] = {
        {"complete", [](auto &) {}, std::nullopt},
        {"everything empty: the name first", [](auto &m) { m = OpenLiveUserInfoDataModel(QStringLiteral("ID card")); },
         Row::name},
        {"birth before number",
         [](auto &m) {
             m.birthString.clear();
             m.documentId.clear();
         },
         Row::birth},
        {"no document type chosen: not required", [](auto &m) { m.certType.clear(); }, std::nullopt},
        {"number", [](auto &m) { m.documentId.clear(); }, Row::number},
        {"country before the photos",
         [](auto &m) {
             m.countryCode.clear();
             m.frontImageUrl.clear();
         },
         Row::country},
        {"front", [](auto &m) { m.frontImageUrl.clear(); }, Image::front},
        {"back", [](auto &m) { m.backImageUrl.clear(); }, Image::back},
        {"address proof asked and missing",
         [](auto &m) {
             // The selfie is emptied as well, but its flag stays false, so the address proof is
             // the one thing reported.
             m.needAddress = true;
             m.addressImageUrl.clear();
             m.selfieImageUrl.clear();
         },
         Image::address},
        {"address proof not asked: never missing", [](auto &m) { m.addressImageUrl.clear(); }, std::nullopt},
        {"selfie asked and missing", [](auto &m) { m.needSelfie = true, m.selfieImageUrl.clear(); }, Image::selfie},
    };
    for (const auto &row : rows) {
        OpenLiveUserInfoDataModel m = filled();
        // The change works on a complete model, so whatever is reported comes from that row's edit
        // alone.
        row.change(m);
        EXPECT_EQ(firstMissing(m), row.missing) << row.label;
    }
}

TEST(OpenLiveUserInfoModels, BirthDateLimits)
{
    // A fixed day keeps the expected dates independent of the clock.
    const QDate today(2026, 12, 17);
    const struct
    {
        const char *label;
        QDate today;
        int ageLimit;
        QDate latest;
    } rows[] = {
        {"age 18: twenty years back", today, 18, QDate(2006, 12, 17)},
        {"age 20", today, 20, QDate(2006, 12, 17)},
        {"age 21: twenty-one years back", today, 21, QDate(2005, 12, 17)},
        {"29 February falls back to the 28th", QDate(2024, 2, 29), 21, QDate(2003, 2, 28)},
    };
    for (const auto &row : rows) {
        // The latest date lies back by the age limit or by twenty years, whichever is more: limits
        // of 18 and 20 both turn 2026 into 2006, while 21 gives 2005. The earliest date stays the
        // same whatever the day and limit.
        const BirthDateLimits limits = birthDateLimits(row.today, row.ageLimit);
        EXPECT_EQ(limits.earliest, QDate(1910, 1, 1)) << row.label;
        EXPECT_EQ(limits.latest, row.latest) << row.label;
    }
}
