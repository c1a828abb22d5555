#include "Platform/bundle/Bundle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPinnedAppsSection.h"
#include "support/KeyEvents.h"
#include "support/KeptPicture.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace varomint;

const QString kMail = QStringLiteral("com.apple.mail");
const QString kNotes = QStringLiteral("com.apple.Notes");
const QString kMusic = QStringLiteral("com.apple.Music");
const QString kMissing = QStringLiteral("com.example.NotInstalled");

// The settings section on a simulated desktop with three installed applications.
class PinnedAppsSectionTest : public ::testing::Test {
protected:
    PinnedAppsSectionTest() {
        install(kMail, QStringLiteral("/System/Applications/Mail.app"), QStringLiteral("Mail"));
        install(kNotes, QStringLiteral("/System/Applications/Notes.app"), QStringLiteral("Notes"));
        install(kMusic, QStringLiteral("/System/Applications/Music.app"), {});
    }
    void install(const QString& id, const QString& path, const QString& name) {
        platform::ValueMap info{{QStringLiteral("CFBundleIdentifier"), id}};
        if (!name.isEmpty()) info.insert(QStringLiteral("CFBundleName"), name);
        sim.bundles().addBundle(platform::Bundle(path, info));
        sim.workspace().setInstalledApplication(id, path);
    }
    QList<QString> stored() const { return Defaults::standard().get(SettingsKeys::windowSwitcherPinnedBundleIds()); }
    void store(const QList<QString>& ids) { Defaults::standard().set(SettingsKeys::windowSwitcherPinnedBundleIds(), ids); }
    QStringList names(const WindowSwitcherPinnedAppsSection& section) const {
        QStringList out;
        for (int i = 0; i < section.list()->count(); ++i) out.append(section.list()->item(i)->text());
        return out;
    }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }

    platform::test::SimScope sim;
};

TEST_F(PinnedAppsSectionTest, RowsShowTheStoredAppsInOrderAndFollowTheSetting) {
    store({kNotes, kMissing, kMusic});
    WindowSwitcherPinnedAppsSection section;
    EXPECT_EQ(section.rowIdentifiers(), (QList<QString>{kNotes, kMissing, kMusic}));
    EXPECT_EQ(names(section), (QStringList{QStringLiteral("Notes"), kMissing, QStringLiteral("Music")}))
        << "a missing app still has a row; a bundle without a name shows its file name";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(section.list()->item(i)->icon().isNull()) << i;
    EXPECT_EQ(section.list()->height(), 160);

    store({kMail});
    settle();
    EXPECT_EQ(section.rowIdentifiers(), (QList<QString>{kMail}));
}

TEST_F(PinnedAppsSectionTest, ClearAllShowsOnlyWithAppsAndEmptiesTheList) {
    WindowSwitcherPinnedAppsSection section;
    section.show();
    EXPECT_FALSE(section.clearAllButton()->isVisible());
    store({kMail, kNotes});
    settle();
    EXPECT_TRUE(section.clearAllButton()->isVisible());
    section.clearAllButton()->click();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(section.list()->count(), 0);
    EXPECT_FALSE(section.clearAllButton()->isVisible());
}

TEST_F(PinnedAppsSectionTest, PickedAppsAreAppendedOnceEachInTheOrderChosen) {
    store({kMail, kNotes});
    WindowSwitcherPinnedAppsSection section;
    // A copy of Notes elsewhere, the same app twice, and Music after them.
    install(kNotes, QStringLiteral("/Applications/Notes copy.app"), QStringLiteral("Notes"));
    sim.modal().answerOpenPanel({QStringLiteral("/Applications/Notes copy.app"), QStringLiteral("/System/Applications/Music.app"),
                                 QStringLiteral("/System/Applications/Music.app"), QStringLiteral("/Applications/Nothing.app")});
    section.pinAppButton()->click();
    settle();
    EXPECT_FALSE(section.showingAppPicker());
    EXPECT_EQ(stored(), (QList<QString>{kMail, kNotes, kMusic}));
    EXPECT_EQ(section.rowIdentifiers(), stored());
    const auto shown = sim.journal().entries(QStringLiteral("modal.openPanel"));
    ASSERT_EQ(shown.size(), 1);

    sim.modal().cancelOpenPanel();
    section.pickApps();
    settle();
    EXPECT_EQ(stored(), (QList<QString>{kMail, kNotes, kMusic}));
}

TEST_F(PinnedAppsSectionTest, TheSettingsPickerChoosesInsteadOfTheSystemPanel) {
    store({kMail});
    QList<QWidget*> hosts;
    WindowSwitcherPinnedAppsSection section(nullptr, [&hosts](QWidget& host, auto chosen) {
        hosts << &host;
        chosen({kNotes, kMail});
    });
    section.pinAppButton()->click();
    settle();
    EXPECT_EQ(hosts, QList<QWidget*>{&section});
    EXPECT_FALSE(section.showingAppPicker());
    EXPECT_EQ(stored(), (QList<QString>{kMail, kNotes}));
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.openPanel")), 0);
}

TEST_F(PinnedAppsSectionTest, DeletingTheMiddleRowKeepsTheOthersInOrder) {
    store({kMail, kNotes, kMusic});
    WindowSwitcherPinnedAppsSection section;
    section.list()->setCurrentRow(1);
    EXPECT_EQ(section.selectedBundleId(), kNotes);
    keyboard::press(*section.list(), Qt::Key_Delete);
    EXPECT_EQ(stored(), (QList<QString>{kMail, kMusic}));
    EXPECT_EQ(section.rowIdentifiers(), stored());
}

TEST_F(PinnedAppsSectionTest, DraggingARowStoresTheNewOrder) {
    store({kMail, kNotes, kMusic});
    WindowSwitcherPinnedAppsSection section;
    ASSERT_TRUE(section.list()->model()->moveRow({}, 2, {}, 0));
    EXPECT_EQ(stored(), (QList<QString>{kMusic, kMail, kNotes}));
}

TEST_F(PinnedAppsSectionTest, Renders) {
    store({kMail, kNotes, kMissing});
    WindowSwitcherPinnedAppsSection section;
    section.resize(560, section.sizeHint().height());
    section.show();
    settle();
    const QImage image = section.grab().toImage();
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) image.save(dir + "/pinned-apps-section.png");
    EXPECT_EQ(image.width(), 560);
}

}  // namespace
