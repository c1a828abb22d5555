#include "SettingsTestTypes.h"

#include "Platform/codec/Json.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using varomint::StoredForm;
using namespace settings_test;

namespace {

template <typename T>
std::optional<T> decode(const Value& stored) {
    return StoredForm<T>::decode(stored);
}

Swatch mint() { return {"Mint", 0.5, 2}; }
Swatch slate() { return {"Slate", 1, 7}; }
// Keys sorted, no whitespace: what the sorted-keys encoder writes for the two test records.
const char* const kMintJson = R"({"name":"Mint","opacity":0.5,"order":2})";
const char* const kSlateJson = R"({"name":"Slate","opacity":1,"order":7})";

// One row per value type: a sample value and the entry the domain must hold for it.
template <typename T>
struct Sample;

template <>
struct Sample<bool> {
    static bool value() { return true; }
    static Value stored() { return true; }
};
template <>
struct Sample<qint64> {
    static qint64 value() { return std::numeric_limits<qint64>::min(); }
    static Value stored() { return std::numeric_limits<qint64>::min(); }
};
template <>
struct Sample<quint16> {
    static quint16 value() { return 65535; }
    static Value stored() { return qint64(65535); }
};
template <>
struct Sample<double> {
    static double value() { return 0.1; }
    static Value stored() { return 0.1; }
};
template <>
struct Sample<QString> {
    static QString value() { return QStringLiteral("Größe \"x\""); }
    static Value stored() { return QStringLiteral("Größe \"x\""); }
};
template <>
struct Sample<QDateTime> {
    static QDateTime value() { return QDateTime::fromMSecsSinceEpoch(1741941000250, QTimeZone::utc()); }
    static Value stored() { return value(); }
};
template <>
struct Sample<QByteArray> {
    static QByteArray value() { return QByteArray("\x00\x01\xff", 3); }
    static Value stored() { return value(); }
};
template <>
struct Sample<std::optional<double>> {
    static std::optional<double> value() { return 1.5; }
    static Value stored() { return 1.5; }
};
template <>
struct Sample<QList<qint64>> {
    static QList<qint64> value() { return {3, 1, 2}; }
    static Value stored() { return ValueList{3, 1, 2}; }
};
template <>
struct Sample<QList<QString>> {
    static QList<QString> value() { return {"b", "a", "b"}; }
    static Value stored() { return ValueList{"b", "a", "b"}; }
};
template <>
struct Sample<QMap<QString, double>> {
    static QMap<QString, double> value() { return {{"a", 1.0}, {"b", 2.5}}; }
    static Value stored() { return ValueMap{{"a", 1.0}, {"b", 2.5}}; }
};
template <>
struct Sample<Side> {
    static Side value() { return Side::bottom; }
    static Value stored() { return "bottom"; }
};
template <>
struct Sample<Scheme> {
    static Scheme value() { return Scheme::automatic; }
    static Value stored() { return "app"; }
};
template <>
struct Sample<Edge> {
    static Edge value() { return Edge::bottom; }
    static Value stored() { return "\"bottom\""; }
};
template <>
struct Sample<Swatch> {
    static Swatch value() { return mint(); }
    static Value stored() { return kMintJson; }
};
template <>
struct Sample<QList<Swatch>> {
    static QList<Swatch> value() { return {mint(), slate()}; }
    static Value stored() { return ValueList{kMintJson, kSlateJson}; }
};
template <>
struct Sample<QMap<QString, QList<Swatch>>> {
    static QMap<QString, QList<Swatch>> value() { return {{"com.apple.mail", {slate(), mint()}}, {"x", {}}}; }
    static Value stored() {
        return ValueMap{{"com.apple.mail", ValueList{kSlateJson, kMintJson}}, {"x", ValueList{}}};
    }
};
template <>
struct Sample<QMap<QString, Edge>> {
    static QMap<QString, Edge> value() { return {{"37D8832A-2D66", Edge::left}, {"5B1A-9C", Edge::right}}; }
    static Value stored() { return ValueMap{{"37D8832A-2D66", "\"left\""}, {"5B1A-9C", "\"right\""}}; }
};
template <>
struct Sample<QMap<QString, Side>> {
    static QMap<QString, Side> value() { return {{"d1", Side::left}}; }
    static Value stored() { return ValueMap{{"d1", "left"}}; }
};

template <typename T>
class StoredFormRoundTrip : public ::testing::Test {};

using StoredTypes = ::testing::Types<bool, qint64, quint16, double, QString, QDateTime, QByteArray,
                                     std::optional<double>, QList<qint64>, QList<QString>,
                                     QMap<QString, double>, Side, Scheme, Edge, Swatch, QList<Swatch>,
                                     QMap<QString, QList<Swatch>>, QMap<QString, Edge>, QMap<QString, Side>>;
TYPED_TEST_SUITE(StoredFormRoundTrip, StoredTypes);

TYPED_TEST(StoredFormRoundTrip, EncodesToItsStoredFormAndDecodesBack) {
    using T = TypeParam;
    EXPECT_EQ(StoredForm<T>::encode(Sample<T>::value()), Sample<T>::stored());
    EXPECT_EQ(StoredForm<T>::decode(Sample<T>::stored()), Sample<T>::value());
}

TEST(StoredForm, EmptyOptionalHasNoEntry) {
    EXPECT_FALSE(StoredForm<std::optional<QDateTime>>::encode(std::nullopt).isValid());
    EXPECT_FALSE(StoredForm<std::optional<QString>>::encode(std::nullopt).isValid());
}

TEST(StoredForm, SetIsAnArrayOfItsMembersInAnyOrder) {
    const QSet<QString> members{"com.apple.mail", "com.apple.Safari", "com.apple.Terminal"};
    const Value stored = StoredForm<QSet<QString>>::encode(members);
    ASSERT_TRUE(stored.isList());
    ASSERT_EQ(stored.list().size(), 3);
    QSet<QString> seen;
    for (const Value& v : stored.list()) seen.insert(v.toString().value_or(QString()));
    EXPECT_EQ(seen, members);

    EXPECT_EQ(decode<QSet<QString>>(ValueList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}),
              members);
}

TEST(StoredForm, EntriesThatDoNotFitTheTypeDecodeToNothing) {
    const struct {
        const char* what;
        bool decoded;
    } rows[] = {
        {"string for a bool", decode<bool>("true").has_value()},
        {"integer 2 for a bool", decode<bool>(2).has_value()},
        {"fraction for an integer", decode<qint64>(1.5).has_value()},
        {"65536 for a uint16", decode<quint16>(qint64(65536)).has_value()},
        {"-1 for a uint16", decode<quint16>(-1).has_value()},
        {"string for a double", decode<double>("0.5").has_value()},
        {"integer for a string", decode<QString>(7).has_value()},
        {"string for a date", decode<QDateTime>("2025-03-14T09:30:00Z").has_value()},
        {"string for data", decode<QByteArray>("AAE=").has_value()},
        {"string for a list", decode<QList<qint64>>("1,2").has_value()},
        {"list for a map", decode<QMap<QString, double>>(ValueList{1.0}).has_value()},
        {"string for a set", decode<QSet<QString>>("a").has_value()},
        {"raw value with other capitals", decode<Side>("Bottom").has_value()},
        {"JSON text for a raw-value enumeration", decode<Side>("\"bottom\"").has_value()},
        {"case name instead of the raw value", decode<Scheme>("automatic").has_value()},
        {"integer for an enumeration", decode<Side>(1).has_value()},
        {"bare word for a JSON-form enumeration", decode<Edge>("left").has_value()},
        {"JSON text naming no case", decode<Edge>("\"Left\"").has_value()},
        {"unterminated JSON text", decode<Edge>("\"left").has_value()},
        {"JSON text with trailing text", decode<Edge>("\"left\"x").has_value()},
        {"JSON number for an enumeration", decode<Edge>("1").has_value()},
        {"malformed record JSON", decode<Swatch>(R"({"name":"Mint","opacity":0.5,)").has_value()},
        {"record JSON missing a field", decode<Swatch>(R"({"name":"Mint","order":2})").has_value()},
        {"record JSON of the wrong kind", decode<Swatch>("[]").has_value()},
        {"dictionary instead of record text", decode<Swatch>(ValueMap{{"name", "Mint"}}).has_value()},
    };
    for (const auto& row : rows) EXPECT_FALSE(row.decoded) << row.what;
}

TEST(StoredForm, JsonFormEnumerationReadsWhateverAJsonDecoderReads) {
    EXPECT_EQ(decode<Edge>(R"("b\u006fttom")"), Edge::bottom);
    EXPECT_EQ(decode<Edge>(" \"right\" "), Edge::right);
    // The JSON string holds "left" with its quotes, which names no case.
    EXPECT_EQ(decode<Edge>(QStringLiteral("\"\\\"left\\\"\"")), std::nullopt);
}

TEST(StoredForm, EnumerationWithItsOwnDecodingAppliesIt) {
    const struct {
        const char* stored;
        std::optional<PageKind> read;
    } rows[] = {
        {"\"runningApps\"", PageKind::runningApps},
        {"\"dockSet\"", PageKind::runningApps},
        {"\"fileTray\"", PageKind::fileTray},
        {"\"widgets\"", PageKind::fileTray},
        {"runningApps", std::nullopt},  // not JSON
        {"3", std::nullopt},            // JSON, but no string
    };
    for (const auto& row : rows) EXPECT_EQ(decode<PageKind>(row.stored), row.read) << row.stored;
}

TEST(StoredForm, UndecodableElementsAreDroppedFromListsAndMaps) {
    EXPECT_EQ(decode<QList<qint64>>(ValueList{1, "x", 2, 2.5}), (QList<qint64>{1, 2}));
    EXPECT_EQ(decode<QList<Edge>>(ValueList{"\"left\"", "right", "\"right\""}),
              (QList<Edge>{Edge::left, Edge::right}));
    EXPECT_EQ(decode<QList<Swatch>>(ValueList{kMintJson, R"({"name":"Broken",)", kSlateJson}),
              (QList<Swatch>{mint(), slate()}));
    EXPECT_EQ((decode<QMap<QString, double>>(ValueMap{{"a", 1.0}, {"b", "x"}})),
              (QMap<QString, double>{{"a", 1.0}}));
}

TEST(StoredForm, RecordThatCannotBeEncodedHasNoStoredFormAndSaysWhy) {
    const Swatch broken{"Broken", std::numeric_limits<double>::quiet_NaN(), 1};
    const platform::Result<QByteArray> failure = platform::json::write(broken.toJson());
    ASSERT_FALSE(failure.has_value());

    EXPECT_FALSE(StoredForm<Swatch>::encode(broken).isValid());
    EXPECT_EQ(StoredForm<QList<Swatch>>::encode({mint(), broken}), Value(ValueList{kMintJson}));
    for (const auto& attempt : {varomint::tryEncodeStored<Swatch>(broken),
                                varomint::tryEncodeStored<QList<Swatch>>({mint(), broken}),
                                varomint::tryEncodeStored<QMap<QString, Swatch>>({{"a", broken}}),
                                varomint::tryEncodeStored<std::optional<Swatch>>(broken)}) {
        ASSERT_FALSE(attempt.has_value());
        EXPECT_EQ(attempt.error().text, failure.error().text);
    }
    EXPECT_EQ(varomint::tryEncodeStored<QList<Swatch>>({mint()}), Value(ValueList{kMintJson}));
}

TEST(EnumTraits, RawValuesAndCasesFollowTheDeclaration) {
    using varomint::allCases;
    using varomint::fromRaw;
    using varomint::toRaw;
    EXPECT_EQ(toRaw(Side::right), QLatin1StringView("right"));
    EXPECT_EQ(toRaw(Scheme::automatic), QLatin1StringView("app"));
    EXPECT_EQ(fromRaw<Scheme>(u"app"), Scheme::automatic);
    EXPECT_EQ(fromRaw<Side>(u"lef"), std::nullopt);
    EXPECT_EQ(fromRaw<Side>(u"left "), std::nullopt);
    ASSERT_EQ(allCases<Edge>().size(), 3u);
    EXPECT_EQ(allCases<Edge>()[0].value, Edge::left);
    EXPECT_EQ(allCases<Edge>()[2].raw, QLatin1StringView("right"));
}

}  // namespace
