#include "Platform/codec/Json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
namespace json = platform::json;

struct WriteCase {
    const char* name;
    Value value;
    const char* bytes;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class JsonWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(JsonWrite, ProducesSortedCompactText) {
    const auto& c = GetParam();
    const auto out = json::write(c.value);
    ASSERT_TRUE(out) << out.error().text.toStdString();
    EXPECT_EQ(*out, QByteArray(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Json, JsonWrite,
    ::testing::Values(
        WriteCase{"bareString", Value("bottom"), R"("bottom")"},
        WriteCase{"sortedAtEveryLevel",
                  Value(ValueMap{{"b", 1}, {"a", ValueList{true, false}}, {"c", ValueMap{{"z", 2}, {"y", 3}}}}),
                  R"({"a":[true,false],"b":1,"c":{"y":3,"z":2}})"},
        // Upper case before lower; U+1F600 (high surrogate D83D) before U+FF5E in UTF-16 order.
        WriteCase{"utf16Order",
                  Value(ValueMap{{"a", 1}, {"B", 2}, {QStringLiteral("\uff5e"), 3}, {QStringLiteral("\U0001F600"), 4}}),
                  "{\"B\":2,\"a\":1,\"\xf0\x9f\x98\x80\":4,\"\xef\xbd\x9e\":3}"},
        WriteCase{"escapes", Value(QStringLiteral("a/b \"q\" \\ \n\t\r\b\f \x01 \u00e9")),
                  "\"a\\/b \\\"q\\\" \\\\ \\n\\t\\r\\b\\f \\u0001 \xc3\xa9\""},
        WriteCase{"integers", Value(ValueList{0, -1, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}),
                  "[0,-1,-9223372036854775808,9223372036854775807]"},
        WriteCase{"reals", Value(ValueList{0.1, 2.5, -0.5, 100.0, 1.0 / 3, 1e300}),
                  "[0.1,2.5,-0.5,100,0.3333333333333333,1e+300]"},
        WriteCase{"recordWithAbsentMember", Value(ValueMap{{"name", "Dock"}, {"icon", Value()}, {"size", 64}}),
                  R"({"name":"Dock","size":64})"},
        WriteCase{"absentInList", Value(ValueList{1, Value()}), "[1,null]"},
        WriteCase{"empties", Value(ValueMap{{"l", ValueList{}}, {"m", ValueMap{}}, {"s", ""}}), R"({"l":[],"m":{},"s":""})"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Json, WriteRefusesValuesWithoutJsonForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Value refused[] = {Value(nan), Value(inf), Value(-inf), Value(ValueMap{{"deep", ValueList{1, nan}}}),
                             Value(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC)), Value(QByteArray("x"))};
    for (const Value& v : refused) {
        const auto r = json::write(v);
        ASSERT_FALSE(r) << v.debugText().toStdString();
        EXPECT_EQ(r.error().code, 4866);
        EXPECT_FALSE(r.error().text.isEmpty());
        EXPECT_FALSE(json::toJsonValue(v)) << v.debugText().toStdString();
    }
}

TEST(Json, ParseAcceptsAnyTopLevelValue) {
    EXPECT_EQ(json::parse(QByteArray("\"bottom\"")).value_or(Value()), Value("bottom"));
    EXPECT_EQ(json::parse(QByteArray(" 42 ")).value_or(Value()), Value(42));
    EXPECT_EQ(json::parse(QByteArray("4.5")).value_or(Value()), Value(4.5));
    EXPECT_EQ(json::parse(QByteArray("false")).value_or(Value()), Value(false));
    EXPECT_EQ(json::parse(QStringLiteral("[\"\u00e9\",{\"k\":[]}]")).value_or(Value()),
              Value(ValueList{QStringLiteral("\u00e9"), ValueMap{{"k", ValueList{}}}}));
    const auto null = json::parse("null");
    ASSERT_TRUE(null);
    EXPECT_FALSE(null->isValid());
}

TEST(Json, ParseRefusesAnythingAfterTheValue) {
    for (const char* text : {"\"a\" \"b\"", "1 2", "1,2", "{} x", "[1]]", "1] [2", "", "   ", "[1,]", "{\"a\":}", "nul"}) {
        const auto r = json::parse(QByteArray(text));
        ASSERT_FALSE(r) << text << " parsed as " << r->debugText().toStdString();
        EXPECT_EQ(r.error().domain, QStringLiteral("NSCocoaErrorDomain"));
        EXPECT_EQ(r.error().code, 3840);
        EXPECT_FALSE(r.error().text.isEmpty());
    }
}

TEST(Json, NumbersKeepIntegersExact) {
    const auto r = json::parse("[9223372036854775807,-9223372036854775808,9007199254740993,9223372036854775808,0.5]");
    ASSERT_TRUE(r);
    const ValueList& l = r->list();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], Value(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(l[1], Value(std::numeric_limits<qint64>::min()));
    EXPECT_EQ(l[2], Value(qint64(9007199254740993)));
    EXPECT_TRUE(l[3].isReal());  // past 64 bits
    EXPECT_EQ(l[4], Value(0.5));
}

TEST(Json, LastDuplicateKeyWinsAndNullMembersAreLeftOut) {
    EXPECT_EQ(json::parse(R"({"a":1,"b":2,"a":3})").value_or(Value()), Value(ValueMap{{"a", 3}, {"b", 2}}));
    EXPECT_EQ(json::parse(R"({"a":null,"b":1})").value_or(Value()), Value(ValueMap{{"b", 1}}));
    EXPECT_EQ(json::parse("[1,null]").value_or(Value()), Value(ValueList{1, Value()}));
}

TEST(Json, WrittenTextParsesBackToTheSameValue) {
    const Value record(ValueMap{{"id", "6F1C"}, {"name", QStringLiteral("Caf\u00e9 / \U0001F600")},
                                {"scale", 0.1}, {"order", -3}, {"tags", ValueList{"a", true, ValueMap{}}}});
    const auto text = json::write(record);
    ASSERT_TRUE(text);
    EXPECT_EQ(json::parse(*text).value_or(Value()), record);
}

TEST(Json, QtBridgeKeepsKinds) {
    const QJsonObject object{{"i", 5}, {"d", 0.25}, {"s", "x"}, {"n", QJsonValue::Null}, {"a", QJsonArray{true}}};
    const Value v = json::fromJsonValue(object);
    EXPECT_EQ(v, Value(ValueMap{{"i", 5}, {"d", 0.25}, {"s", "x"}, {"a", ValueList{true}}}));
    const auto back = json::toJsonValue(v);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toObject().value("i").toInteger(), 5);
    EXPECT_EQ(back->toObject().value("d").toDouble(), 0.25);
}

TEST(Json, ALeadingByteOrderMarkIsSkipped) {
    const QByteArray bom("\xEF\xBB\xBF");
    EXPECT_EQ(json::parse(bom + R"({"desktop": "x11"})").value_or(Value()), Value(ValueMap{{"desktop", "x11"}}));
    EXPECT_EQ(json::parse(QStringLiteral("\uFEFF[1]")).value_or(Value()), Value(ValueList{1}));
    // Only as a signature: a second one, or one after blanks, is no JSON.
    for (const QByteArray& text : {bom + bom + "[]", " " + bom + "[]", bom})
        EXPECT_FALSE(json::parse(text)) << text.toHex().toStdString();
    // A fault's place counts the mark's bytes, as an editor would.
    const auto plain = json::parse(QByteArray("[1,"));
    const auto marked = json::parse(bom + "[1,");
    ASSERT_FALSE(plain);
    ASSERT_FALSE(marked);
    const QRegularExpression place(QStringLiteral("byte (\\d+)"));
    EXPECT_EQ(place.match(marked.error().text).captured(1).toInt(), place.match(plain.error().text).captured(1).toInt() + 3)
        << marked.error().text.toStdString();
}

TEST(Json, KeysAndStringsStartingWithAByteOrderMarkRoundTrip) {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/json-bom-key-with-escape-roundtrip.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto fixture = json::parse(file.readAll());
    ASSERT_TRUE(fixture) << fixture.error().text.toStdString();
    const QString bom(QChar(char16_t(0xFEFF)));
    const Value values[] = {*fixture, Value(ValueMap{{bom + "key", bom + "text"}}), Value(bom), Value(ValueList{bom, bom + bom})};
    for (const Value& v : values) {
        const auto text = json::write(v);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->isValidUtf8());
        EXPECT_FALSE(text->contains("\xEF\xBB\xBF")) << text->toStdString();
        const auto back = json::parse(*text);
        ASSERT_TRUE(back) << text->toStdString();
        EXPECT_EQ(*back, v) << text->toStdString();
    }
}

}  // namespace
