#include "Platform/plugins/DynamicPluginLibraries.h"
#include "Platform/sim/SimPluginLibraries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSample = QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle/Contents/MacOS/SampleWidget");

int answer() { return 42; }

TEST(DynamicPluginLibrariesTest, ALoadedLibraryStaysMappedAfterItIsUnloaded) {
    platform::DynamicPluginLibraries libraries;
    auto library = libraries.load(kSample);
    ASSERT_TRUE(library) << library.error().toStdString();
    auto clicks = reinterpret_cast<int (*)()>((*library)->symbol("sample_widget_click_count"));
    ASSERT_TRUE(clicks);
    EXPECT_TRUE((*library)->symbol("vmp_widget_principal"));
    EXPECT_FALSE((*library)->symbol("no_such_symbol"));
    (*library)->unload();
    EXPECT_TRUE((*library)->unloadRequested());
    library->reset();
    EXPECT_GE(clicks(), 0);  // the code is still there to call
}

TEST(DynamicPluginLibrariesTest, FailuresCarryTheLoadersDescription) {
    platform::DynamicPluginLibraries libraries;
    QTemporaryDir dir;
    const QString notLibrary = dir.filePath("NotALibrary");
    QFile file(notLibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text, not code");
    file.close();
    for (const QString& path : {notLibrary, dir.filePath("missing")}) {
        const auto library = libraries.load(path);
        ASSERT_FALSE(library);
        EXPECT_TRUE(library.error().contains(path)) << library.error().toStdString();
    }
}

TEST(DynamicPluginLibrariesTest, TheGlobalNamespaceHoldsWhatTheProgramLoaded) {
    platform::DynamicPluginLibraries libraries;
    EXPECT_TRUE(libraries.globalSymbol("malloc"));
    EXPECT_FALSE(libraries.globalSymbol("vmp_no_such_symbol"));
}

TEST(SimPluginLibrariesTest, ScriptedPathsStandInAndOthersLoadFromDisk) {
    platform::sim::SimPluginLibraries libraries;
    libraries.scriptLibrary("/plugins/Fake", {{"answer", reinterpret_cast<void*>(&answer)}});
    libraries.scriptLoadFailure("/plugins/Broken", "bad ELF header");
    libraries.overrideGlobalSymbol("malloc", nullptr);
    static const int marker = 7;
    libraries.overrideGlobalSymbol("vmp_marker", &marker);

    const auto fake = libraries.load("/plugins/Fake");
    ASSERT_TRUE(fake);
    EXPECT_EQ(reinterpret_cast<int (*)()>((*fake)->symbol("answer"))(), 42);
    EXPECT_FALSE((*fake)->symbol("other"));
    const auto broken = libraries.load("/plugins/Broken");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error(), "bad ELF header");
    const auto real = libraries.load(kSample);
    ASSERT_TRUE(real);
    EXPECT_TRUE((*real)->symbol("vmp_widget_principal"));

    EXPECT_EQ(libraries.globalSymbol("malloc"), nullptr);
    EXPECT_EQ(libraries.globalSymbol("vmp_marker"), &marker);
    EXPECT_TRUE(libraries.globalSymbol("free"));
    EXPECT_EQ(libraries.loadAttempts(), (QStringList{"/plugins/Fake", "/plugins/Broken", kSample}));
}

}  // namespace
