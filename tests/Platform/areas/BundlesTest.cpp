#include "Platform/bundle/RealBundles.h"
#include "Platform/sim/SimBundles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::Bundle;
using platform::RealBundles;
using platform::sim::SimBundles;

void writeInfoPlist(const QString& bundlePath, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(bundlePath + QStringLiteral("/Contents")));
    QFile file(bundlePath + QStringLiteral("/Contents/Info.plist"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray kCalculatorInfo = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>com.apple.calculator</string>
<key>CFBundleShortVersionString</key><string>11.0</string>
<key>LSUIElement</key><false/>
</dict></plist>)";

TEST(RealBundles, MainBundleComesFromTheBuiltInInfoDictionary) {
    RealBundles bundles;
    const Bundle main = bundles.mainBundle();
    const auto identifier = main.bundleIdentifier();
    ASSERT_TRUE(identifier.has_value());
    EXPECT_TRUE(*identifier == QStringLiteral("com.varomintpro.VaroMintPro") ||
                *identifier == QStringLiteral("com.varomintpro.VaroMintPro.debug"))
        << identifier->toStdString();
    const auto version = main.objectForInfoDictionaryKey(QStringLiteral("CFBundleShortVersionString")).toString();
    ASSERT_TRUE(version.has_value());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(*version).hasMatch()) << version->toStdString();
    const auto build = main.objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion")).toString();
    ASSERT_TRUE(build.has_value());
    EXPECT_FALSE(build->isEmpty());
    EXPECT_EQ(main.infoDictionary().value(QStringLiteral("CFBundleIdentifier")), platform::Value(*identifier));
    EXPECT_FALSE(main.objectForInfoDictionaryKey(QStringLiteral("NoSuchKey")).isValid());
    EXPECT_TRUE(main.bundleURL().isLocalFile());
    EXPECT_EQ(main.bundleURL().toLocalFile(), main.bundlePath());
}

TEST(RealBundles, ReadsABundleFromItsContentsInfoPlist) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Calculator.app"));
    writeInfoPlist(path, kCalculatorInfo);
    RealBundles bundles;
    const auto bundle = bundles.bundleAt(path + QStringLiteral("/"));
    ASSERT_TRUE(bundle.has_value());
    EXPECT_EQ(bundle->bundlePath(), path);
    EXPECT_EQ(bundle->bundleIdentifier(), QStringLiteral("com.apple.calculator"));
    EXPECT_EQ(bundle->objectForInfoDictionaryKey(QStringLiteral("LSUIElement")), platform::Value(false));
}

TEST(RealBundles, NoBundleWithoutAReadableInfoDictionary) {
    const struct {
        const char* what;
        std::optional<QByteArray> info;
    } cases[] = {
        {"no Info.plist", std::nullopt},
        {"not a property list", QByteArray("this is not a plist")},
        {"a list, not a dictionary", QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array><string>a</string></array></plist>)")},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Broken.app"));
        QDir().mkpath(path);
        if (c.info) writeInfoPlist(path, *c.info);
        EXPECT_EQ(RealBundles().bundleAt(path), std::nullopt) << c.what;
    }
}

TEST(Bundle, IdentifierMustBeText) {
    EXPECT_EQ(Bundle(QStringLiteral("/A.app"), {{QStringLiteral("CFBundleIdentifier"), 42}}).bundleIdentifier(), std::nullopt);
    EXPECT_EQ(Bundle(QStringLiteral("/A.app"), {}).bundleIdentifier(), std::nullopt);
    EXPECT_EQ(Bundle(QStringLiteral("/A.app"), {{QStringLiteral("CFBundleIdentifier"), QStringLiteral("a.b")}}).bundleIdentifier(),
              QStringLiteral("a.b"));
}

TEST(SimBundles, MainBundleIsReplaceableAndAddedBundlesWinOverDisk) {
    SimBundles bundles(Bundle(QStringLiteral("/Applications/VaroMintPro.app"),
                              {{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.varomintpro.VaroMintPro")}}));
    EXPECT_EQ(bundles.mainBundle().bundleIdentifier(), QStringLiteral("com.varomintpro.VaroMintPro"));
    // A bundle without versions, as a test of the "Unknown" paths needs.
    bundles.setMainBundle(Bundle(QStringLiteral("/Applications/VaroMintPro.app"), {}));
    EXPECT_FALSE(bundles.mainBundle().objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion")).isValid());

    QTemporaryDir dir;
    const QString onDisk = dir.filePath(QStringLiteral("Calculator.app"));
    writeInfoPlist(onDisk, kCalculatorInfo);
    EXPECT_EQ(bundles.bundleAt(onDisk)->bundleIdentifier(), QStringLiteral("com.apple.calculator"));
    bundles.addBundle(Bundle(onDisk, {{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.sim")}}));
    EXPECT_EQ(bundles.bundleAt(onDisk)->bundleIdentifier(), QStringLiteral("com.example.sim"));
    EXPECT_EQ(bundles.bundleAt(dir.filePath(QStringLiteral("Missing.app"))), std::nullopt);
}

}  // namespace
