#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <thread>

namespace settingscatalogue_test {
namespace {

using varomint::SettingsSearchCatalog;

// Concurrent first reads from background threads build one list, in the language of that moment.
void buildFromFourThreadsAndCheck() {
    bool ok = false;
    {
        platform::test::SimScope sim;
        sim.localizer().setTranslation("Launch on Login", "Beim Anmelden starten", "Settings search title");
        sim.localizer().setTranslation("Startup", "Start", "Settings search section");
        std::array<const QList<corvalle::SettingsSearchItem>*, 4> seen{};
        {
            std::array<std::jthread, 4> readers;
            for (std::size_t i = 0; i < readers.size(); ++i)
                readers[i] = std::jthread([&seen, i] { seen[i] = &SettingsSearchCatalog::allItems(); });
        }
        sim.localizer().setTranslation("Launch on Login", "Später", "Settings search title");
        const QList<corvalle::SettingsSearchItem>& all = SettingsSearchCatalog::allItems();
        ok = std::ranges::all_of(seen, [&all](const auto* list) { return list == &all; }) && all.size() == 375 &&
             all.front().title == "Beim Anmelden starten" && all.front().section == "Start" &&
             all.front().keywords.contains("startup");
    }  // the simulated desktop's sandbox goes before the process ends without unwinding
    std::exit(ok ? 0 : 1);
}

// In a process of its own: the list is built once per process.
TEST(CatalogueFirstBuildTest, ConcurrentFirstReadsShareOneListInTheLanguageOfTheirMoment) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(buildFromFourThreadsAndCheck(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace settingscatalogue_test
