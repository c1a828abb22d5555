#include "EnumTestSupport.h"

#include "Platform/codec/Json.h"
#include "VaroMint_Pro/settings/LossyDecodable.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <gtest/gtest.h>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using namespace varomint;

namespace {

// A small record with a self-coding enumeration member, read as a record's own coding reads it.
struct Tile {
    QString name;
    NowPlayingPanelMode mode = NowPlayingPanelMode::compact;

    bool operator==(const Tile&) const = default;

    Value toJson() const { return ValueMap{{"mode", toJsonValue(mode)}, {"name", name}}; }
    static std::optional<Tile> fromJson(const Value& json) {
        const std::optional<QString> name = json["name"].toString();
        const std::optional<NowPlayingPanelMode> mode = fromJsonValue<NowPlayingPanelMode>(json["mode"]);
        if (!name || !mode) return std::nullopt;
        return Tile{*name, *mode};
    }
};

Value parsed(const char* json) {
    platform::Result<Value> value = platform::json::parse(json);
    EXPECT_TRUE(value.has_value()) << json;
    return value ? *value : Value();
}

TEST(LossyDecodable, UnreadableElementIsEmptyAndTheListKeepsGoing) {
    const Value items = parsed(R"([{"name":"Music","mode":"full"},{"name":"Clock"},{"name":"Radio","mode":"compact"}])");

    const std::optional<QList<LossyDecodable<Tile>>> decoded = decodeLossyList<Tile>(items);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), 3);
    EXPECT_EQ((*decoded)[0].value(), (Tile{"Music", NowPlayingPanelMode::full}));
    EXPECT_EQ((*decoded)[1].value(), std::nullopt);
    EXPECT_EQ((*decoded)[2].value(), (Tile{"Radio", NowPlayingPanelMode::compact}));

    EXPECT_EQ(readableValues(*decoded),
              (QList<Tile>{{"Music", NowPlayingPanelMode::full}, {"Radio", NowPlayingPanelMode::compact}}));
}

TEST(LossyDecodable, AnyFailureOfTheElementLeavesItEmpty) {
    const struct {
        const char* why;
        const char* json;
    } cases[] = {
        {"missing field", R"({"name":"Clock"})"},
        {"wrong type", R"({"name":7,"mode":"full"})"},
        {"raw value that names no case", R"({"name":"Clock","mode":"Full"})"},
        {"enumeration member in JSON text form", R"({"name":"Clock","mode":"\"full\""})"},
        {"not an object", R"("Clock")"},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LossyDecodable<Tile>::decode(parsed(c.json)).value(), std::nullopt);
    }
    EXPECT_EQ(LossyDecodable<Tile>::decode(parsed(R"({"name":"Clock","mode":"full","extra":1})")).value(),
              (Tile{"Clock", NowPlayingPanelMode::full}));
}

TEST(LossyDecodable, SelfCodingEnumerationElementsAreReadFromTheirRawValue) {
    const std::optional<QList<LossyDecodable<NowPlayingPanelMode>>> decoded =
        decodeLossyList<NowPlayingPanelMode>(parsed(R"(["full","tiny","compact",3])"));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), 4);
    EXPECT_EQ((*decoded)[1].value(), std::nullopt);
    EXPECT_EQ((*decoded)[3].value(), std::nullopt);
    EXPECT_EQ(readableValues(*decoded), (QList<NowPlayingPanelMode>{NowPlayingPanelMode::full, NowPlayingPanelMode::compact}));
}

TEST(LossyDecodable, ListThatIsNoArrayFailsAsAWhole) {
    for (const char* json : {R"({"name":"Music","mode":"full"})", R"("[]")", "null"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(decodeLossyList<Tile>(parsed(json)), std::nullopt);
    }
    const std::optional<QList<LossyDecodable<Tile>>> empty = decodeLossyList<Tile>(parsed("[]"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

TEST(LossyDecodable, ElementsCanBeReadInTheirStoredForm) {
    // A stored list of records: one JSON string per element, one of them malformed.
    const ValueList stored{Value(R"({"mode":"full","name":"Music"})"), Value(R"({"mode":"full","name":)"),
                           Value(R"({"mode":"compact","name":"Radio"})")};

    const QList<LossyDecodable<Tile>> decoded = decodeLossyList<Tile>(stored, &StoredForm<Tile>::decode);
    ASSERT_EQ(decoded.size(), 3);
    EXPECT_EQ(decoded[1].value(), std::nullopt);
    EXPECT_EQ(readableValues(decoded), StoredForm<QList<Tile>>::decode(Value(stored)));
}

}  // namespace
