#include "VaroMint_Pro/switcher/WindowSwitcherSessionPreviewPanelContent.h"

#include "VaroMint_Pro/previews/panel/PreviewPanelPlaceholder.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPanelState.h"

#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

WindowSwitcherSessionPreviewPanelContent::WindowSwitcherSessionPreviewPanelContent(
    WindowSwitcherPanelState& state, VaroMintService& varoMintService, PreviewConfiguration configuration,
    SwitcherPanelCallbacks callbacks, QWidget* parent)
    : QWidget(parent),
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

double WindowSwitcherSessionPreviewPanelContent::compactWidth(double visibleWidth) {
    return std::min(kCompactWidthShare * visibleWidth, kMaxCompactWidth);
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
    if (next == Shown::previews && panel_) {
        panel_->setInputs(inputs());
        return;
    }
    if (next == shown_) return;

    // The change may come from inside the view (a click that ends the session): the old view
    // goes on the next turn of the loop and takes its panel model with it.
    if (view_) {
        if (panel_) panel_.release()->setParent(view_);
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
    }
    panel_.reset();
    if (noMatches_) {
        noMatches_->hide();
        noMatches_->deleteLater();
        noMatches_ = nullptr;
    }
    shown_ = next;
    if (next == Shown::noMatches) {
        noMatches_ = new PreviewPanelPlaceholder(PreviewPanelPlaceholder::Kind::noMatches, configuration_.cardWidth, this);
        layout()->addWidget(noMatches_);
    } else if (next == Shown::previews) {
        WindowPreviewPanelCallbacks callbacks;
        callbacks.onWindowSelected = callbacks_.onWindowSelected;
        callbacks.onWindowHovered = callbacks_.onWindowHovered;
        callbacks.onDismiss = callbacks_.onDismiss;
        callbacks.onRowLayoutChange = callbacks_.onRowLayoutChange;
        callbacks.onCardAppeared = callbacks_.onCardAppeared;
        panel_ = std::make_unique<WindowPreviewPanelContent>(inputs(), std::move(callbacks));
        view_ = new WindowPreviewPanelContentView(*panel_, this);
        layout()->addWidget(view_);
    }
    updateGeometry();
}

}  // namespace varomint
