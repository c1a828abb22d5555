#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/IconSlot.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>

namespace varomint {

class MagnificationCoordinator;

// A tile's side of its dock's slot registry: it registers when it first has a size, keeps the
// slot's centre and half width current, re-keys it when its id changes, takes it back when the
// coordinator dropped it while the tile still means to hold it, and removes it when the tile goes
// away. Every tile instance registers under its own owner id, so two tiles showing one id never
// remove each other's registration. Main thread.
class TileSlotRegistration {
public:
    struct Tile {
        QString id;
        double iconSize = 48;
        DockPosition dockPosition = DockPosition::bottom;
        int slotSpan = 1;
        bool flexibleContent = false;
        SlotRegion region = SlotRegion::content;
        bool magnifies = true;
    };

    // Where the coordinator's values for this tile go; built anew for each registration.
    struct Callbacks {
        IconSlot::UpdateFn onUpdate;
        IconSlot::BounceFn onBounceUpdate;
        std::function<void()> onEaseToRest;
    };

    TileSlotRegistration(MagnificationCoordinator* coordinator, Tile tile, std::function<Callbacks()> callbacks);
    // Removes a slot still registered.
    ~TileSlotRegistration();
    TileSlotRegistration(const TileSlotRegistration&) = delete;
    TileSlotRegistration& operator=(const TileSlotRegistration&) = delete;

    // The tile's extent: slotSpan icons with 4 pt between them along the dock, one icon across.
    static QSizeF fallbackSize(const Tile& tile);
    // What the tile reaches beyond one icon, halved: from the laid-out frame for flexible content
    // (0 without a frame), from the fallback size otherwise.
    static double slotHalfWidth(const Tile& tile, std::optional<QRectF> frame);
    // The frame's centre along the dock.
    static double slotCenter(const QRectF& frame, DockPosition position);

    // The tile came into view with `frame` (in the dock row's coordinates).
    void appeared(const QRectF& frame);
    void setId(const QString& id, const QRectF& frame);
    void setIconSize(double iconSize, const QRectF& frame);
    void setSlotSpan(int slotSpan, const QRectF& frame);
    void setMagnifies(bool magnifies, const QRectF& frame);
    void centerChanged(double center);
    // The tile left the dock: its slot goes and no later move registers it again.
    void disappeared();

    // Called when the tile goes away, after its slot was removed.
    std::function<void()> onDisappeared;

    const Tile& tile() const { return tile_; }
    const QUuid& ownerID() const { return ownerID_; }
    std::uint64_t registrationGeneration() const { return generation_; }
    const std::optional<QString>& intendedSlotId() const { return intendedSlotId_; }
    bool needsRegistration() const { return needsRegistration_; }

private:
    void registerWhenSized(const QRectF& frame);
    void registerSlot(std::optional<QRectF> frame, double center);
    void refreshHalfWidth(const QRectF& frame);

    QPointer<MagnificationCoordinator> coordinator_;
    Tile tile_;
    std::function<Callbacks()> callbacks_;
    const QUuid ownerID_ = QUuid::createUuid();
    std::uint64_t generation_ = 0;
    std::optional<QString> intendedSlotId_;
    bool needsRegistration_ = false;
};

}  // namespace varomint
