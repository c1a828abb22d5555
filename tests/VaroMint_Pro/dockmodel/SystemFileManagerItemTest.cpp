#include "Platform/sim/SimLocalizer.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/SystemFileManagerItem.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using varomint::DockItem;

const QString kFiles = QStringLiteral(VAROMINT_FIXTURES_DIR "/linux-applications/data/applications/org.example.Files.desktop");

// The default profile pins the system's file manager, named by its installed copy, and the
// reveal action is named after it.
TEST(SystemFileManager, TheDefaultProfileAndTheRevealActionNameTheSystemsFileManager) {
    struct Case {
        std::optional<QString> fileManager;
        QString installedAt;
        std::optional<DockItem::App> item;
        QString revealTitle;
    };
    const QList<Case> cases{
        {"com.apple.finder", {}, DockItem::App{"com.apple.finder", "Finder", std::nullopt, std::nullopt}, "Show in Finder"},
        {"org.example.Files", kFiles, DockItem::App{"org.example.Files", "Files", std::nullopt, std::nullopt}, "Show in Files"},
        // Known by its identifier alone when its copy cannot be found.
        {"org.example.Gone", {}, DockItem::App{"org.example.Gone", "org.example.Gone", std::nullopt, std::nullopt},
         "Show in org.example.Gone"},
        {std::nullopt, {}, std::nullopt, "Show in File Manager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.fileManager.value_or("none")));
        platform::test::SimScope sim;
        sim.workspace().setFileManager(c.fileManager);
        if (!c.installedAt.isEmpty()) sim.workspace().setInstalledApplication(*c.fileManager, c.installedAt);
        const std::optional<DockItem::App> item = varomint::systemFileManagerItem(sim.workspace());
        EXPECT_EQ(item, c.item);
        const varomint::DockProfile profile = varomint::DockProfile::makeDefaultProfile(sim.localizer(), item);
        const auto centre = varomint::DockConfiguration::splitIntoZones(profile.configuration.pinnedItems).center;
        EXPECT_EQ(centre.size(), c.item ? 1 : 0);
        if (c.item && !centre.isEmpty()) {
            EXPECT_EQ(centre.first(), DockItem(*c.item));
        }
        EXPECT_EQ(varomint::revealMenuTitle(sim.platform()), c.revealTitle);
    }
}

}  // namespace
