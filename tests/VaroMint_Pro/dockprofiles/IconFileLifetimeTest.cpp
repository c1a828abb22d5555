#include "ProfileStoreTestSupport.h"

#include "Platform/defaults/FileDefaultsDomain.h"
#include "Platform/exec/Executor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QUuid>

#include <functional>

using namespace profiles_test;
using varomint::CustomIconManager;
using varomint::SettingsKeys::dockProfiles;
using varomint::SettingsKeys::drawerApps;

namespace {

// The program over a settings file on the simulated disk: started, killed (what it had not
// saved yet is lost) and started again from what the disk holds.
class IconFileLifetimeTest : public ProfileStoreFixture {
protected:
    ~IconFileLifetimeTest() override { stop(); }

    QString settingsPath() const { return sim.sandbox() + QStringLiteral("/Settings/test.plist"); }

    void start() {
        domain_ = std::make_unique<platform::FileDefaultsDomain>(QStringLiteral("test"), settingsPath(),
                                                                 sim.platform().fileSystem(), sim.platform().executor().main());
        store_ = std::make_unique<varomint::Defaults>(*domain_);
        manager_ = std::make_unique<DockProfileManager>(*store_, dependencies());
        // As the running instance does at launch.
        manager_->removeStaleCustomIcons();
    }
    void stop() {
        manager_.reset();
        store_.reset();
        domain_.reset();
    }
    // From now on the settings file cannot be written (a full disk; a kill before the save).
    void refuseSettingsWrites() {
        sim.faults()
            .on(platform::sim::kFsWriteAtomically)
            .where({{QString(platform::sim::kFaultArgumentPath), settingsPath()}})
            .fail();
    }
    void kill() {
        refuseSettingsWrites();
        stop();
        sim.faults().clear();
    }
    // The settings on disk before the program starts; `unreadable` entries join the profiles.
    void seed(const QList<DockProfile>& profiles, const QList<DockItem>& drawer = {},
              const platform::ValueList& unreadable = {}) {
        platform::FileDefaultsDomain domain(QStringLiteral("test"), settingsPath(), sim.platform().fileSystem(),
                                            sim.platform().executor().main());
        const varomint::Defaults store(domain);
        store.set(dockProfiles(), profiles);
        if (!unreadable.isEmpty()) domain.set(dockProfiles().name(), domain.object(dockProfiles().name()).list() + unreadable);
        if (!drawer.isEmpty()) store.set(drawerApps(), drawer);
    }

    static QString ownIconName() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + ".png"; }
    QString ownIcon() { return iconFile(ownIconName()); }

    // The icon files the running program's profiles and drawer name that are not there.
    QStringList missingIcons() const {
        QStringList named;
        for (const DockProfile& profile : manager_->profiles()) {
            if (profile.customIconPath) named.push_back(*profile.customIconPath);
            for (const DockItem& item : profile.configuration.pinnedItems) named.append(item.customIconPaths());
        }
        for (const DockItem& item : store_->get(drawerApps())) named.append(item.customIconPaths());
        QStringList missing;
        for (const QString& path : named)
            if (!QFile::exists(path)) missing.push_back(path);
        return missing;
    }

    DockProfileManager& manager() { return *manager_; }

private:
    std::unique_ptr<platform::FileDefaultsDomain> domain_;
    std::unique_ptr<varomint::Defaults> store_;
    std::unique_ptr<DockProfileManager> manager_;
};

// An edit that leaves an icon unused, and where the icon was used before.
struct IconDrop {
    const char* name;
    bool profileIcon = false;
    bool itemIcon = false;
    bool drawerIcon = false;
    std::function<void(DockProfileManager&, const QString& newIcon)> edit;
};

const IconDrop kIconDrops[] = {
    {"profile icon replaced", true, false, false,
     [](DockProfileManager& m, const QString& icon) { m.profileEdits().setProfileCustomIcon("w", icon); }},
    {"profile icon cleared", true, false, false,
     [](DockProfileManager& m, const QString&) { m.profileEdits().setProfileCustomIcon("w", std::nullopt); }},
    {"item removed", false, true, false, [](DockProfileManager& m, const QString&) { m.itemEdits().removeFromDock("app:com.a", "w"); }},
    {"profile deleted", true, false, false, [](DockProfileManager& m, const QString&) { m.profileEdits().deleteProfile("w"); }},
    {"app icon replaced", false, true, true,
     [](DockProfileManager& m, const QString& icon) { m.profileEdits().setAppCustomIcon("com.a", icon); }},
};

TEST_F(IconFileLifetimeTest, AnUnusedIconIsDeletedOnlyOnceTheSettingsThatDropItAreOnDisk) {
    for (const bool settingsCanBeSaved : {true, false}) {
        for (const IconDrop& drop : kIconDrops) {
            SCOPED_TRACE(std::string(drop.name) + (settingsCanBeSaved ? "" : ", settings not saved"));
            const QString old = ownIcon();
            DockProfile work = profile("w", "Work", {app("com.a", drop.itemIcon ? std::optional(old) : std::nullopt)});
            if (drop.profileIcon) work.customIconPath = old;
            seed({profile("default", "D"), work}, drop.drawerIcon ? QList<DockItem>{app("com.a", old)} : QList<DockItem>{});
            start();
            ASSERT_TRUE(QFile::exists(old));
            const QString replacement = ownIcon();
            if (!settingsCanBeSaved) refuseSettingsWrites();

            drop.edit(manager(), replacement);
            // No time passes: the delayed save has not run, and a kill now loses what it holds.
            EXPECT_EQ(QFile::exists(old), !settingsCanBeSaved);
            kill();

            start();
            EXPECT_EQ(missingIcons().join(u'\n').toStdString(), "");
            stop();
        }
    }
}

TEST_F(IconFileLifetimeTest, StartUpRemovesExactlyOurIconsAndInterruptedIconWritesThatNoSavedSettingUses) {
    for (const bool settingsReadable : {true, false}) {
        SCOPED_TRACE(settingsReadable ? "settings read" : "settings file unreadable");
        QDir(CustomIconManager::customIconsDirectory()).removeRecursively();
        const QString profileIcon = ownIcon(), groupMemberIcon = ownIcon(), drawerIcon = ownIcon(),
                      unreadableProfileIcon = ownIcon(), neverSaved = ownIcon();
        const QString interruptedWrite = iconFile("." + QFileInfo(neverSaved).fileName() + ".3f9a0c.tmp");
        const QStringList notOurs = {iconFile("Logo.png"), iconFile(".Logo.png.3f9a0c.tmp"), iconFile("notes.txt"),
                                     iconFile(ownIconName().toLower()), iconFile(ownIconName().chopped(4))};
        DockProfile work =
            profile("w", "Work", {DockItem::AppGroup{"g", "Group", {app("com.b", groupMemberIcon)}, std::nullopt}});
        work.customIconPath = profileIcon;
        // A profile this version cannot read is kept as stored, and so is the icon it names.
        const platform::Value damaged =
            QStringLiteral(R"({"id":"n","name":7,"customIconPath":"%1"})").arg(unreadableProfileIcon);
        seed({profile("default", "D"), work}, {app("com.c", drawerIcon)}, {damaged});
        if (!settingsReadable) writeFile(settingsPath(), "not a property list");

        start();
        QStringList expected = {profileIcon, groupMemberIcon, drawerIcon, unreadableProfileIcon};
        expected += notOurs;
        if (!settingsReadable) expected += {neverSaved, interruptedWrite};
        QStringList left;
        for (const QString& name : QDir(CustomIconManager::customIconsDirectory()).entryList(QDir::Files | QDir::Hidden))
            left.push_back(CustomIconManager::customIconsDirectory() + u'/' + name);
        left.sort();
        expected.sort();
        EXPECT_EQ(left.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        stop();
    }
}

}  // namespace
