/*
 * Checks how JSON objects become C++ structs and back, and how single JSON values become integers.
 * Two sample models name their keys and member pointers in jsonFields(), and the JsonModel
 * templates use that list in both directions. The model tests turn literals into structs and
 * compare the fields; the last test reads bare values without a model. Model fields are lenient
 * about how a number is written, while the integer reader refuses number texts that are not in
 * plain form.
 */
#include "network/JsonModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <limits>

#include <gtest/gtest.h>

namespace {

// The members differ in kind so that each conversion has a target. The digits default is 5 and not
// 0, so a field that was skipped can be told from one converted to zero.
struct Quote
{
    QString symbolCode;
    qint64 time = 0;
    double spread = 0;
    int digits = 5;
    bool tradable = false;
    std::optional<QString> note;
    QStringList tags;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("symbolCode", &Quote::symbolCode),
                               JsonModel::field("time", &Quote::time), JsonModel::field("spread", &Quote::spread),
                               JsonModel::field("digits", &Quote::digits),
                               JsonModel::field("tradable", &Quote::tradable), JsonModel::field("note", &Quote::note),
                               JsonModel::field("tags", &Quote::tags));
    }
};

struct Board
{
    QString name;
    Quote top;
    QList<Quote> rows;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("name", &Board::name), JsonModel::field("top", &Board::top),
                               JsonModel::field("rows", &Board::rows));
    }
};

// Malformed text gives a null document, and object() of that, or of a top-level array, is an empty
// object. A slip in a literal therefore reads like missing keys and not like a parse error, and
// array tests must call array() themselves.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(JsonModelTest, LenientConversionsAndDefaults)
{
    // Fields absent from the JSON are listed with their defaults, so the row with symbolCode 30
    // and tradable 0 still expects digits 5. Number texts may carry blanks or an exponent here: "
    // 3.0 " gives 3 and "1e1" gives 10.
    struct Case
    {
        const char *label;
        const char *json;
        QString symbolCode;
        qint64 time;
        double spread;
        int digits;
        bool tradable;
    } cases[] = {
        {"native types", R"({"symbolCode":"EURUSD","time":1797453000000,"spread":1.3,"digits":5,"tradable":true})",
         QStringLiteral("EURUSD"), 1797453000000, 1.3, 5, true},
        {"numbers as texts", R"({"symbolCode":"US30","time":"1797453000000","spread":" 3.0 ","digits":"1",
          "tradable":"1"})",
         QStringLiteral("US30"), 1797453000000, 3.0, 1, true},
        {"texts as numbers", R"({"symbolCode":30,"tradable":0})", QStringLiteral("30"), 0, 0, 5, false},
        {"missing keys and nulls keep defaults", R"({"symbolCode":null,"time":null})", QString(), 0, 0, 5, false},
        {"empty number texts keep defaults", R"({"time":"","digits":""})", QString(), 0, 0, 5, false},
        {"whole reals and number texts into whole numbers", R"({"time":12.0,"digits":"1e1"})", QString(), 12, 0, 10,
         false},
        {"Boolean words", R"({"tradable":"TRUE"})", QString(), 0, 0, 5, true},
        // Whole numbers are read exactly, not through a double (2^53 + 1 would become 2^53).
        {"whole numbers above 2^53", R"({"symbolCode":9007199254740993,"time":9007199254740993})",
         QStringLiteral("9007199254740993"), 9007199254740993LL, 0, 5, false},
        {"64-bit extremes", R"({"symbolCode":-9223372036854775808,"time":9223372036854775807})",
         QStringLiteral("-9223372036854775808"), std::numeric_limits<qint64>::max(), 0, 5, false},
        {"a large id with a fraction part stays a real", R"({"symbolCode":1.5,"time":-9007199254740995})",
         QStringLiteral("1.5"), -9007199254740995LL, 0, 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto quote = JsonModel::fromJson<Quote>(parse(c.json));
        // Fatal, because reading through an empty optional below would be undefined. It leaves the
        // test, so later rows do not run.
        ASSERT_TRUE(quote.has_value());
        EXPECT_EQ(quote->symbolCode, c.symbolCode);
        EXPECT_EQ(quote->time, c.time);
        EXPECT_DOUBLE_EQ(quote->spread, c.spread);
        EXPECT_EQ(quote->digits, c.digits);
        EXPECT_EQ(quote->tradable, c.tradable);
    }
}

TEST(JsonModelTest, ValuesThatCannotConvertFailTheModel)
{
    // Each literal breaks a single field, which is enough to lose the whole object. 9999999999 is
    // beyond the int maximum 2147483647, 12.9 and "-3.5" would lose their fractions, and 1e300 is
    // outside qint64. None of them falls back to the default as null does.
    for (const char *json : {R"({"symbolCode":{"a":1}})", R"({"time":"soon"})", R"({"spread":[1]})",
                             R"({"tradable":"maybe"})", R"({"digits":9999999999})", R"({"tags":"a,b"})",
                             R"({"tags":[{"x":1}]})", R"({"time":12.9})", R"({"digits":"-3.5"})", R"({"time":1e300})"})
        EXPECT_FALSE(JsonModel::fromJson<Quote>(parse(json)).has_value()) << json;
}

TEST(JsonModelTest, NestedModelsAndLists)
{
    const auto board = JsonModel::fromJson<Board>(
        parse(R"({"name":"Majors","top":{"symbolCode":"XAUUSD"},"rows":[{"symbolCode":"EURUSD"},{"digits":2}]})"));
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->top.symbolCode, QStringLiteral("XAUUSD"));
    ASSERT_EQ(board->rows.size(), 2);
    EXPECT_EQ(board->rows[1].digits, 2);
    // The number 1 is not an object, so the rows list fails and takes the board with it.
    EXPECT_FALSE(JsonModel::fromJson<Board>(parse(R"({"rows":[1,2]})")).has_value());

    const auto list = JsonModel::listFromJson<Quote>(QJsonDocument::fromJson(R"([{"time":1},{"time":2}])").array());
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->at(1).time, 2);
    EXPECT_FALSE(JsonModel::listFromJson<Quote>(QJsonDocument::fromJson(R"([{"time":1},3])").array()).has_value());
}

TEST(JsonModelTest, WritesUnderFieldNamesAndReadsBack)
{
    Quote q;
    q.symbolCode = QStringLiteral("BTCUSD");
    q.time = 1797453000000;
    q.spread = 30.5;
    q.tradable = true;
    q.tags = {QStringLiteral("crypto")};
    const QJsonObject json = JsonModel::toJson(q);
    EXPECT_EQ(json.value(QStringLiteral("symbolCode")).toString(), QStringLiteral("BTCUSD"));
    EXPECT_FALSE(json.contains(QStringLiteral("note"))); // absent optional stays absent
    // Reads the written object directly, without a trip through text, so the two conversions are
    // tested and not the JSON parser.
    const auto back = JsonModel::fromJson<Quote>(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->time, q.time);
    EXPECT_EQ(back->tags, q.tags);
    EXPECT_DOUBLE_EQ(back->spread, 30.5);
}

} // namespace

// Server numbers become integers only when there is such an integer: a cast of a double out of range is undefined,
// and a level or a count written "03" or 1.5 is not 3 or 1.
TEST(JsonModelTest, CheckedIntegerReader)
{
    using JsonModel::Fraction;
    using Wide = std::optional<qint64>;
    using Narrow = std::optional<int>;
    // wide is the plain reading into qint64, narrow the same into int, and truncated the qint64
    // reading that may drop a fraction. 2147483648 is one past the int maximum, so narrow alone is
    // empty there.
    struct Case
    {
        const char *label;
        const char *json; // the value of "v"
        Wide wide;
        Narrow narrow;
        Wide truncated;
    } cases[] = {
        {"whole number", "3", 3, 3, 3},
        {"negative", "-1", -1, -1, -1},
        {"zero", "0", 0, 0, 0},
        {"whole written with a fraction", "3.0", 3, 3, 3},
        {"exact above 2^53", "9007199254740993", 9007199254740993LL, std::nullopt, 9007199254740993LL},
        {"largest qint64", "9223372036854775807", std::numeric_limits<qint64>::max(), std::nullopt,
         std::numeric_limits<qint64>::max()},
        {"just past qint64", "9223372036854775808", std::nullopt, std::nullopt, std::nullopt},
        {"huge", "1e300", std::nullopt, std::nullopt, std::nullopt},
        {"huge negative", "-1e300", std::nullopt, std::nullopt, std::nullopt},
        {"past int", "2147483648", 2147483648LL, std::nullopt, 2147483648LL},
        {"smallest int", "-2147483648", -2147483648LL, std::numeric_limits<int>::min(), -2147483648LL},
        {"fraction", "1.5", std::nullopt, std::nullopt, 1},
        {"negative fraction", "-1.5", std::nullopt, std::nullopt, -1},
        {"text", "\"42\"", 42, 42, 42},
        {"negative text", "\"-12\"", -12, -12, -12},
        {"leading zero", "\"03\"", std::nullopt, std::nullopt, std::nullopt},
        {"negative zero", "\"-0\"", std::nullopt, std::nullopt, std::nullopt},
        {"plus sign", "\"+3\"", std::nullopt, std::nullopt, std::nullopt},
        {"blank around", "\" 3\"", std::nullopt, std::nullopt, std::nullopt},
        {"fraction text", "\"1.5\"", std::nullopt, std::nullopt, std::nullopt},
        {"exponent text", "\"1e3\"", std::nullopt, std::nullopt, std::nullopt},
        {"huge text", "\"99999999999999999999\"", std::nullopt, std::nullopt, std::nullopt},
        {"empty text", "\"\"", std::nullopt, std::nullopt, std::nullopt},
        {"words", "\"VIP\"", std::nullopt, std::nullopt, std::nullopt},
        {"null", "null", std::nullopt, std::nullopt, std::nullopt},
        {"boolean", "true", std::nullopt, std::nullopt, std::nullopt},
        {"object", "{}", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // QJsonDocument needs an object or array at the top level, so the bare value is wrapped: 3
        // becomes {"v":3}. The temporary byte array lives to the end of the statement, which
        // covers the parse.
        const QJsonValue v = parse(QByteArray("{\"v\":").append(c.json).append('}').constData()).value("v");
        EXPECT_EQ(JsonModel::integer(v), c.wide);
        EXPECT_EQ(JsonModel::integerAs<int>(v), c.narrow);
        // Truncation goes toward zero, -1.5 giving -1, and applies to JSON numbers alone: the text
        // "1.5" still gives nothing.
        EXPECT_EQ(JsonModel::integer(v, Fraction::truncate), c.truncated);
    }
    // JSON text cannot write NaN or infinity, so they are passed as doubles. Truncation must
    // refuse them too, as they have no whole part to keep.
    EXPECT_EQ(JsonModel::integer(std::numeric_limits<double>::quiet_NaN(), Fraction::truncate), std::nullopt);
    EXPECT_EQ(JsonModel::integer(std::numeric_limits<double>::infinity(), Fraction::truncate), std::nullopt);
    // -2^63 is exactly a double and the smallest qint64, so the lower bound is included. 2^63 is a
    // double as well but one past the largest qint64, so the upper bound is exclusive.
    EXPECT_EQ(JsonModel::integer(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(JsonModel::integer(9223372036854775808.0), std::nullopt);
    // The sum is below 2^52, where doubles still hold halves, so a real fraction reaches the
    // reader and is dropped.
    EXPECT_EQ(JsonModel::integer(1.7e12 + 0.5, Fraction::truncate), 1700000000000LL);
}
