#include "WidgetPluginFixture.h"

#include "VaroMint_Pro/widgets/plugins/PluginWitnesses.h"

#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

#include "Platform/core/Platform.h"
#include "Platform/plugins/PluginLibraries.h"

#include <QFile>

#include <cstring>
#include <map>

namespace varomint::test {
namespace {

TEST(PluginWitnessesTest, MarkersAreCountedWithoutOverlap) {
    const struct {
        QByteArray bytes;
        qsizetype count;
    } cases[] = {
        {"", 0},
        {"ProviderAadE", 0},
        {"ProviderAadEP", 1},
        {"xxProviderAadEPyyProviderAadEPzz", 2},
        {"ProviderAadEPProviderAadEPProviderAadEP", 3},
        // A match resumes after the marker, so a tail shared with the next start is not reused.
        {"ProviderAadEProviderAadEP", 1},
        {QByteArray("Provider\0AadEP", 14), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(countProviderWitnesses(c.bytes), c.count) << c.bytes.toStdString();
}

TEST(PluginWitnessesTest, TheBuiltPluginsCarryOneMarkerPerFunctionOfTheirSdk) {
    const auto count = [](const QString& folder) {
        QFile file(builtBundle(folder) + "/Contents/MacOS/" + folder);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return countProviderWitnesses(file.readAll());
    };
    EXPECT_EQ(count("SampleWidget"), VMP_PROVIDER_REQUIREMENT_COUNT);
    EXPECT_EQ(count("OldSampleWidget"), 7);
}

struct Descriptor {
    std::uint32_t words[6];
};

TEST(PluginWitnessesTest, TheExpectedCountComesFromTheDescriptorNamedAfterTheProtocol) {
    static const Descriptor descriptor{{3, 0, 0, 0, 11, 0}};
    std::map<std::string, const void*, std::less<>> symbols{{"$s17VaroMintWidgetSDK0abC8ProviderMp", &descriptor}};
    const auto lookup = [&](std::string_view name) -> const void* {
        const auto found = symbols.find(name);
        return found == symbols.end() ? nullptr : found->second;
    };
    const struct {
        std::optional<QString> name;
        std::uint32_t count;
    } cases[] = {
        {QStringLiteral("17VaroMintWidgetSDK0abC8Provider_p"), 11},
        {std::nullopt, 0},
        {QStringLiteral("17VaroMintWidgetSDK0abC8Provider"), 0},
        {QStringLiteral("17VaroMintWidgetSDK0abC8Other_p"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(readExpectedWitnessCount(c.name, lookup), c.count) << c.name.value_or("none").toStdString();
}

TEST(PluginWitnessesTest, TheProgramsSdkExportsItsRequirementCount) {
    const char* name = vmp_provider_protocol_mangled_name();
    const auto lookup = [](std::string_view symbol) -> const void* {
        return platform::Platform::current().pluginLibraries().globalSymbol(symbol);
    };
    EXPECT_EQ(readExpectedWitnessCount(QString::fromUtf8(name), lookup), std::uint32_t(VMP_PROVIDER_REQUIREMENT_COUNT));
}

TEST(PluginWitnessesTest, OnlyOnePlainPathComponentNamesAnExecutable) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"Clock", true},   {"clock.so", true}, {"..clock", true}, {"", false},          {".", false},
        {"..", false},     {"a/b", false},     {"/abs", false},   {"../Clock", false}, {"MacOS/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainExecutableName(QString::fromUtf8(c.name)), c.plain) << c.name;
}

}  // namespace
}  // namespace varomint::test
