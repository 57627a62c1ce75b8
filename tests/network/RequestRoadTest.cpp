/*
 * Checks what a request would send: its parameter map, text form, encryption, URL and headers. A
 * target made by an ORVNetwork factory builds its plain map on demand, taking account and settings
 * from the providers in RequestContext. PUT and POST maps then become an encrypted data and stamp
 * pair, while GET maps stay readable. RequestContext, GeneralParameters and AppConfig are shared
 * by the whole process, so the fixture resets state around each test, and a test must install its
 * providers before the first read they should affect.
 */
#include "network/DESEncryptor.h"
#include "network/GeneralParameters.h"
#include "network/ORVNetwork.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class RequestRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequestContext::shared().reset();
        GeneralParameters::resetForTesting();
    }
    // Runs also after a failed ASSERT, so providers that refer to a test's locals are dropped
    // before another test can call them. The settings are reloaded because tests here change the
    // cipher key and the endpoint on the shared AppConfig.
    void TearDown() override
    {
        RequestContext::shared().reset();
        GeneralParameters::resetForTesting();
        AppConfig::shared().loadFile(QString());
    }

    // The stamp goes into the decryption together with the data, so both must come from the same
    // map. A missing entry reads as empty text.
    static QString decrypt(const QVariantMap &wire)
    {
        return QString::fromUtf8(DESEncryptor::decryptPostData(wire.value(QStringLiteral("data")).toString().toLatin1(),
                                                               wire.value(QStringLiteral("stamp")).toString()));
    }
};

TEST_F(RequestRoadTest, QueryTextEscapesOnlyTheAmpersandAndThePercentSign)
{
    // Entries come out in key order, as QVariantMap is sorted. The percent sign has to be escaped
    // along with the ampersand, or a typed %26 could not be told from an escaped one: 50%26%
    // becomes 50%2526%25. An equals sign in a value stays, so the text splits correctly only at
    // the first one.
    struct Case
    {
        const char *label;
        QVariantMap map;
        QString text;
    } cases[] = {
        {"empty map", {}, QString()},
        {"ampersand in a value cannot split it",
         {{QStringLiteral("a"), QStringLiteral("x&y")}},
         QStringLiteral("a=x%26y")},
        {"ampersand in a key", {{QStringLiteral("a&b"), QStringLiteral("1")}}, QStringLiteral("a%26b=1")},
        {"other characters stay as typed",
         {{QStringLiteral("content"), QStringLiteral("a=b c/é+")}},
         QStringLiteral("content=a=b c/é+")},
        {"a percent sign cannot pass for an escape",
         {{QStringLiteral("password"), QStringLiteral("50%26%")}},
         QStringLiteral("password=50%2526%25")},
        {"Booleans, whole and real numbers",
         {{QStringLiteral("f"), false},
          {QStringLiteral("n"), qint64(7)},
          {QStringLiteral("r"), 2.0},
          {QStringLiteral("s"), 0.25}},
         QStringLiteral("f=false&n=7&r=2.0&s=0.25")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ORVNetwork::queryString(c.map), c.text) << c.label;
}

TEST_F(RequestRoadTest, OptionalParameterRule)
{
    // Zero, false and a single blank are real values and must be added, so the rule has to test
    // for absence or empty text and not for truth.
    struct Case
    {
        const char *label;
        QVariant value;
        bool added;
    } cases[] = {
        {"absent", QVariant(), false},
        {"empty text", QString(), false},
        {"text", QStringLiteral("x"), true},
        {"zero", qint64(0), true},
        {"false", false, true},
        {"blank text is not empty", QStringLiteral(" "), true},
    };
    for (const Case &c : cases) {
        QVariantMap map;
        ORVNetwork::addOptionalParameter(QStringLiteral("k"), c.value, map);
        EXPECT_EQ(map.contains(QStringLiteral("k")), c.added) << c.label;
    }
}

TEST_F(RequestRoadTest, FormEncoding)
{
    // b is listed first but comes out second, because the map sorts its keys. Values are written
    // differently from queryString: true becomes 1 and 20.0 becomes 20, where the query text has
    // false as a word and 2.0 with its decimal. The é goes out as its two UTF-8 bytes.
    const QVariantMap map{{QStringLiteral("b"), QStringLiteral("a b&c+=/?é")},
                          {QStringLiteral("a"), true},
                          {QStringLiteral("c"), 1.5},
                          {QStringLiteral("d"), 20.0},
                          {QStringLiteral("e"), qint64(-3)}};
    EXPECT_EQ(ORVNetwork::formEncode(map), QByteArray("a=1&b=a%20b%26c%2B%3D/?%C3%A9&c=1.5&d=20&e=-3"));
    // The plus sign must travel as %2B, since form decoding turns a bare one into a space and the
    // data could no longer be decrypted.
    EXPECT_EQ(ORVNetwork::formEncode({{QStringLiteral("data"), QStringLiteral("ab+c/d==")},
                                      {QStringLiteral("stamp"), QStringLiteral("1797453000123")}}),
              QByteArray("data=ab%2Bc/d%3D%3D&stamp=1797453000123"));
}

TEST_F(RequestRoadTest, PutAndPostParametersTravelEncrypted)
{
    // Taken before the request is built, so the stamp has to lie between this moment and the upper
    // check below.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto login = ORVNetwork::login(QString(), QStringLiteral("a@b.c"), QStringLiteral("p&ss=1")).parameters();
    ASSERT_TRUE(login.has_value());
    EXPECT_EQ(login->keys(), (QStringList{QStringLiteral("data"), QStringLiteral("stamp")}));
    const qint64 stamp = login->value(QStringLiteral("stamp")).toString().toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, QDateTime::currentMSecsSinceEpoch());
    EXPECT_EQ(login->value(QStringLiteral("stamp")).toString().size(), 13);
    // The empty first argument leaves no entry. The ampersand was escaped before encryption, so
    // decrypting gives p%26ss=1 and not the password as typed.
    EXPECT_EQ(decrypt(*login), QStringLiteral("email=a@b.c&password=p%26ss=1"));

    // An empty PUT map still sends one encrypted block.
    const auto start = ORVNetwork::startApp().parameters();
    ASSERT_TRUE(start.has_value());
    // Padding fills an empty text up to one eight-byte DES block, and eight bytes take twelve
    // characters in Base64.
    EXPECT_EQ(start->value(QStringLiteral("data")).toString().size(), 12);
    EXPECT_EQ(decrypt(*start), QString());

    // GET parameters are never encrypted, also when empty.
    EXPECT_EQ(ORVNetwork::regionCode().parameters(), QVariantMap());
    EXPECT_EQ(ORVNetwork::menu(QStringLiteral("HOME")).parameters(),
              (QVariantMap{{QStringLiteral("type"), QStringLiteral("HOME")}}));
}

TEST_F(RequestRoadTest, FailedEncryptionGivesNoParametersToSend)
{
    // With a key the cipher cannot use, encryptParams gives an empty map and parameters() has no
    // value. A caller can thus tell this failure from a request without parameters, whose map is
    // present but empty.
    AppConfig::shared().setValue(QString::fromLatin1(DESEncryptor::KeySetting), QStringLiteral("too-short"));
    EXPECT_TRUE(ORVNetwork::encryptParams(QStringLiteral("a=1")).isEmpty());
    EXPECT_FALSE(ORVNetwork::startApp().parameters().has_value());
    EXPECT_FALSE(ORVNetwork::login(QString(), QStringLiteral("a@b.c"), QStringLiteral("pw")).parameters());
    EXPECT_TRUE(ORVNetwork::regionCode().parameters().has_value()); // GET does not need the cipher
}

TEST_F(RequestRoadTest, AccountRule)
{
    // The targets are built with the table, before the loop sets a provider, so the first account
    // can come in only when plainParameters() runs. An account named by the target wins, 2002
    // staying over 1001, but an empty name counts as none and is filled with 1001. No accountId
    // here means the key must be absent, not just empty.
    struct Case
    {
        const char *label;
        QString firstAccount;
        ORVNetwork target;
        std::optional<QString> accountId;
    } cases[] = {
        {"no account", QString(), ORVNetwork::regionCode(), std::nullopt},
        {"first account added", QStringLiteral("1001"), ORVNetwork::regionCode(), QStringLiteral("1001")},
        {"watch list never carries it", QStringLiteral("1001"), ORVNetwork::updateWatchList(QStringLiteral("EURUSD")),
         std::nullopt},
        {"leverage list of the user", QStringLiteral("1001"), ORVNetwork::leverageList(false), std::nullopt},
        {"leverage list of the account", QStringLiteral("1001"), ORVNetwork::leverageList(true),
         QStringLiteral("1001")},
        {"named MT5 account is kept", QStringLiteral("1001"), ORVNetwork::mtAccountCapital(QStringLiteral("2002")),
         QStringLiteral("2002")},
        {"named MT5 account without a list", QString(), ORVNetwork::mtAccountCapital(QStringLiteral("2002")),
         QStringLiteral("2002")},
        {"empty named account takes the first", QStringLiteral("1001"), ORVNetwork::mtAccountCapital(QString()),
         QStringLiteral("1001")},
        {"feed map naming an account keeps it", QStringLiteral("1001"),
         ORVNetwork::feed({{QStringLiteral("accountId"), QStringLiteral("x")}}), QStringLiteral("x")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RequestContext::shared().setFirstAccountIdProvider([id = c.firstAccount] { return id; });
        const QVariantMap params = c.target.plainParameters();
        EXPECT_EQ(params.contains(QStringLiteral("accountId")), c.accountId.has_value());
        if (c.accountId) {
            EXPECT_EQ(params.value(QStringLiteral("accountId")).toString(), *c.accountId);
        }
    }
}

TEST_F(RequestRoadTest, QuoteSettingIsReadWhenTheMapIsBuilt)
{
    bool show = true;
    // The flag is captured by reference, so changing it changes the provider's answer. The same
    // constant target then gives two different maps, which shows that the setting is not fixed
    // when the target is made.
    RequestContext::shared().setShowUpdateTimeProvider([&show] { return show; });
    const auto target = ORVNetwork::watchList();
    EXPECT_EQ(target.plainParameters().value(QStringLiteral("openTimeSharingDiagram")), QVariant(true));
    show = false;
    EXPECT_EQ(target.plainParameters().value(QStringLiteral("openTimeSharingDiagram")), QVariant(false));
}

TEST_F(RequestRoadTest, HeadersCarryDeviceFactsAndTheSession)
{
    // An empty optional does not equal an empty byte array, so the checks can tell a missing
    // header from one that is present without a value.
    auto header = [](const ORVNetwork &target, const QByteArray &name) -> std::optional<QByteArray> {
        for (const auto &[n, v] : target.headers()) {
            if (n == name)
                return v;
        }
        return std::nullopt;
    };
    // Both providers have to be set before the first headers() call, because that call builds the
    // general parameters and fixes the language in them.
    RequestContext::shared().setLanguageProvider([] { return QStringLiteral("de"); });
    RequestContext::shared().setIdfvProvider([] { return QStringLiteral("IDFV-1"); });
    const auto target = ORVNetwork::userInfo();
    EXPECT_EQ(header(target, "Authorization"), QByteArray()); // present and empty when logged out
    // Set after the headers were read once, yet the next read carries it: the token is fetched
    // anew, unlike the general parameters.
    RequestContext::shared().setTokenProvider([] { return QStringLiteral("tok-123"); });
    EXPECT_EQ(header(target, "Authorization"), QByteArray("Bearer tok-123"));

    const auto general = header(target, "GeneralParam");
    ASSERT_TRUE(general.has_value());
    const QJsonObject object = QJsonDocument::fromJson(*general).object();
    // The count and the key loop work together: eighteen entries and eighteen names found leave no
    // room for an extra or a missing key. A new parameter needs a change in both.
    EXPECT_EQ(object.size(), 18);
    for (const char *key :
         {"appType", "apiVersion", "appVersion", "os", "osVersion", "deviceId", "aliasId", "origin", "appChannel",
          "channel", "manufacturer", "model", "zoneOffset", "locale", "sysRegion", "idfa", "idfv", "appsflyerId"})
        EXPECT_TRUE(object.value(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(object.value(QStringLiteral("appType")).toString(), QStringLiteral("TALLYVANE"));
    EXPECT_EQ(object.value(QStringLiteral("apiVersion")).toString(), QStringLiteral("7"));
    EXPECT_EQ(object.value(QStringLiteral("locale")).toString(), QStringLiteral("de"));
    EXPECT_EQ(object.value(QStringLiteral("idfv")).toString(), QStringLiteral("IDFV-1"));
    EXPECT_FALSE(object.value(QStringLiteral("deviceId")).toString().isEmpty());
    EXPECT_EQ(object.value(QStringLiteral("deviceId")), object.value(QStringLiteral("aliasId")));

    // Built once: a later language change reaches it only through setValue, written with "\/".
    RequestContext::shared().setLanguageProvider([] { return QStringLiteral("fr"); });
    EXPECT_EQ(GeneralParameters::map().value(QStringLiteral("locale")).toString(), QStringLiteral("de"));
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("pt/BR"));
    // Looks at the raw header bytes, since parsing would turn the escaped slash back into a plain
    // one.
    EXPECT_TRUE(GeneralParameters::headerValue().contains("\"pt\\/BR\""));
}

// A value set before the map is first read is in it once built, over what the build found.
TEST_F(RequestRoadTest, AValueSetBeforeTheFirstReadIsInTheBuiltMap)
{
    RequestContext::shared().setLanguageProvider([] { return QStringLiteral("de"); });
    // The map does not exist yet, so both values have to be held until it is built. The later one
    // wins, and ko also beats the de from the language provider.
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("ja"));
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("ko"));
    const QJsonObject &object = GeneralParameters::map();
    EXPECT_EQ(object.value(QStringLiteral("locale")).toString(), QStringLiteral("ko"));
    EXPECT_EQ(object.value(QStringLiteral("appType")).toString(), QStringLiteral("TALLYVANE"));
    GeneralParameters::setValue(QStringLiteral("locale"), QStringLiteral("th"));
    EXPECT_EQ(GeneralParameters::map().value(QStringLiteral("locale")).toString(), QStringLiteral("th"));
}

TEST_F(RequestRoadTest, IdfaFollowsItsChangeNotice)
{
    QString idfa;
    RequestContext::shared().setIdfaProvider([&idfa] { return idfa; });
    // This read builds the map while the identifier is still empty. Without it, AD-1 could come
    // from the first build and the notice would go untested.
    EXPECT_EQ(GeneralParameters::map().value(QStringLiteral("idfa")).toString(), QString());
    idfa = QStringLiteral("AD-1");
    NotificationCenter::shared().post(CommonNotificationType::idfaChanged);
    // Runs pending events, so the check also holds if the notice arrives through the event loop
    // and not within post().
    QCoreApplication::processEvents();
    EXPECT_EQ(GeneralParameters::map().value(QStringLiteral("idfa")).toString(), QStringLiteral("AD-1"));
}

TEST_F(RequestRoadTest, ZoneOffsetText)
{
    // The text is the offset in hours, seconds divided by 3600: 20700 gives 5.75 and -12600 gives
    // -3.5. Whole hours keep one decimal, so 28800 is 8.0 and not 8.
    const std::pair<int, const char *> cases[] = {{8 * 3600, "8.0"}, {-5 * 3600, "-5.0"}, {19800, "5.5"},
                                                  {20700, "5.75"},   {-12600, "-3.5"},    {0, "0.0"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(GeneralParameters::zoneOffsetText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(RequestRoadTest, UrlJoinsBaseAndPath)
{
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), QStringLiteral("https://api.example.test/"));
    EXPECT_EQ(ORVNetwork::channelList().url().toString(), QStringLiteral("https://api.example.test/pay/channel/list"));
    EXPECT_EQ(ORVNetwork::signIn().url().toString(), QStringLiteral("https://api.example.test/sign/signIn"));
    // The zero as last argument leaves no entry in the query, while m5 is written as MINUTE5. The
    // query comes from the map passed to url().
    const auto kLine = ORVNetwork::kLine(QStringLiteral("EURUSD"), CommonKLineType::m5, 0);
    EXPECT_EQ(kLine.url(*kLine.parameters()).toString(QUrl::FullyEncoded),
              QStringLiteral("https://api.example.test/market/kLine?symbolCode=EURUSD&type=MINUTE5"));
    const auto upload = ORVNetwork::upload("jpeg", CommonImageUploadType::identifier, 0.7, nullptr);
    EXPECT_EQ(upload.url().toString(),
              QStringLiteral("https://api.example.test/common/upload?uploadType=USER_IDENTITY"));

    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), QStringLiteral("not a url"));
    EXPECT_FALSE(ORVNetwork::regionCode().url().isValid());
}

TEST_F(RequestRoadTest, UploadTypeFromRawValue)
{
    // Matching depends on case, and a code need not follow its enumerator's name: feedback is
    // written FEED_BACK.
    EXPECT_EQ(commonImageUploadTypeFromRaw(QStringLiteral("AVATAR")), CommonImageUploadType::avatar);
    EXPECT_EQ(commonImageUploadTypeFromRaw(QStringLiteral("avatar")), std::nullopt);
    EXPECT_EQ(rawValue(CommonImageUploadType::feedback), QStringLiteral("FEED_BACK"));
}

// Banner places and like kinds are built only from their exact server codes.
TEST_F(RequestRoadTest, BannerAndSocialTypesFromRawValue)
{
    // Each code goes through both converters, so a banner code must also be refused as a social
    // one and the other way round. Lower case, a trailing blank and empty text match neither.
    const struct
    {
        const char *raw;
        std::optional<CommonBannerType> banner;
        std::optional<CommonSocialType> social;
    } cases[] = {
        {"INDEX", CommonBannerType::index, std::nullopt},
        {"INDEX_BOTTOM", CommonBannerType::bottom, std::nullopt},
        {"INDEX_POPUP", CommonBannerType::popup, std::nullopt},
        {"MINE", CommonBannerType::mine, std::nullopt},
        {"ACTIVITY", CommonBannerType::activity, std::nullopt},
        {"ANALYSIS", std::nullopt, CommonSocialType::analyse},
        {"LIVE", std::nullopt, CommonSocialType::live},
        {"NEWS", std::nullopt, CommonSocialType::news},
        {"index", std::nullopt, std::nullopt},
        {"news", std::nullopt, std::nullopt},
        {"INDEX_POPUP ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw);
        const QString raw = QString::fromLatin1(c.raw);
        EXPECT_EQ(commonBannerTypeFromRaw(raw), c.banner);
        EXPECT_EQ(commonSocialTypeFromRaw(raw), c.social);
        // Converting back must give the same code, which catches an enumerator paired with
        // different texts in the two directions.
        if (c.banner) {
            EXPECT_EQ(rawValue(*c.banner), raw);
        }
        if (c.social) {
            EXPECT_EQ(rawValue(*c.social), raw);
        }
    }
}

} // namespace
