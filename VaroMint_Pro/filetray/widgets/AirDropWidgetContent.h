#pragma once

#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgetTileLook.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

class Animation;
class MagnificationCoordinator;
struct DockDropDelegate;

// Sharing as a tile of a widget stack: files and links dropped on it are shared as on the
// footer zone's send-to-device zone. While a drag is over it the symbol turns to the accent colour,
// brightens and lights its waves one after another; while the desktop cannot send, the symbol is
// dimmed and the tile says why. [main]
class AirDropWidgetContent : public QWidget {
    Q_OBJECT

public:
    // The targeting's change, at any animation speed.
    static constexpr double kHighlightSeconds = 0.15;
    static constexpr double kTargetedBrightness = 0.2;
    // One pass of the waves lighting up while targeted.
    static constexpr double kWaveCycleSeconds = 1.2;
    static constexpr int kWaveLayerCount = 3;

    AirDropWidgetContent(QSizeF size, bool isVertical, MagnificationCoordinator* magnificationCoordinator,
                         QColor accentBlue, QWidget* parent = nullptr, platform::Platform* platform = nullptr);
    ~AirDropWidgetContent() override;

    static TrayWidgetTileLook look(const TrayWidgetTileShape& shape, const std::optional<QString>& unavailable = {});
    const TrayWidgetTileShape& shape() const { return shape_; }
    const QColor& accentBlue() const { return accentBlue_; }

    bool isDropTargeted() const { return isDropTargeted_; }
    // 0 at rest, 1 targeted: the share of the accent colour and of the brightness.
    double highlightProgress() const { return highlight_; }
    QColor symbolColor() const;
    // Why nothing can be sent now, as the tile shows it; none while sending works.
    std::optional<QString> unavailableText() const;
    // The wave layer lit now while the effect runs; none when it is still.
    std::optional<int> litWaveLayer() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockDropDelegate dropDelegate(const QMimeData* mime = nullptr);
    void setDropTargeted(bool targeted);
    void runWaves();

    platform::Platform& platform_;
    TrayWidgetTileShape shape_;
    QPointer<MagnificationCoordinator> magnificationCoordinator_;
    QColor accentBlue_;
    bool isDropTargeted_ = false;
    double highlight_ = 0;
    double wavePhase_ = 0;
    std::unique_ptr<Animation> highlightAnimation_;
    std::unique_ptr<Animation> waves_;
    platform::Subscription sharingChanges_;
};

}  // namespace varomint
