#pragma once

#include "Platform/codec/Json.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/JsonText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <memory>

namespace profiles_test {

using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfile;
using varomint::DockProfileManager;
using varomint::DockProfileTransfer;
using varomint::WidgetStackLibraryEdits;

inline DockItem app(const char* bundleIdentifier, std::optional<QString> icon = std::nullopt) {
    return DockItem::App{bundleIdentifier, QString::fromLatin1(bundleIdentifier).section('.', -1), std::move(icon),
                         std::nullopt};
}
inline DockItem stack(const char* id) { return DockItem::WidgetStackReference{id}; }
inline DockItem leading() { return DockItem::ZoneBoundary{varomint::DockZoneEdge::leading}; }
inline DockItem trailing() { return DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing}; }

inline DockProfile profile(const char* id, const char* name, QList<DockItem> items = {}, bool enabled = true) {
    DockProfile p(id, name, DockConfiguration{std::move(items)});
    p.isEnabled = enabled;
    return p;
}

inline QStringList ids(const QList<DockItem>& items) {
    QStringList out;
    for (const DockItem& item : items) out.push_back(item.id());
    return out;
}

// A fresh simulated desktop with the settings in memory; managers made here get a fixed pair of
// displays (D1, D2, the pointer on D2) and a tint that is a colour of the item's id.
class ProfileStoreFixture : public ::testing::Test {
protected:
    ProfileStoreFixture() : sim(platform::sim::Scenario{}) { varomint::AppRuntimeIdentity::resetCaches(); }
    ~ProfileStoreFixture() override { varomint::AppRuntimeIdentity::resetCaches(); }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    platform::DefaultsDomain& domain() { return sim.platform().defaults().standard(); }

    static DockProfileManager::Dependencies dependencies() {
        DockProfileManager::Dependencies deps;
        deps.dominantColors = [](const QImage&, int count) {
            QList<QColor> colors;
            for (int i = 0; i < count; ++i) colors.push_back(QColor(10 * i, 20, 30));
            return colors;
        };
        deps.itemImage = [](const DockItem&) { return QImage(4, 4, QImage::Format_ARGB32); };
        deps.attachedDisplays = [] { return QList<varomint::DisplayKey>{"D1", "D2"}; };
        deps.displayUnderPointer = [] { return QStringLiteral("D2"); };
        return deps;
    }

    std::unique_ptr<DockProfileManager> makeManager(DockProfileManager::Dependencies deps = dependencies()) {
        return std::make_unique<DockProfileManager>(defaults(), std::move(deps));
    }

    void storeProfiles(const QList<DockProfile>& profiles) { defaults().set(varomint::SettingsKeys::dockProfiles(), profiles); }
    void storeRaw(const platform::Value& value) { domain().set(QStringLiteral("dockProfiles"), value); }
    platform::ValueList storedList() { return domain().object(QStringLiteral("dockProfiles")).list(); }
    QList<DockProfile> storedProfiles() { return defaults().get(varomint::SettingsKeys::dockProfiles()); }

    // A file under the custom icon folder (or anywhere in the sandbox with `relative`).
    QString iconFile(const QString& name) {
        const QString folder = sim.platform().locations().applicationSupport() + QStringLiteral("/CustomIcons");
        QDir().mkpath(folder);
        return writeFile(folder + u'/' + name);
    }
    static QString writeFile(const QString& path, const QByteArray& data = "icon") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(data);
        return path;
    }

    platform::test::SimScope sim;
};

}  // namespace profiles_test
