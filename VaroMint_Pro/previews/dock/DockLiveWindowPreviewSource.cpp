#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewSource.h"

#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/dock/FilterPreviewsToWindow.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"

namespace varomint {

QList<WindowPreview> DockLiveWindowPreviewSource::readPreviews() const {
    if (!panel.varoMintService || !panel.runningApp) return {};
    return filterPreviewsToWindow(boundWindowID, panel.varoMintService->buildPreviews(panel.runningApp));
}

WindowPreviewPanelInputs DockLiveWindowPreviewSource::panelInputs(QList<WindowPreview> previews) const {
    WindowPreviewPanelInputs in = panel;
    in.selectedWindowId = std::nullopt;
    in.showsHeader = true;
    in.compactWidth = kCompactWidth;
    in.layout = WindowPreviewPanelLayout::strip;
    in.maxViewportWidth = std::nullopt;
    in.fitsCompactContentHeight = false;
    in.configuration = PreviewConfiguration::resolve(PreviewContext::dockPreview, Defaults::standard());
    in.sourcePreviews = std::move(previews);
    return in;
}

WindowPreviewPanelCallbacks DockLiveWindowPreviewSource::panelCallbacks() const {
    WindowPreviewPanelCallbacks c;
    // The source is a value; the callbacks keep their own copy of it.
    const DockLiveWindowPreviewSource source = *this;
    c.onRefreshPreviews = [source] { return source.refreshPreviews(); };
    c.onWindowSelected = onWindowSelected;
    c.onDismiss = onDismiss;
    c.onCardAppeared = [source](qint64 windowId) { source.cardAppeared(windowId); };
    return c;
}

QList<WindowPreview> DockLiveWindowPreviewSource::refreshPreviews() const {
    QList<WindowPreview> previews = readPreviews();
    if (onPreviewsChanged) (void)onPreviewsChanged(previews);
    return previews;
}

void DockLiveWindowPreviewSource::cardAppeared(qint64 windowId) const {
    const std::optional<quint32> window = quellarix::windowNumber(windowId);
    if (!window || !captures) return;
    captures->scheduleCapture({*window}, {});
}

void DockLiveWindowPreviewSource::windowIdsChanged(const QList<WindowPreview>& previews) const {
    const bool handled = onPreviewsChanged && onPreviewsChanged(previews);
    if (previews.isEmpty() && !handled && onDismiss) onDismiss();
}

}  // namespace varomint
