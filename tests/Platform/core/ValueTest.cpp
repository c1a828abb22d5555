#include "Platform/core/Value.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;

constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();
constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();

struct TypedReadCase {
    const char* name;
    Value value;
    std::optional<bool> asBool;
    std::optional<qint64> asInteger;
    std::optional<double> asDouble;
};

void PrintTo(const TypedReadCase& c, std::ostream* os) { *os << c.name; }

class TypedReads : public ::testing::TestWithParam<TypedReadCase> {};

TEST_P(TypedReads, ConvertOnlyWhenExact) {
    const auto& c = GetParam();
    EXPECT_EQ(c.value.toBool(), c.asBool);
    EXPECT_EQ(c.value.toInteger(), c.asInteger);
    EXPECT_EQ(c.value.toDouble(), c.asDouble);
}

INSTANTIATE_TEST_SUITE_P(
    Value, TypedReads,
    ::testing::Values(
        TypedReadCase{"true", Value(true), true, 1, 1.0},
        TypedReadCase{"false", Value(false), false, 0, 0.0},
        TypedReadCase{"zero", Value(0), false, 0, 0.0},
        TypedReadCase{"one", Value(1), true, 1, 1.0},
        TypedReadCase{"two", Value(2), std::nullopt, 2, 2.0},
        TypedReadCase{"wholeReal", Value(1.0), true, 1, 1.0},
        TypedReadCase{"fraction", Value(2.5), std::nullopt, std::nullopt, 2.5},
        TypedReadCase{"negativeReal", Value(-3.0), std::nullopt, -3, -3.0},
        // 2^53 + 1 has no double; 2^63 has no qint64; -2^63 is both.
        TypedReadCase{"beyondDouble", Value(qint64(9007199254740993)), std::nullopt, 9007199254740993, std::nullopt},
        TypedReadCase{"int64Max", Value(kInt64Max), std::nullopt, kInt64Max, std::nullopt},
        TypedReadCase{"twoTo63", Value(9223372036854775808.0), std::nullopt, std::nullopt, 9223372036854775808.0},
        TypedReadCase{"minusTwoTo63", Value(-9223372036854775808.0), std::nullopt, kInt64Min, -9223372036854775808.0},
        TypedReadCase{"string", Value("1"), std::nullopt, std::nullopt, std::nullopt},
        TypedReadCase{"absent", Value(), std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Value, NotANumberReadsOnlyAsDouble) {
    const Value nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(nan.toBool());
    EXPECT_FALSE(nan.toInteger());
    ASSERT_TRUE(nan.toDouble());
    EXPECT_TRUE(std::isnan(*nan.toDouble()));
}

TEST(Value, OtherKindsReadOnlyAsThemselves) {
    const QDateTime date(QDate(2020, 5, 6), QTime(7, 8, 9, 10), Qt::UTC);
    const Value values[] = {Value("text"), Value(date), Value(QByteArray("\x00\x01", 2)), Value(ValueList{1}),
                            Value(ValueMap{{"k", 1}})};
    for (const Value& v : values) {
        EXPECT_FALSE(v.isNumber()) << v.debugText().toStdString();
        EXPECT_FALSE(v.toInteger());
        EXPECT_EQ(v.toString().has_value(), v.isString());
        EXPECT_EQ(v.toDate().has_value(), v.isDate());
        EXPECT_EQ(v.toData().has_value(), v.isData());
    }
    EXPECT_EQ(Value("text").toString(), QStringLiteral("text"));
    EXPECT_EQ(Value(date).toDate(), date);
    EXPECT_TRUE(Value(true).isNumber());
}

TEST(Value, EqualityIsDeepAndKeepsKindsApart) {
    EXPECT_NE(Value(true), Value(1));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(true), Value(1.0));
    EXPECT_NE(Value(), Value(false));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(), Value());

    const Value a(ValueMap{{"list", ValueList{1, "two", 3.5}}, {"map", ValueMap{{"x", true}}}});
    const Value b(ValueMap{{"list", ValueList{1, "two", 3.5}}, {"map", ValueMap{{"x", true}}}});
    const Value c(ValueMap{{"list", ValueList{1, "two", 3.5}}, {"map", ValueMap{{"x", 1}}}});
    const Value d(ValueMap{{"list", ValueList{"two", 1, 3.5}}, {"map", ValueMap{{"x", true}}}});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    EXPECT_TRUE(platform::deepEqual(a, b));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Value(nan), Value(nan));  // a value equals its own copy
}

TEST(Value, DateIsTheInstantInUtc) {
    const QDateTime berlin(QDate(2024, 3, 1), QTime(14, 30, 0, 250), QTimeZone(3600));
    const Value v(berlin);
    ASSERT_TRUE(v.isDate());
    EXPECT_EQ(v.toDate()->offsetFromUtc(), 0);
    EXPECT_EQ(v.toDate()->toString(Qt::ISODateWithMs), QStringLiteral("2024-03-01T13:30:00.250Z"));
    EXPECT_EQ(v, Value(QDateTime(QDate(2024, 3, 1), QTime(13, 30, 0, 250), Qt::UTC)));
    EXPECT_FALSE(Value(QDateTime()).isValid());
}

TEST(Value, MemberAccessOnOtherKindsIsAbsent) {
    const Value map(ValueMap{{"a", 1}});
    EXPECT_EQ(map["a"], Value(1));
    EXPECT_FALSE(map["b"].isValid());
    EXPECT_FALSE(Value(ValueList{1})["a"].isValid());
    EXPECT_TRUE(Value(5).list().isEmpty());
    EXPECT_TRUE(Value(5).map().isEmpty());
}

TEST(Value, DebugTextShowsTheKind) {
    EXPECT_EQ(Value(1).debugText(), QStringLiteral("1"));
    EXPECT_EQ(Value(1.0).debugText(), QStringLiteral("1.0"));
    EXPECT_EQ(Value(true).debugText(), QStringLiteral("true"));
    EXPECT_EQ(Value(ValueMap{{"k", ValueList{"s", QByteArray("\x0a\xff")}}}).debugText(),
              QStringLiteral("{\"k\": [\"s\", <0aff>]}"));
}

}  // namespace
