#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"

namespace varomint {

namespace {

// Looks the header's window up and brings its application forward; the panel closes only when
// that worked.
platform::Task<void> activateOwnerOfWindow(quellarix::Quellarix& facade, qint64 windowId,
                                          QPointer<WindowPreviewPanelContent> panel) {
    const std::optional<quint32> number = quellarix::windowNumber(windowId);
    if (!number) co_return;
    const std::optional<quellarix::CapturedWindow> window = co_await facade.windowWithID(*number);
    if (!window || !panel) co_return;
    const platform::RunningApplicationRef owner = window->ownerApplication();
    if (!owner || owner->isTerminated()) co_return;
    owner->activate(0);
    if (panel->callbacks().onDismiss) panel->callbacks().onDismiss();
}

}  // namespace

WindowPreviewPanelContent::WindowPreviewPanelContent(WindowPreviewPanelInputs inputs,
                                                     WindowPreviewPanelCallbacks callbacks, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)), callbacks_(std::move(callbacks)) {
    followNavigation();
}

WindowPreviewPanelContent::~WindowPreviewPanelContent() = default;

PanelCoordinator* WindowPreviewPanelContent::panels() const {
    return inputs_.varoMintService ? inputs_.varoMintService->panels() : nullptr;
}

WindowFullSizePreviewCoordinator* WindowPreviewPanelContent::fullSizePreview() const {
    return inputs_.varoMintService ? inputs_.varoMintService->fullSizePreview() : nullptr;
}

void WindowPreviewPanelContent::setInputs(WindowPreviewPanelInputs inputs) {
    const QList<qint64> before = visibleWindowIds();
    inputs_ = std::move(inputs);
    followNavigation();
    emit changed();
    notifyIfVisibleIdsChanged(before);
}

// The keyboard selection of the dock's navigation is part of what the panel draws.
void WindowPreviewPanelContent::followNavigation() {
    if (followedNavigation_ == inputs_.navController && (navigationWatch_ || !followedNavigation_)) return;
    followedNavigation_ = inputs_.navController;
    navigationWatch_.reset();
    if (!followedNavigation_) return;
    navigationWatch_ = std::make_unique<QObject>();
    followedNavigation_->watch(*navigationWatch_, [this] { emit changed(); });
}

QList<WindowPreview> WindowPreviewPanelContent::visiblePreviews() const {
    QList<WindowPreview> visible;
    if (!inputs_.sourcePreviews) return visible;
    // Every card asks for this: with nothing removed the source list is shared, not copied.
    if (state_.locallyRemovedPreviewIds.isEmpty() && inputs_.externallyRemovedPreviewIds.isEmpty())
        return *inputs_.sourcePreviews;
    visible.reserve(inputs_.sourcePreviews->size());
    for (const WindowPreview& preview : *inputs_.sourcePreviews) {
        if (state_.locallyRemovedPreviewIds.contains(preview.id)) continue;
        if (inputs_.externallyRemovedPreviewIds.contains(preview.id)) continue;
        visible.append(preview);
    }
    return visible;
}

QList<qint64> WindowPreviewPanelContent::visibleWindowIds() const {
    QList<qint64> ids;
    for (const WindowPreview& preview : visiblePreviews()) ids.append(preview.windowId);
    return ids;
}

std::optional<int> WindowPreviewPanelContent::selectedIndex() const {
    if (inputs_.selectedWindowId) {
        const QList<WindowPreview> visible = visiblePreviews();
        for (qsizetype index = 0; index < visible.size(); ++index)
            if (visible[index].windowId == *inputs_.selectedWindowId) return int(index);
        return std::nullopt;
    }
    if (inputs_.navController && inputs_.keyboardIndex) {
        const std::optional<int> requested = inputs_.navController->popoverRequestIndex();
        if (requested && *requested == *inputs_.keyboardIndex) return inputs_.navController->selectedWindowIndex();
    }
    return std::nullopt;
}

QSizeF WindowPreviewPanelContent::previewImageSize(const WindowPreview& preview) const {
    const double cardWidth = inputs_.configuration.cardWidth;
    const QSizeF standard(cardWidth, kImageAspect * cardWidth);
    if (!inputs_.configuration.dynamicImageSizing || preview.windowId < 0 || !preview.image) return standard;
    const QImage& image = *preview.image;
    if (image.width() <= 0 || image.height() <= 0) return standard;
    const double aspect = double(image.width()) / double(image.height());
    const double width = kImageAspect * cardWidth * aspect;
    if (cardWidth >= width) return QSizeF(width, kImageAspect * cardWidth);
    return QSizeF(cardWidth, cardWidth / aspect);
}

QList<PreviewAction> WindowPreviewPanelContent::previewActions(const WindowPreview& preview) const {
    if (preview.isPlaceholder()) return {PreviewAction::quit};
    QList<PreviewAction> actions = uniqued(inputs_.configuration.enabledActionOrder);
    if (actions.size() > kMaxPreviewActions) actions.resize(kMaxPreviewActions);
    return actions;
}

bool WindowPreviewPanelContent::hoverRevealsButtons(const WindowPreview& preview) const {
    return inputs_.configuration.buttonVisibility == PreviewElementVisibility::onHover &&
           !previewActions(preview).isEmpty();
}

bool WindowPreviewPanelContent::hoverRevealsTitle(const std::optional<QString>& title) const {
    const PreviewConfiguration& configuration = inputs_.configuration;
    if (configuration.context == PreviewContext::altTabWindowSwitcher && configuration.showsAppHeader) return false;
    return title && configuration.showTitle && configuration.titleVisibility == PreviewElementVisibility::onHover;
}

bool WindowPreviewPanelContent::showsTitle(const std::optional<QString>& title, bool hovered) const {
    const PreviewConfiguration& configuration = inputs_.configuration;
    if (configuration.context == PreviewContext::altTabWindowSwitcher && configuration.showsAppHeader) return true;
    if (!title || !configuration.showTitle) return false;
    switch (configuration.titleVisibility) {
    case PreviewElementVisibility::always: return true;
    case PreviewElementVisibility::onHover: return hovered;
    case PreviewElementVisibility::dimmedOnHover: return true;
    case PreviewElementVisibility::hidden: return false;
    }
    return false;
}

WindowPreviewPanelContent::Container WindowPreviewPanelContent::container() const {
    const qsizetype count = visiblePreviews().size();
    if (count == 0) return Container::strip;
    if (inputs_.layout == WindowPreviewPanelLayout::grid) return Container::grid;
    const qint64 threshold = inputs_.configuration.compactThreshold;
    if (threshold >= 1 && count >= threshold) return Container::compactList;
    return Container::strip;
}

WindowPreviewPanelContent::PreviewsArea WindowPreviewPanelContent::previewsArea() const {
    if (!inputs_.sourcePreviews) return PreviewsArea::loading;
    if (visiblePreviews().isEmpty()) return PreviewsArea::empty;
    return PreviewsArea::previews;
}

bool WindowPreviewPanelContent::showsApplicationHeader() const {
    return inputs_.configuration.showsAppHeader && inputs_.showsHeader;
}

QMarginsF WindowPreviewPanelContent::previewsAreaPadding() const {
    if (inputs_.layout == WindowPreviewPanelLayout::grid) return {};
    const double top = showsApplicationHeader() ? 4 : 10;
    return QMarginsF(10, top, 10, 10);
}

double WindowPreviewPanelContent::headerIconSize() const {
    const double size = inputs_.configuration.appHeaderIconSize;
    return size > 0 ? size : kDefaultHeaderIconSize;
}

void WindowPreviewPanelContent::removeLocally(const QString& previewId) {
    if (state_.locallyRemovedPreviewIds.contains(previewId)) return;
    const QList<qint64> before = visibleWindowIds();
    state_.locallyRemovedPreviewIds.insert(previewId);
    emit changed();
    notifyIfVisibleIdsChanged(before);
}

void WindowPreviewPanelContent::setHoveredPreviewId(std::optional<QString> previewId) {
    if (state_.hoveredPreviewId == previewId) return;
    state_.hoveredPreviewId = std::move(previewId);
    emit changed();
}

void WindowPreviewPanelContent::setHeaderHovered(bool hovered) {
    if (state_.isHeaderHovered == hovered) return;
    state_.isHeaderHovered = hovered;
    emit changed();
}

void WindowPreviewPanelContent::clickHeader() {
    const QList<qint64> ids = visibleWindowIds();
    if (ids.isEmpty()) return;
    const qint64 first = ids.first();
    if (first < 1) {
        if (callbacks_.onWindowSelected) callbacks_.onWindowSelected(first);
        return;
    }
    // The window is looked up in the service's library, which outlives the panel's tasks.
    if (!inputs_.varoMintService) return;
    platform::spawn(platform::Platform::current().executor().main(),
                    activateOwnerOfWindow(inputs_.varoMintService->facade(), first,
                                          QPointer<WindowPreviewPanelContent>(this)));
}

void WindowPreviewPanelContent::notifyIfVisibleIdsChanged(const QList<qint64>& before) {
    if (visibleWindowIds() != before) emit visibleWindowIdsChanged();
}

}  // namespace varomint
