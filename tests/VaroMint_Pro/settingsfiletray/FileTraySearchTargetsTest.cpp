// Every file tray setting the search offers is a row of the page, so choosing it reveals the row.
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settingspages/filetray/FileTraySettingsPage.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

#include <QSet>

#include <gtest/gtest.h>

namespace settingsfiletray_test {
namespace {

namespace K = varomint::SettingsKeys;

TEST(FileTraySearchTargetsTest, EveryOfferedFileTraySettingIsARowOfThePage) {
    platform::test::SimScope sim;
    // A pinned folder brings its detail rows.
    varomint::Defaults::standard().set(K::fileTrayPinnedFolders(),
                                       {{.id = "a", .path = "/home/user/Projects", .displayName = "Projects"}});
    varomint::FileTraySettingsPage page([] {});
    QSet<QString> rows;
    for (const QWidget* w : page.findChildren<QWidget*>())
        if (const QString id = corvalle::settings_search::searchTargetId(*w); !id.isEmpty()) rows.insert(id);
    int offered = 0;
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems()) {
        if (item.tab != 3) continue;
        ++offered;
        EXPECT_TRUE(rows.contains(item.id)) << item.id.toStdString();
    }
    EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace settingsfiletray_test
