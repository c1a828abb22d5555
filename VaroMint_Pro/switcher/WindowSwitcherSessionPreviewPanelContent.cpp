#include "VaroMint_Pro/switcher/WindowSwitcherSessionPreviewPanelContent.h"

#include "VaroMint_Pro/previews/panel/PreviewPanelPlaceholder.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPanelState.h"

#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

// What one session of the preview panel leaves behind that the next must not inherit.
void clearSessionState(WindowPreviewPanelState& state) {
    state.hoveredPreviewId.reset();
    *state.keyHoveredPreviewId = std::nullopt;
    state.locallyRemovedPreviewIds.clear();
    state.draggingPreviewId.reset();
    state.activeWindowDragController.reset();
    state.dragSnapshotViews->clear();
    *state.scrollGestureState = PreviewScrollGestureState{};
    state.isHeaderHovered = false;
}

}  // namespace

WindowSwitcherSessionPreviewPanelContent::WindowSwitcherSessionPreviewPanelContent(
    WindowSwitcherPanelState& state, PreviewService& varoMintService, PreviewConfiguration configuration,
    SwitcherPanelCallbacks callbacks, QWidget* parent)
    : SwitcherSessionContent(parent),
      state_(state),
      service_(varoMintService),
      configuration_(std::move(configuration)),
      callbacks_(std::move(callbacks)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(kPadding), int(kPadding), int(kPadding), int(kPadding));
    layout->setSpacing(int(kPadding));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (auto signal : {&WindowSwitcherPanelState::selectedWindowIdChanged, &WindowSwitcherPanelState::previewsChanged,
                        &WindowSwitcherPanelState::screenChanged, &WindowSwitcherPanelState::removingPreviewIdsChanged,
                        &WindowSwitcherPanelState::searchQueryChanged})
        connect(&state_, signal, this, &WindowSwitcherSessionPreviewPanelContent::update);
    update();
}

WindowSwitcherSessionPreviewPanelContent::~WindowSwitcherSessionPreviewPanelContent() {
    // The view refers to the panel model: it goes first.
    delete view_.data();
}

void WindowSwitcherSessionPreviewPanelContent::beginSession(const SwitcherPanelRequest& request) {
    callbacks_ = request.callbacks;
    if (request.configuration == configuration_) return;
    configuration_ = request.configuration;
    update();
}

double WindowSwitcherSessionPreviewPanelContent::compactWidth(double visibleWidth) {
    return std::min(kCompactWidthShare * visibleWidth, kMaxCompactWidth);
}

WindowPreviewPanelContent* WindowSwitcherSessionPreviewPanelContent::previewPanel() const {
    return shown_ == Shown::previews ? panel_.get() : nullptr;
}

QSize WindowSwitcherSessionPreviewPanelContent::sizeHint() const {
    if (shown_ == Shown::nothing) return {0, 0};
    return QWidget::sizeHint();
}

WindowSwitcherSessionPreviewPanelContent::Shown WindowSwitcherSessionPreviewPanelContent::wanted() const {
    if (!state_.screen()) return Shown::nothing;
    if (state_.previews().isEmpty() && !state_.searchQuery().isEmpty()) return Shown::noMatches;
    return Shown::previews;
}

WindowPreviewPanelInputs WindowSwitcherSessionPreviewPanelContent::inputs() const {
    WindowPreviewPanelInputs inputs;
    inputs.varoMintService = &service_;
    inputs.screen = state_.screen();
    inputs.selectedWindowId = state_.selectedWindowId();
    inputs.showsHeader = false;
    inputs.compactWidth = state_.screen() ? compactWidth(state_.screen()->visibleFrame.width()) : 0;
    inputs.layout = WindowPreviewPanelLayout::grid;
    inputs.fitsCompactContentHeight = false;
    inputs.configuration = configuration_;
    inputs.externallyRemovedPreviewIds = state_.removingPreviewIds();
    inputs.sourcePreviews = state_.previews();
    return inputs;
}

void WindowSwitcherSessionPreviewPanelContent::update() {
    const Shown next = wanted();
    // Between sessions the last drawing stays as it is, hidden, for the next session to change.
    if (next == Shown::previews)
        showPreviews(shown_ == Shown::nothing);
    else if (next == Shown::noMatches)
        showNoMatches();
    if (view_) view_->setVisible(next == Shown::previews);
    if (noMatches_) noMatches_->setVisible(next == Shown::noMatches);
    if (next == shown_) return;
    shown_ = next;
    updateGeometry();
}

void WindowSwitcherSessionPreviewPanelContent::showPreviews(bool newSession) {
    if (panel_) {
        if (newSession) clearSessionState(panel_->state());
        panel_->setInputs(inputs());
        return;
    }
    // The panel reports to whichever session's handlers are current.
    WindowPreviewPanelCallbacks callbacks;
    callbacks.onWindowSelected = [this](qint64 id) {
        if (callbacks_.onWindowSelected) callbacks_.onWindowSelected(id);
    };
    callbacks.onWindowHovered = [this](qint64 id) {
        if (callbacks_.onWindowHovered) callbacks_.onWindowHovered(id);
    };
    callbacks.onDismiss = [this] {
        if (callbacks_.onDismiss) callbacks_.onDismiss();
    };
    callbacks.onRowLayoutChange = [this](const PreviewPanelRowLayout& rows) {
        if (callbacks_.onRowLayoutChange) callbacks_.onRowLayoutChange(rows);
    };
    callbacks.onCardAppeared = [this](qint64 id) {
        if (callbacks_.onCardAppeared) callbacks_.onCardAppeared(id);
    };
    panel_ = std::make_unique<WindowPreviewPanelContent>(inputs(), std::move(callbacks));
    view_ = new WindowPreviewPanelContentView(*panel_, this);
    layout()->addWidget(view_);
}

void WindowSwitcherSessionPreviewPanelContent::showNoMatches() {
    if (noMatches_ && noMatchesCardWidth_ == configuration_.cardWidth) return;
    if (noMatches_) {
        noMatches_->hide();
        noMatches_->deleteLater();
    }
    noMatchesCardWidth_ = configuration_.cardWidth;
    noMatches_ = new PreviewPanelPlaceholder(PreviewPanelPlaceholder::Kind::noMatches, noMatchesCardWidth_, this);
    layout()->addWidget(noMatches_);
}

}  // namespace varomint
