#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerProxy.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationNearestSignal.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransforms.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/dock/motion/magnification/TileSlotRegistration.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class MagnificationCoordinator;
class MagnificationLayerHost;
class MagnificationTransformView;

// What every magnifying dock tile wraps its content in: the content is drawn through a layer
// host that the dock's magnification moves without laying anything out again, the tile's place
// along the dock is measured in the icon row's coordinates, and its slot is registered, kept
// current and removed as the tile comes and goes.
class MagnificationContainer : public QWidget {
    Q_OBJECT

public:
    struct Config {
        QString id;
        double iconSize = 48;
        DockPosition dockPosition = DockPosition::bottom;
        QPointer<MagnificationCoordinator> coordinator;
        int slotSpan = 1;
        bool flexibleContent = false;
        SlotRegion region = SlotRegion::content;
        bool magnifies = true;
        double contentsScaleBoost = 1;
        bool continuousRenderSync = false;
        QVariant contentCrossfadeKey;
        // The content's views say when their drawing changes: its picture is kept until they do.
        bool contentReportsDrawingChanges = false;
        // ...only while all of its views do (a widget's content may hold views from elsewhere).
        bool contentReportsOnlyWhenEveryViewDoes = false;
        // Told whether the tile is the one nearest to the pointer.
        QPointer<MagnificationNearestSignal> nearestSink;
        // The dock's icon reflection, drawn by the layer host this much further out than its gap.
        std::optional<MagnificationLayerReflection> reflection;
        double reflectionOutwardInset = 0;
        // The widget whose coordinates slot centres are measured in; when none is given, the
        // space an ancestor names (the icon row's), else the parent.
        QPointer<QWidget> magnificationSpace;
    };

    // An ancestor that holds a QWidget* under this property names the space its tiles are
    // measured in; the space need not enclose them.
    static constexpr const char* kSpaceProperty = "magnificationSpace";
    // What `tile` draws: the content of a container (or of a control's nudge host), the tile
    // itself otherwise.
    static QWidget* contentOf(QWidget* tile);

    // The tile's content as the dock draws it: in a container with a coordinator, unchanged
    // without one. `parent` takes the result.
    static QWidget* dockMagnification(QWidget* content, const Config& config, QWidget* parent = nullptr);

    MagnificationContainer(const Config& config, QWidget* content, QWidget* parent = nullptr);
    ~MagnificationContainer() override;

    // New values for the same tile: a new id re-keys the slot, a new icon size or span updates
    // its half width, a change of whether it magnifies registers it again.
    void setConfig(const Config& config);
    const Config& config() const { return config_; }

    // The content cross-fade at the animation speed: 0.15 s, none when animations are off.
    static double crossfadeDuration();

    MagnificationLayerProxy& layerProxy() { return proxy_; }
    // The values flexible content follows.
    MagnificationTransforms& transforms() { return transforms_; }
    MagnificationLayerHost* layerHost() const { return host_; }
    // How flexible content is drawn magnified; none for a tile drawn through its layer host.
    MagnificationTransformView* transformView() const { return transformView_; }
    const TileSlotRegistration& registration() const { return registration_; }
    // The container's frame in the magnification space.
    QRectF slotFrame() const;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TileSlotRegistration::Callbacks callbacks();
    void receiveProxyUpdate(double scale, double nudge, double tilt, bool isNearest);
    void clearNearest();
    void followCentre();
    void watchAncestors();
    // A new parent chain (the tile's or an ancestor's), or a new space named along it: the tile
    // measures in the space named now and watches what moves it.
    void followNewAncestors();
    QWidget* space() const;
    void followContentSize();

    Config config_;
    MagnificationLayerProxy proxy_;
    MagnificationTransforms transforms_;
    QWidget* content_ = nullptr;
    MagnificationLayerHost* host_ = nullptr;
    MagnificationTransformView* transformView_ = nullptr;
    TileSlotRegistration registration_;
    std::optional<double> lastCentre_;
    QList<QPointer<QWidget>> watched_;
    // The space the ancestors name, kept while they are watched for a new parent chain.
    mutable QPointer<QWidget> namedSpace_;
};

}  // namespace varomint
