#include "DockModelTestSupport.h"

#include "VaroMint_Pro/settings/StoredForm.h"

#include <QRegularExpression>

using dockmodel_test::json;
using dockmodel_test::text;
using platform::Value;
using varomint::DockItem;
using varomint::DockZoneEdge;
using varomint::JsonDecodingError;

static_assert(varomint::SettingsRecord<DockItem>);

namespace {

struct JsonRow {
    const char* name;
    const char* fixture;
    DockItem item;
};

DockItem mailWithEverything() {
    return DockItem::App{"com.apple.mail", "Mail", "/Users/me/Icons/mail.png", "/Applications/Mail.app"};
}

// Every case in the form settings and export files hold; optional fields present and absent.
const JsonRow kCases[] = {
    {"app with every field",
     R"({"app":{"bundleIdentifier":"com.apple.mail","name":"Mail","customIconPath":"/Users/me/Icons/mail.png","applicationPath":"/Applications/Mail.app"}})",
     mailWithEverything()},
    {"app with bare fields", R"({"app":{"bundleIdentifier":"","name":"Tool"}})",
     DockItem::App{"", "Tool", std::nullopt, std::nullopt}},
    {"app with only a path", R"({"app":{"bundleIdentifier":"","name":"Tool","applicationPath":"/opt/Tool.app"}})",
     DockItem::App{"", "Tool", std::nullopt, "/opt/Tool.app"}},
    {"folder", R"({"folder":{"path":"/Users/me/Downloads","name":"Downloads","customIconPath":"/icons/dl.png"}})",
     DockItem::Folder{"/Users/me/Downloads", "Downloads", "/icons/dl.png"}},
    {"file", R"({"file":{"path":"/Users/me/notes.txt","name":"notes.txt"}})",
     DockItem::File{"/Users/me/notes.txt", "notes.txt", std::nullopt}},
    {"url with icons",
     R"({"url":{"urlString":"https://example.com/a?b=1","name":"Example","iconName":"globe","customIconPath":"/icons/e.png"}})",
     DockItem::Url{"https://example.com/a?b=1", "Example", "globe", "/icons/e.png"}},
    {"url without icons", R"({"url":{"urlString":"https://example.com","name":"Example"}})",
     DockItem::Url{"https://example.com", "Example", std::nullopt, std::nullopt}},
    {"app group with nested members",
     R"({"appGroup":{"id":"G1","name":"Work","customIconPath":"/icons/g.png","items":[
         {"app":{"bundleIdentifier":"com.apple.mail","name":"Mail","customIconPath":"/Users/me/Icons/mail.png","applicationPath":"/Applications/Mail.app"}},
         {"appGroup":{"id":"G2","name":"Inner","items":[]}},
         {"zoneBoundary":"trailing"}]}})",
     DockItem::AppGroup{"G1", "Work",
                        {mailWithEverything(), DockItem::AppGroup{"G2", "Inner", {}, std::nullopt},
                         DockItem::ZoneBoundary{DockZoneEdge::trailing}},
                        "/icons/g.png"}},
    {"separator", R"({"separator":{"id":"S1"}})", DockItem::Separator{"S1"}},
    {"spacer", R"({"spacer":{"id":"P1"}})", DockItem::Spacer{"P1"}},
    {"widget stack reference", R"({"widgetStack":{"id":"default-weather"}})",
     DockItem::WidgetStackReference{"default-weather"}},
    {"running apps anchor", R"({"runningApps":true})", DockItem::RunningAppsAnchor{}},
    {"handoff anchor", R"({"handoff":true})", DockItem::HandoffAnchor{}},
    {"leading boundary", R"({"zoneBoundary":"leading"})", DockItem::ZoneBoundary{DockZoneEdge::leading}},
    {"trailing boundary", R"({"zoneBoundary":"trailing"})", DockItem::ZoneBoundary{DockZoneEdge::trailing}},
};

TEST(DockItemJson, EveryCaseReadsFromAndWritesToItsExactForm) {
    for (const JsonRow& row : kCases) {
        SCOPED_TRACE(row.name);
        const Value fixture = json(row.fixture);
        EXPECT_EQ(DockItem::fromJson(fixture), row.item);
        EXPECT_EQ(row.item.toJson(), fixture);  // same keys, absent fields left out
        // Through the text settings hold and back.
        const Value reread = json(text(row.item.toJson()).toUtf8().constData());
        EXPECT_EQ(DockItem::fromJson(reread), row.item);
    }
}

TEST(DockItemJson, StoredFormIsSortedKeyJsonText) {
    const DockItem finder = DockItem::App{"com.apple.finder", "Finder", std::nullopt, std::nullopt};
    EXPECT_EQ(varomint::StoredForm<DockItem>::encode(finder),
              Value(R"({"app":{"bundleIdentifier":"com.apple.finder","name":"Finder"}})"));
    EXPECT_EQ(varomint::StoredForm<DockItem>::decode(Value(R"({"zoneBoundary":"leading"})")),
              DockItem(DockItem::ZoneBoundary{DockZoneEdge::leading}));
}

struct FailureRow {
    const char* name;
    const char* fixture;
    JsonDecodingError::Kind kind;
};

const FailureRow kFailures[] = {
    {"an array", R"([{"runningApps":true}])", JsonDecodingError::Kind::typeMismatch},
    {"a bare string", R"("app")", JsonDecodingError::Kind::typeMismatch},
    {"app without name", R"({"app":{"bundleIdentifier":"com.apple.mail"}})", JsonDecodingError::Kind::keyNotFound},
    {"app without bundle identifier", R"({"app":{"name":"Mail"}})", JsonDecodingError::Kind::keyNotFound},
    {"app with a numeric bundle identifier", R"({"app":{"bundleIdentifier":7,"name":"Mail"}})",
     JsonDecodingError::Kind::typeMismatch},
    {"app with a numeric icon path", R"({"app":{"bundleIdentifier":"a","name":"A","customIconPath":1}})",
     JsonDecodingError::Kind::typeMismatch},
    {"app with an array application path", R"({"app":{"bundleIdentifier":"a","name":"A","applicationPath":[]}})",
     JsonDecodingError::Kind::typeMismatch},
    {"app as a string", R"({"app":"com.apple.mail"})", JsonDecodingError::Kind::typeMismatch},
    {"folder without path", R"({"folder":{"name":"Downloads"}})", JsonDecodingError::Kind::keyNotFound},
    {"file without name", R"({"file":{"path":"/tmp/x"}})", JsonDecodingError::Kind::keyNotFound},
    {"url without link", R"({"url":{"name":"Example"}})", JsonDecodingError::Kind::keyNotFound},
    {"url with an array icon name", R"({"url":{"urlString":"https://e.com","name":"E","iconName":[]}})",
     JsonDecodingError::Kind::typeMismatch},
    {"group without items", R"({"appGroup":{"id":"G","name":"W"}})", JsonDecodingError::Kind::keyNotFound},
    {"group with an object for items", R"({"appGroup":{"id":"G","name":"W","items":{}}})",
     JsonDecodingError::Kind::typeMismatch},
    {"group holding an unknown member", R"({"appGroup":{"id":"G","name":"W","items":[{"runningApps":true},{"dock":1}]}})",
     JsonDecodingError::Kind::dataCorrupted},
    {"group holding a broken member", R"({"appGroup":{"id":"G","name":"W","items":[{"app":{"name":"A"}}]}})",
     JsonDecodingError::Kind::keyNotFound},
    {"separator with a numeric id", R"({"separator":{"id":5}})", JsonDecodingError::Kind::typeMismatch},
    {"separator as a string", R"({"separator":"S1"})", JsonDecodingError::Kind::typeMismatch},
    {"widget stack without id", R"({"widgetStack":{}})", JsonDecodingError::Kind::keyNotFound},
    {"boundary named center", R"({"zoneBoundary":"center"})", JsonDecodingError::Kind::dataCorrupted},
    {"boundary capitalised", R"({"zoneBoundary":"Leading"})", JsonDecodingError::Kind::dataCorrupted},
    {"boundary as an object", R"({"zoneBoundary":{"edge":"leading"}})", JsonDecodingError::Kind::typeMismatch},
    {"no known key", R"({"dock":{"id":"x"}})", JsonDecodingError::Kind::dataCorrupted},
    {"an empty object", R"({})", JsonDecodingError::Kind::dataCorrupted},
};

TEST(DockItemJson, MalformedItemsFailWithoutPartialValues) {
    for (const FailureRow& row : kFailures) {
        SCOPED_TRACE(row.name);
        const varomint::JsonDecoded<DockItem> decoded = DockItem::decode(json(row.fixture));
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error().kind, row.kind) << decoded.error().description.toStdString();
        EXPECT_FALSE(DockItem::fromJson(json(row.fixture)).has_value());
    }
}

TEST(DockItemJson, UnknownCaseIsReportedByName) {
    for (const char* fixture : {R"({"dock":true})", R"({"group":{"id":"G"}})"}) {
        const varomint::JsonDecoded<DockItem> decoded = DockItem::decode(json(fixture));
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error().description, "Unknown dock item case");
    }
}

TEST(DockItemJson, ErrorsNameWhereInsideAGroupTheyHappened) {
    const varomint::JsonDecoded<DockItem> decoded =
        DockItem::decode(json(R"({"appGroup":{"id":"G","name":"W","items":[{"runningApps":true},{"file":{"path":3,"name":"x"}}]}})"));
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().codingPath, QStringList({"appGroup", "items", "Index 1", "file", "path"}));
}

struct LenientRow {
    const char* name;
    const char* fixture;
    DockItem item;
    const char* writtenBack;
};

const LenientRow kLenient[] = {
    {"running apps false", R"({"runningApps":false})", DockItem::RunningAppsAnchor{}, R"({"runningApps":true})"},
    {"running apps object", R"({"runningApps":{"x":1}})", DockItem::RunningAppsAnchor{}, R"({"runningApps":true})"},
    {"handoff text", R"({"handoff":"yes"})", DockItem::HandoffAnchor{}, R"({"handoff":true})"},
    {"app is tested before folder", R"({"folder":{"path":"/f","name":"F"},"app":{"bundleIdentifier":"a","name":"A"}})",
     dockmodel_test::app("a", "A"), R"({"app":{"bundleIdentifier":"a","name":"A"}})"},
    {"separator is tested before spacer", R"({"spacer":{"id":"P"},"separator":{"id":"S"}})", DockItem::Separator{"S"},
     R"({"separator":{"id":"S"}})"},
    {"a known key wins over unknown ones", R"({"zzz":1,"widgetStack":{"id":"W"},"aaa":2})",
     DockItem::WidgetStackReference{"W"}, R"({"widgetStack":{"id":"W"}})"},
    {"null and unknown fields", R"({"app":{"bundleIdentifier":"a","name":"A","customIconPath":null,"applicationPath":null,"extra":[1]}})",
     dockmodel_test::app("a", "A"), R"({"app":{"bundleIdentifier":"a","name":"A"}})"},
};

TEST(DockItemJson, ReadsLenientlyWhereTheFormAllows) {
    for (const LenientRow& row : kLenient) {
        SCOPED_TRACE(row.name);
        const std::optional<DockItem> item = DockItem::fromJson(json(row.fixture));
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(*item, row.item);
        EXPECT_EQ(item->toJson(), json(row.writtenBack));
    }
}

TEST(DockItemJson, SeparatorOrSpacerWithoutIdGetsAFreshUuid) {
    const struct {
        const char* fixture;
        const char* idPrefix;
    } rows[] = {
        {R"({"separator":{}})", "separator:"},
        {R"({"separator":{"id":null}})", "separator:"},
        {R"({"spacer":{}})", "spacer:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fixture);
        const std::optional<DockItem> first = DockItem::fromJson(json(row.fixture));
        const std::optional<DockItem> second = DockItem::fromJson(json(row.fixture));
        ASSERT_TRUE(first && second);
        const QRegularExpression uuid(QStringLiteral("^%1[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                                          .arg(QLatin1StringView(row.idPrefix)));
        EXPECT_TRUE(uuid.match(first->id()).hasMatch()) << first->id().toStdString();
        EXPECT_NE(first->id(), second->id());
    }
}

}  // namespace
