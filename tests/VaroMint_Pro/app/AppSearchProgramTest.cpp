#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/metadata/DesktopEntryMetadataIndex.h"
#include "Platform/test/ScopedEnvironmentVariable.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppSearchService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using varomint::AppLauncherResult;
using varomint::AppSearchService;

// The program's own platform, installed as the current one, on the simulated desktop, with the
// desktop entries of the fixture's folder and of a private user folder.
class ProgramPlatform {
public:
    ProgramPlatform()
        : dataHome_("XDG_DATA_HOME", home_.path().toUtf8()),
          dataDirs_("XDG_DATA_DIRS", QByteArray(VAROMINT_FIXTURES_DIR "/linux-applications/data")),
          locale_("LC_ALL", "de_DE.UTF-8"),
          choice_(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/VaroMintPro/platform.json"_s) {
        QDir().mkpath(home_.filePath(u"applications"_s));
        QFile entry(home_.filePath(u"applications/editor.desktop"_s));
        if (entry.open(QIODevice::WriteOnly))
            entry.write("[Desktop Entry]\nType=Application\nName=My Editor\nName[de]=Mein Editor\nExec=true\n");
        entry.close();
        QDir().mkpath(QFileInfo(choice_).path());
        QFile file(choice_);
        if (file.open(QIODevice::WriteOnly)) file.write(R"({"desktop": "simulated"})");
        file.close();
        previous_ = platform::Platform::install(platform::makeDefaultPlatform());
    }
    ~ProgramPlatform() {
        platform::Platform::install(std::move(previous_));
        QFile::remove(choice_);
    }

private:
    QTemporaryDir home_;
    platform::test::ScopedEnvironmentVariable dataHome_;
    platform::test::ScopedEnvironmentVariable dataDirs_;
    platform::test::ScopedEnvironmentVariable locale_;
    const QString choice_;
    std::unique_ptr<platform::Platform> previous_;
};

// Drives the program's event loop until the search has published, for at most `limit`.
bool waitForResults(const AppSearchService& service, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (service.isSearching() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !service.isSearching();
}

TEST(AppSearchProgram, TheProgramFindsTheDesktopsApplicationsByTheirShownNames) {
    ProgramPlatform program;
    ASSERT_NE(dynamic_cast<platform::DesktopEntryMetadataIndex*>(&platform::Platform::current().metadataIndex()), nullptr);
    varomint::DockItemIconMemo iconMemo;
    AppSearchService service(platform::Platform::current(), &iconMemo);

    service.search(u"  EDITOR "_s, false);
    ASSERT_TRUE(waitForResults(service, std::chrono::seconds(20)));
    ASSERT_EQ(service.results().size(), 1) << "the user's entry shadows the computer's of the same id";
    const AppLauncherResult& editor = service.results().front();
    EXPECT_EQ(editor.name, u"Mein Editor"_s);
    EXPECT_EQ(editor.bundleIdentifier, u"editor"_s);
    EXPECT_TRUE(editor.bundlePath.endsWith(u"/applications/editor.desktop"_s));
    EXPECT_FALSE(editor.icon.isNull());

    service.search({}, true);
    ASSERT_TRUE(waitForResults(service, std::chrono::seconds(20)));
    QStringList names;
    for (const AppLauncherResult& result : service.results()) names << result.name;
    EXPECT_EQ(names, (QStringList{u"Example Terminal"_s, u"Files"_s, u"Folders"_s, u"Mein Editor"_s, u"Viewer"_s,
                                  u"XTerm"_s}));
}

}  // namespace
