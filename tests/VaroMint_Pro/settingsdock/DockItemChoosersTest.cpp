#include "fixtures/settings/ApplicationBundleFile.h"

#include "Platform/core/Value.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/DockItemChoosers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace settingsdock_test {
namespace {

using namespace Qt::StringLiterals;
using varomint::DockItem;

// The single application chooser answers its completion once, with the chosen bundle's item or
// with none.
TEST(DockItemChoosersTest, TheSingleApplicationChooserAnswersOnceWithTheBundleOrNothing) {
    platform::test::SimScope sim;
    QTemporaryDir folder;
    const QString mail = QDir(folder.path()).filePath(u"Mail.app"_s);
    varomint::test::writeApplicationBundle(mail, u"com.apple.mail"_s);

    QList<std::optional<DockItem>> answers;
    const auto record = [&answers](std::optional<DockItem> item) { answers << item; };
    sim.modal().answerOpenPanel({mail});
    varomint::chooseApplicationItem(sim.platform(), u"/Applications"_s, record);
    sim.modal().cancelOpenPanel();
    varomint::chooseApplicationItem(sim.platform(), u"/Applications"_s, record);

    ASSERT_EQ(answers.size(), 2);
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(answers[0]->id(), u"app:com.apple.mail"_s);
    EXPECT_FALSE(answers[1].has_value());
    const QList<platform::sim::JournalEntry> panels = sim.journal().entries(u"modal.openPanel"_s);
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0].fields.value(u"message"_s), platform::Value(u"Select an application"_s));
    EXPECT_EQ(panels[0].fields.value(u"prompt"_s), platform::Value(u"Add App"_s));
    EXPECT_TRUE(sim.modal().unansweredModals().isEmpty());
}

}  // namespace
}  // namespace settingsdock_test
