#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include "Platform/exec/WorkItem.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <functional>

namespace varomint {

class DockKeyboardNavCoordinator;

// Makes a dock tile draggable for rearranging the profile inside the dock. A press arms a drag
// only after the pointer has been held for the long-press delay and then moved more than 6
// points from where it rested when the hold ended; the drag is then reported to the reorder
// coordinator and to the tile builder's callbacks. A press that never arms is cancelled. The
// tile dims while it is the one being dragged. [main]
class PinnedReorderDragGesture {
public:
    static constexpr double kArmingDistance = 6;
    static constexpr double kDraggedOpacity = 0.3;

    struct Config {
        QString id;  // the tile's id in the coordinator
        bool sourceEnabled = true;
        double iconSize = 48;
        double spacing = 0;
        DockPosition dockPosition = DockPosition::bottom;
        double longPressDelay = 0.3;  // seconds
    };
    struct Callbacks {
        std::function<void(QSizeF)> onDragChanged;
        std::function<void(QSizeF)> onDragEnded;
        std::function<void()> onDragCancelled;
        // Replaces the coordinator's own update from the translation.
        std::function<void(QSizeF)> updateDrag;
    };

    // `armHaptic` plays when a drag arms (full intensity only).
    PinnedReorderDragGesture(DockKeyboardNavCoordinator* coordinator, Config config, Callbacks callbacks,
                             std::function<void()> armHaptic = {});
    ~PinnedReorderDragGesture();
    PinnedReorderDragGesture(const PinnedReorderDragGesture&) = delete;
    PinnedReorderDragGesture& operator=(const PinnedReorderDragGesture&) = delete;

    // A rebuilt tile hands its new values; a press in progress goes on.
    void setConfig(Config config) { config_ = std::move(config); }
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    const Config& config() const { return config_; }

    // 0.3 while the coordinator drags this tile, else 1.
    double opacity() const;
    bool isArmed() const { return armed_; }
    bool canArm() const { return canArm_; }

    // Each pointer movement of a press, the press itself first: the translation from the press
    // and the pointer's position in the tile.
    void changed(QSizeF translation, QPointF location);
    // The release.
    void ended();

private:
    void apply(QSizeF translation);
    void cancelHold();
    bool draggingThis() const;

    QPointer<DockKeyboardNavCoordinator> coordinator_;
    Config config_;
    Callbacks callbacks_;
    std::function<void()> armHaptic_;
    QSizeF latestTranslation_{0, 0};
    bool armed_ = false;
    bool canArm_ = false;
    bool holding_ = false;
    platform::WorkItem holdTask_;
    QPointF holdOrigin_{0, 0};
};

}  // namespace varomint
