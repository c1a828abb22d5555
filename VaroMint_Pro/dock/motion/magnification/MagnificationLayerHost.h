#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"

#include <QSizeF>
#include <QVariant>

namespace varomint {

class MagnificationLayerProxy;

// The layer host of one dock tile with fixed-size content: it always asks the layout for the
// tile's fallback size, renders the content at the tile's sharpness boost, fades between
// contents when their key changes, and hands itself to the tile's proxy.
class MagnificationLayerHost : public MagnificationLayerHostView {
    Q_OBJECT

public:
    struct Settings {
        DockPosition dockPosition = DockPosition::bottom;
        QSizeF fallbackSize;
        double contentsScaleBoost = 1;
        bool continuousRenderSync = false;
        bool contentReportsDrawingChanges = false;
        bool contentReportsOnlyWhenEveryViewDoes = false;
        QVariant contentCrossfadeKey;
        double contentCrossfadeDuration = 0;  // seconds
        std::optional<MagnificationLayerReflection> reflection;
        double reflectionOutwardInset = 0;
    };

    MagnificationLayerHost(MagnificationLayerProxy& proxy, const Settings& settings, QWidget* content,
                           QWidget* parent = nullptr);
    // New settings and content; a changed cross-fade key fades from the content shown so far.
    void update(const Settings& settings, QWidget* content);

    const Settings& settings() const { return settings_; }
    QSize sizeHint() const override;

private:
    void applySettings();

    MagnificationLayerProxy& proxy_;
    Settings settings_;
};

}  // namespace varomint
