#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerProxy.h"

namespace varomint {

MagnificationLayerHost::MagnificationLayerHost(MagnificationLayerProxy& proxy, const Settings& settings,
                                               QWidget* content, QWidget* parent)
    : MagnificationLayerHostView(parent), proxy_(proxy), settings_(settings) {
    usesCachedIdealSize = true;
    maintainsIntrinsicContentSize = false;
    applySettings();
    setRootView(content, false);
    // The first key is only recorded.
    updateContentCrossfade(settings_.contentCrossfadeKey, 0);
    proxy_.hostView = this;
    proxy_.values.dockPosition = settings_.dockPosition;
}

void MagnificationLayerHost::update(const Settings& settings, QWidget* content) {
    settings_ = settings;
    usesCachedIdealSize = true;
    applySettings();
    // Before the new content goes in, so the fade starts from the old one.
    updateContentCrossfade(settings_.contentCrossfadeKey, settings_.contentCrossfadeDuration);
    setRootView(content, false);
    proxy_.hostView = this;
    proxy_.values.dockPosition = settings_.dockPosition;
}

void MagnificationLayerHost::applySettings() {
    setContentsScaleBoost(settings_.contentsScaleBoost);
    continuousRenderSync = settings_.continuousRenderSync;
    setContentReportsDrawingChanges(settings_.contentReportsDrawingChanges);
    setContentReportsOnlyWhenEveryViewDoes(settings_.contentReportsOnlyWhenEveryViewDoes);
    setReflection(settings_.reflection, settings_.dockPosition, settings_.reflectionOutwardInset);
}

QSize MagnificationLayerHost::sizeHint() const { return settings_.fallbackSize.toSize(); }

}  // namespace varomint
