#pragma once

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditFrames.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTiles.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QStringList>

#include <memory>

namespace dockedit_test {

using namespace varomint;

inline DockItem app(const char* bundleIdentifier) {
    return DockItem::App{bundleIdentifier, QString::fromLatin1(bundleIdentifier).section('.', -1), std::nullopt, std::nullopt};
}
inline DockItem folder(const char* path) { return DockItem::Folder{path, QString::fromLatin1(path).section('/', -1), std::nullopt}; }
inline DockItem group(const char* id, QList<DockItem> members = {}) {
    return DockItem::AppGroup{id, id, std::move(members), std::nullopt};
}
inline DockItem separator(const char* id) { return DockItem::Separator{id}; }
inline DockItem boundary(DockZoneEdge edge) { return DockItem::ZoneBoundary{edge}; }
inline DockItem runningAnchor() { return DockItem::RunningAppsAnchor{}; }

inline QStringList ids(const QList<DockItem>& items) {
    QStringList out;
    for (const DockItem& item : items) out.push_back(item.id());
    return out;
}

// The tile of a pinned item as the icon lists resolve it when nothing runs.
inline DockIconModel tileOf(const DockItem& item) {
    if (item.is<DockItem::App>()) return DockIconModel(DockAppState::fromPinnedItem(item, nullptr, {}, {}));
    return DockIconModel::forItem(item, {});
}
inline DockIconModel windowTile(const DockItem& item, quint32 window) {
    return DockIconModel(DockAppState::fromPinnedItemWindow(item, nullptr, window, QStringLiteral("w"), {}, {}));
}

// A display's dock with one profile "p" on the simulated desktop and the debug log on: its
// pinned tiles laid out in a row of 48-point icons 8 points apart, the frames captured in the
// window's registry, and an editor over them. The haptics are counted.
class ProfileEditFixture : public varomint::test::DebugLogFixture {
protected:
    static constexpr double kIcon = 48;
    static constexpr double kSpacing = 8;
    static constexpr double kStep = kIcon + kSpacing;
    static constexpr double kStart = 100;  // the drop area's leading edge along the axis

    ProfileEditFixture() {
        AppRuntimeIdentity::resetCaches();
        setLogging(true);
        launch();
    }
    ~ProfileEditFixture() override {
        editor.reset();
        manager.reset();
        AppRuntimeIdentity::resetCaches();
    }

    // Pins the items in profile "p" and shows them as tiles (or as `tiles` when given).
    void show(const QList<DockItem>& items, std::optional<QList<DockIconModel>> tiles = std::nullopt) {
        DockProfile profile("p", "Work", DockConfiguration{items});
        Defaults::standard().set(SettingsKeys::dockProfiles(), QList<DockProfile>{profile});
        DockProfileManager::Dependencies deps;
        deps.dominantColors = [](const QImage&, int count) { return QList<QColor>(count, QColor(10, 20, 30)); };
        deps.itemImage = [](const DockItem&) { return QImage(4, 4, QImage::Format_ARGB32); };
        deps.attachedDisplays = [] { return QList<DisplayKey>{"D1"}; };
        deps.displayUnderPointer = [] { return QStringLiteral("D1"); };
        editor.reset();
        manager = std::make_unique<DockProfileManager>(Defaults::standard(), deps);
        editor = std::make_unique<DockProfileEditor>(&registry, manager.get(), haptics());
        inputs.pinnedIcons.clear();
        if (tiles) {
            inputs.pinnedIcons = *tiles;
        } else {
            for (const DockItem& item : items) inputs.pinnedIcons.push_back(tileOf(item));
        }
        inputs.dockConfig = DockConfiguration{items};
        inputs.iconSpacing = kSpacing;
        inputs.iconMetrics.dockIconSize = kIcon;
        inputs.effectiveIconSize = [] { return kIcon; };
        inputs.profileId = [] { return QStringLiteral("p"); };
        apply();
    }
    void apply() {
        editor->setInputs(inputs);
        editor->syncCoordinator();
    }

    // The tile at `index` along the axis at slot `position`; markers get no frame.
    QRectF slotFrame(double position) const {
        const double along = kStart + position * kStep;
        return vertical() ? QRectF(10, along, kIcon, kIcon) : QRectF(along, 10, kIcon, kIcon);
    }
    bool vertical() const { return isVertical(inputs.dockPosition); }
    // Lays the tiles out one step apart from the drop area's start, skipping markers, and
    // reports the drop area reaching `trailingRoom` steps past the last one.
    void layOut(double trailingRoom = 0) {
        double position = 0;
        for (qsizetype i = 0; i < inputs.pinnedIcons.size(); ++i) {
            if (ProfileEditTiles::isMarker(inputs.pinnedIcons[i])) continue;
            registry.setFrame(dockrow::pinnedItemFrameId(i), slotFrame(position));
            position += 1;
        }
        const double length = position * kStep + trailingRoom * kStep;
        registry.setFrame(dockrow::kPinnedDropAreaFrame,
                          vertical() ? QRectF(5, kStart, 58, length) : QRectF(kStart, 5, length, 58));
    }
    // The drag that moves tile `index`'s centre by `along` points along the axis.
    QSizeF along(double points) const { return vertical() ? QSizeF(0, points) : QSizeF(points, 0); }

    QStringList pins() {
        for (const DockProfile& p : manager->profiles())
            if (p.id == "p") return ids(p.configuration.pinnedItems);
        return {};
    }
    ProfileEditHaptics haptics() {
        return {[this] { ++light; }, [this] { ++medium; }, [this] { ++full; }};
    }

    // The lines logged under `tagPrefix` since the start, "tag - message" without time stamps.
    QStringList logged(const QString& tagPrefix) {
        log->flushAndSync();
        QStringList out;
        for (const QString& line : loggedLines()) {
            const qsizetype at = line.indexOf(tagPrefix);
            if (at >= 0) out.push_back(line.mid(at));
        }
        return out;
    }

    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockFrameRegistry registry{panels};
    ProfileEditInputs inputs;
    std::unique_ptr<DockProfileManager> manager;
    std::unique_ptr<DockProfileEditor> editor;
    int light = 0, medium = 0, full = 0;
};

}  // namespace dockedit_test
