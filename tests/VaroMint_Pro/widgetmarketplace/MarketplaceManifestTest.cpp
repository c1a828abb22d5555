#include "VaroMint_Pro/widgets/marketplace/MarketplaceError.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"

#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using varomint::MarketplaceError;
using varomint::MarketplaceManifest;

constexpr const char* kFullEntry = R"({"id":"com.example.clock","name":"Clock","author":"Ann","description":"Tells time",
  "iconSymbol":"clock","orientations":["horizontal","vertical"],"bundleFilename":"Clock.bundle.zip",
  "sourceHash":"src1","sha256":"ab12","bundleSize":1234,"maxSlotSpan":3,"requiresFeatureLevel":2,"extra":{"x":1}})";

QByteArray manifestWith(const QString& entries, const QString& head = QStringLiteral(R"("schemaVersion":1,)")) {
    return (QStringLiteral("{") + head + QStringLiteral(R"("widgets":[)") + entries + QStringLiteral("]}")).toUtf8();
}

// The required entry keys with `key` given `value` instead (or left out when value is empty).
QString entryWith(const QString& key, const QString& value) {
    const QList<std::pair<QString, QString>> fields = {
        {"id", R"("a")"},           {"name", R"("A")"},          {"author", R"("me")"},
        {"description", R"("d")"}, {"iconSymbol", R"("star")"}, {"bundleFilename", R"("A.bundle.zip")"},
        {"sha256", R"("00")"}};
    QStringList parts;
    bool replaced = false;
    for (const auto& [name, text] : fields) {
        if (name == key) {
            replaced = true;
            if (!value.isEmpty()) parts.append('"' + name + "\":" + value);
        } else {
            parts.append('"' + name + "\":" + text);
        }
    }
    if (!replaced && !value.isEmpty()) parts.append('"' + key + "\":" + value);
    return '{' + parts.join(',') + '}';
}

TEST(MarketplaceManifest, DecodesEveryFieldAndIgnoresUnknownKeys) {
    const auto manifest = MarketplaceManifest::decode(manifestWith(kFullEntry + QStringLiteral(",") + entryWith("x", {})));

    ASSERT_TRUE(manifest) << manifest.error().text.toStdString();
    EXPECT_EQ(manifest->schemaVersion, 1);
    ASSERT_EQ(manifest->widgets.size(), 2);
    const varomint::MarketplaceWidgetEntry& e = manifest->widgets[0];
    EXPECT_EQ(e.id, "com.example.clock");
    EXPECT_EQ(e.name, "Clock");
    EXPECT_EQ(e.author, "Ann");
    EXPECT_EQ(e.description, "Tells time");
    EXPECT_EQ(e.iconSymbol, "clock");
    EXPECT_EQ(e.orientations, QStringList({"horizontal", "vertical"}));
    EXPECT_EQ(e.bundleFilename, "Clock.bundle.zip");
    EXPECT_EQ(e.sourceHash, "src1");
    EXPECT_EQ(e.sha256, "ab12");
    EXPECT_EQ(e.bundleSize, 1234);
    EXPECT_EQ(e.maxSlotSpan, 3);
    EXPECT_EQ(e.requiresFeatureLevel, 2);
    EXPECT_EQ(e.currentHash(), "src1");
    const varomint::MarketplaceWidgetEntry& bare = manifest->widgets[1];
    EXPECT_EQ(bare.id, "a");
    EXPECT_FALSE(bare.orientations || bare.sourceHash || bare.bundleSize || bare.maxSlotSpan || bare.requiresFeatureLevel);
    EXPECT_EQ(bare.currentHash(), "00");

    // Encoding writes the same keys and leaves absent values out, so it reads back the same.
    const QByteArray encoded = manifest->encode();
    EXPECT_FALSE(encoded.contains("maxSlotSpan\":null"));
    EXPECT_EQ(MarketplaceManifest::decode(encoded), manifest);
}

struct Case {
    const char* name;
    QByteArray json;
    bool decodes;
};

class ManifestDecoding : public ::testing::TestWithParam<Case> {};

TEST_P(ManifestDecoding, FailsAsAWholeOnAnyBadValue) {
    const auto manifest = MarketplaceManifest::decode(GetParam().json);
    EXPECT_EQ(bool(manifest), GetParam().decodes) << GetParam().json.toStdString();
    if (!manifest) {
        EXPECT_EQ(manifest.error().domain, varomint::kManifestErrorDomain);
        EXPECT_FALSE(manifest.error().text.isEmpty());
    }
}

Case c(const char* name, QByteArray json, bool decodes) { return {name, std::move(json), decodes}; }

INSTANTIATE_TEST_SUITE_P(
    Table, ManifestDecoding,
    ::testing::Values(
        c("EmptyWidgets", manifestWith({}), true),
        c("NullOptionals", manifestWith(entryWith("maxSlotSpan", "null").chopped(1) +
                                        R"(,"sourceHash":null,"orientations":null,"bundleSize":null,"requiresFeatureLevel":null})"),
          true),
        c("MissingSchemaVersion", manifestWith(entryWith("x", {}), {}), false),
        c("SchemaVersionText", manifestWith(entryWith("x", {}), R"("schemaVersion":"1",)"), false),
        c("MissingWidgets", R"({"schemaVersion":1})", false),
        c("WidgetsNotArray", R"({"schemaVersion":1,"widgets":{}})", false),
        c("EntryNotObject", manifestWith(R"("a")"), false),
        c("MissingId", manifestWith(entryWith("id", {})), false),
        c("MissingName", manifestWith(entryWith("name", {})), false),
        c("MissingAuthor", manifestWith(entryWith("author", {})), false),
        c("MissingDescription", manifestWith(entryWith("description", {})), false),
        c("MissingIconSymbol", manifestWith(entryWith("iconSymbol", {})), false),
        c("MissingBundleFilename", manifestWith(entryWith("bundleFilename", {})), false),
        c("MissingSha256", manifestWith(entryWith("sha256", {})), false),
        c("NullRequired", manifestWith(entryWith("sha256", "null")), false),
        c("IdNumber", manifestWith(entryWith("id", "7")), false),
        c("MaxSlotSpanFraction", manifestWith(entryWith("maxSlotSpan", "2.5")), false),
        c("MaxSlotSpanText", manifestWith(entryWith("maxSlotSpan", R"("2")")), false),
        c("BundleSizeBool", manifestWith(entryWith("bundleSize", "true")), false),
        c("OrientationNotText", manifestWith(entryWith("orientations", R"(["horizontal",1])")), false),
        c("SourceHashNumber", manifestWith(entryWith("sourceHash", "5")), false),
        // One bad entry spoils the manifest, however many good ones it has.
        c("OneBadAmongGood", manifestWith(entryWith("x", {}) + "," + entryWith("name", "[]")), false),
        c("NotJson", "<html>502 Bad Gateway</html>", false),
        c("JsonArray", "[]", false),
        c("TooLarge", QByteArray(R"({"schemaVersion":1,"widgets":[],"pad":")") +
                          QByteArray(MarketplaceManifest::maxEncodedBytes, 'x') + "\"}",
          false)),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(MarketplaceError, DescribesEachFailureAndTravelsAsAnError) {
    platform::test::SimScope sim;
    const std::pair<MarketplaceError, QString> cases[] = {
        {MarketplaceError::downloadFailed(404), "Download failed with HTTP 404"},
        {MarketplaceError::downloadFailed(503), "Download failed with HTTP 503"},
        {MarketplaceError::unzipFailed(), "Failed to unzip widget bundle"},
        {MarketplaceError::hashMismatch(), "Downloaded file did not match expected checksum"},
        {MarketplaceError::clientOutdated(),
         "This widget requires a newer version of VaroMint Pro. Update the app to install it."},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(error.description(), text);
        const platform::Error carried = error.toError();
        EXPECT_EQ(carried.text, text);
        EXPECT_EQ(MarketplaceError::from(carried), error) << text.toStdString();
    }
    EXPECT_FALSE(MarketplaceError::from(platform::Error{"NSURLErrorDomain", -1009, "offline"}));
}

}  // namespace
