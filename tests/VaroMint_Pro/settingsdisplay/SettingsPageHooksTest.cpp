#include "fixtures/settings/FakeAppActions.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace settingsdisplay_test {
namespace {

using namespace varomint;

class HooksTest : public ::testing::Test {
protected:
    QString icon(const char* name) {
        const QString folder = CustomIconManager::customIconsDirectory();
        QDir().mkpath(folder);
        QFile file(folder + u'/' + QString::fromUtf8(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        return file.fileName();
    }

    platform::test::SimScope sim;
};

TEST_F(HooksTest, ANewTrashIconReplacesTheOldFileExceptWhenItIsTheSame) {
    const QString a = icon("a.png");
    const QString b = icon("b.png");
    std::optional<QString> stored;
    int writes = 0;
    const Binding<std::optional<QString>> path{[&] { return stored; }, [&](const std::optional<QString>& p) {
                                                   stored = p;
                                                   ++writes;
                                               }};
    struct Case {
        std::optional<QString> before, chosen;
        bool aRemains;
    };
    for (const Case& c : {Case{std::nullopt, a, true}, Case{a, a, true}, Case{a, b, false}}) {
        stored = c.before;
        writes = 0;
        replaceTrashIconPath(path, c.chosen);
        EXPECT_EQ(stored, c.chosen);
        EXPECT_EQ(writes, 1) << "stored in every case";
        EXPECT_EQ(QFile::exists(a), c.aRemains);
    }
    replaceTrashIconPath(path, std::nullopt);
    EXPECT_EQ(stored, std::nullopt);
    EXPECT_FALSE(QFile::exists(b)) << "cleared: the file goes";

    // A stored path outside the icon folder is never deleted.
    const QString outside = sim.sandbox() + "/precious.png";
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    stored = outside;
    replaceTrashIconPath(path, a);
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(HooksTest, SlotSizesAreNamedAndSetupCompletionStartsTheServicesThroughTheActions) {
    EXPECT_EQ(slotSizeDisplayName(WidgetStackSlotSize::single), "Single");
    EXPECT_EQ(slotSizeDisplayName(WidgetStackSlotSize::double_), "Double");
    EXPECT_EQ(slotSizeDisplayName(WidgetStackSlotSize::triple), "Triple");

    varomint::test::FakeAppActions actions;
    actions.initialized = false;
    setupCompletionCallback(&actions)();
    EXPECT_EQ(actions.count(QStringLiteral("initializeApp")), 1);
    setupCompletionCallback(nullptr)();  // nothing to reach, nothing done
}

}  // namespace
}  // namespace settingsdisplay_test
