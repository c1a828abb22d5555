#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"
#include "OptionsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace widgetoptions_test {
namespace {

using platform::Value;
using varomint::PluginWidgetOptionStore;
using varomint::WidgetTableRow;
using Rows = QList<WidgetTableRow>;

class PluginWidgetOptionStoreTest : public ::testing::Test {
protected:
    platform::DefaultsDomain& domain() { return platform::Platform::current().defaults().standard(); }
    PluginWidgetOptionStore store() { return PluginWidgetOptionStore::standard(); }

    platform::test::SimScope sim;
};

TEST_F(PluginWidgetOptionStoreTest, TheKeyIsTheWidgetIdAndOptionKeyJoinedByOneFullStopUnescaped) {
    EXPECT_EQ(PluginWidgetOptionStore::optionKey("com.example.clock", "face.style"),
              "widget.com.example.clock.face.style");
    EXPECT_EQ(PluginWidgetOptionStore::optionKey("", ""), "widget..");

    store().setBool("com.example.clock", "face.style", true);
    EXPECT_EQ(domain().object("widget.com.example.clock.face.style"), Value(true));
    // Two widgets with the same option key keep their own values.
    store().setString("com.example.a", "city", "Oslo");
    store().setString("com.example.b", "city", "Lima");
    EXPECT_EQ(store().stringValue("com.example.a", "city", ""), "Oslo");
    EXPECT_EQ(store().stringValue("com.example.b", "city", ""), "Lima");
}

TEST_F(PluginWidgetOptionStoreTest, EachKindIsWrittenInItsOwnForm) {
    store().setBool("w", "flag", false);
    store().setDouble("w", "level", 0.3);
    store().setString("w", "name", "");
    ASSERT_TRUE(store().setTableRows("w", "list", Rows{{{"path", "a/b"}, {"kind", "Dir"}}}));
    ASSERT_TRUE(store().setTableRows("w", "none", Rows{}));

    EXPECT_EQ(domain().object("widget.w.flag"), Value(false));
    EXPECT_EQ(domain().object("widget.w.level"), Value(0.3));
    EXPECT_EQ(domain().object("widget.w.name"), Value(QString()));
    // Compact JSON in a string (not data), the solidus escaped as the plug-ins' decoder expects.
    EXPECT_EQ(domain().object("widget.w.list"), Value(R"([{"kind":"Dir","path":"a\/b"}])"));
    EXPECT_EQ(domain().object("widget.w.none"), Value("[]"));
}

TEST_F(PluginWidgetOptionStoreTest, AnEntryNeverWrittenIsAbsentAndReadsAsTheDefault) {
    EXPECT_FALSE(domain().object("widget.w.flag").isValid());
    EXPECT_TRUE(store().boolValue("w", "flag", true));
    EXPECT_EQ(store().doubleValue("w", "level", 7.5), 7.5);
    EXPECT_EQ(store().stringValue("w", "name", "fallback"), "fallback");
    EXPECT_EQ(store().tableRows("w", "list", Rows{{{"a", "1"}}}), (Rows{{{"a", "1"}}}));
    EXPECT_FALSE(store().tableText("w", "list"));
}

// What each read makes of every kind of stored entry.
TEST_F(PluginWidgetOptionStoreTest, EachReadTakesOnlyItsFormAndElseTheDefault) {
    struct Case {
        const char* name;
        Value stored;
        bool asBool;      // default true
        double asDouble;  // default -1
        QString asString; // default "dflt"
    };
    const QList<Case> cases = {
        {"true", Value(true), true, 1, "dflt"},
        {"false", Value(false), false, 0, "dflt"},
        {"integer 0", Value(0), false, 0, "dflt"},
        {"integer 1", Value(1), true, 1, "dflt"},
        {"integer 2", Value(2), true, 2, "dflt"},
        {"real 0.25", Value(0.25), true, 0.25, "dflt"},
        {"real 1.0", Value(1.0), true, 1, "dflt"},
        {"string YES", Value("YES"), true, -1, "YES"},
        {"string 0.5", Value("0.5"), true, -1, "0.5"},
        {"empty string", Value(""), true, -1, ""},
        {"data", Value(QByteArray("abc")), true, -1, "dflt"},
        {"list", Value(platform::ValueList{Value("x")}), true, -1, "dflt"},
        {"map", Value(platform::ValueMap{{"a", Value("x")}}), true, -1, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        domain().set("widget.w.k", c.stored);
        EXPECT_EQ(store().boolValue("w", "k", true), c.asBool);
        EXPECT_EQ(store().doubleValue("w", "k", -1), c.asDouble);
        EXPECT_EQ(store().stringValue("w", "k", "dflt"), c.asString);
    }
    // A false default shows that 2 and 0.25 fall back rather than read as true.
    domain().set("widget.w.k", Value(2));
    EXPECT_FALSE(store().boolValue("w", "k", false));
    domain().set("widget.w.k", Value(0.25));
    EXPECT_FALSE(store().boolValue("w", "k", false));
}

TEST_F(PluginWidgetOptionStoreTest, ATableReadsOnlyFromAStringOfAnArrayOfObjectsOfStrings) {
    const Rows fallback{{{"fallback", "yes"}}};
    struct Case {
        const char* name;
        Value stored;
        std::optional<Rows> rows;  // none: the default
    };
    const QList<Case> cases = {
        {"empty array", Value("[]"), Rows{}},
        {"one row", Value(R"([{"name":"Ann","kind":"Friend"}])"), Rows{{{"name", "Ann"}, {"kind", "Friend"}}}},
        {"escaped solidus", Value(R"([{"p":"a\/b"}])"), Rows{{{"p", "a/b"}}}},
        {"plain solidus and spaces", Value(R"( [ { "p" : "a/b" } , { } ] )"), Rows{{{"p", "a/b"}}, {}}},
        {"unicode", Value(R"([{"n":"Zo\u00eb","m":"√"}])"), Rows{{{"n", "Zoë"}, {"m", "√"}}}},
        {"not json", Value("[{"), std::nullopt},
        {"an object", Value(R"({"name":"Ann"})"), std::nullopt},
        {"a bare string", Value(R"("x")"), std::nullopt},
        {"number element", Value(R"([{"a":"1"},2])"), std::nullopt},
        {"array element", Value(R"([["a"]])"), std::nullopt},
        {"null element", Value(R"([null])"), std::nullopt},
        {"number member", Value(R"([{"a":1}])"), std::nullopt},
        {"bool member", Value(R"([{"a":true}])"), std::nullopt},
        {"nested member", Value(R"([{"a":{"b":"c"}}])"), std::nullopt},
        {"trailing text", Value(R"([] [])"), std::nullopt},
        {"empty text", Value(""), std::nullopt},
        {"the JSON as data", Value(QByteArray("[]")), std::nullopt},
        {"a stored list", Value(platform::ValueList{}), std::nullopt},
        {"a number", Value(3), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        domain().set("widget.w.t", c.stored);
        EXPECT_EQ(store().tableRows("w", "t", fallback), c.rows.value_or(fallback));
        // The text handed to a plug-in that reads the JSON itself: only a readable table.
        EXPECT_EQ(store().tableText("w", "t"), c.rows ? c.stored.toString() : std::nullopt);
    }
}

TEST_F(PluginWidgetOptionStoreTest, TablesRoundTripWhateverTheirTexts) {
    const QList<Rows> tables = {
        {},
        {{}},
        {{{"", ""}}},
        {{{"a", "\"quoted\" \\ back/slash"}}, {{"b", "line\nbreak\ttab"}}},
        {{{"emoji", "\U0001F600"}, {"ctl", QString(QChar(0x01))}}},
    };
    for (const Rows& rows : tables) {
        const std::optional<QString> text = PluginWidgetOptionStore::encodeTableRows(rows);
        ASSERT_TRUE(text);
        EXPECT_EQ(PluginWidgetOptionStore::decodeTableRows(*text), rows) << text->toStdString();
    }
}

TEST_F(PluginWidgetOptionStoreTest, TextTheSettingsFileCannotHoldIsNotWrittenAndTheOldValueStays) {
    // Either would make every later save of the settings fail.
    for (const QString& text : {QStringLiteral("a") + QChar(0) + u'b', QString(QChar(0xD800))}) {
        store().setString("w", "name", "kept");
        store().setString("w", "name", text);
        EXPECT_EQ(domain().object("widget.w.name"), Value("kept"));
        // In a table the JSON text escapes them, so it is written.
        EXPECT_TRUE(store().setTableRows("w", "table", Rows{{{"cell", text}}}));
        EXPECT_EQ(store().tableRows("w", "table", {}), (Rows{{{"cell", text}}}));
    }
}

}  // namespace
}  // namespace widgetoptions_test
