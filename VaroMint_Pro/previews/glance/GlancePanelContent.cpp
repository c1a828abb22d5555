#include "VaroMint_Pro/previews/glance/GlancePanelContent.h"

#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/glance/GlancePanelState.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

GlancePanelContent::GlancePanelContent(GlancePanelState& state, PreviewService* service, GlancePanelCallbacks callbacks,
                                       PreviewPanelViewFactory viewFactory, QWidget* parent)
    : QWidget(parent), state_(state), service_(service), callbacks_(std::move(callbacks)),
      viewFactory_(std::move(viewFactory)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (auto signal : {&GlancePanelState::previewsChanged, &GlancePanelState::selectedWindowIdChanged,
                        &GlancePanelState::screenChanged, &GlancePanelState::appIconChanged,
                        &GlancePanelState::appNameChanged, &GlancePanelState::showsHeaderChanged})
        connect(&state_, signal, this, &GlancePanelContent::rebuild);
    rebuild();
}

GlancePanelContent::~GlancePanelContent() {
    // The view reads the model until it goes.
    delete view_.data();
}

double GlancePanelContent::maxViewportWidth(const platform::Screen& screen) {
    return std::min(kMaxViewportWidth, kViewportScreenFraction * screen.visibleFrame.width());
}

std::optional<WindowPreviewPanelInputs> GlancePanelContent::panelInputs(const GlancePanelState& state,
                                                                        PreviewService* service,
                                                                        PreviewConfiguration configuration) {
    if (!state.screen()) return std::nullopt;
    WindowPreviewPanelInputs in;
    in.varoMintService = service;
    in.appIcon = state.appIcon();
    in.appName = state.appName();
    in.screen = state.screen();
    in.selectedWindowId = state.selectedWindowId();
    in.showsHeader = state.showsHeader();
    in.compactWidth = kCompactWidth;
    in.layout = WindowPreviewPanelLayout::strip;
    in.maxViewportWidth = maxViewportWidth(*state.screen());
    in.fitsCompactContentHeight = false;
    in.configuration = std::move(configuration);
    in.sourcePreviews = state.previews();
    return in;
}

WindowPreviewPanelCallbacks GlancePanelContent::panelCallbacks() const {
    WindowPreviewPanelCallbacks c;
    c.onWindowSelected = callbacks_.onWindowSelected;
    c.onWindowHovered = callbacks_.onWindowHovered;
    c.onDismiss = callbacks_.onDismiss;
    c.onCardAppeared = callbacks_.onCardAppeared;
    return c;
}

void GlancePanelContent::rebuild() {
    std::optional<WindowPreviewPanelInputs> inputs =
        panelInputs(state_, service_, PreviewConfiguration::resolve(PreviewContext::glance, Defaults::standard()));
    if (!inputs) {
        if (view_) view_->hide();
        updateGeometry();
        return;
    }
    if (!model_) {
        model_ = std::make_unique<WindowPreviewPanelContent>(std::move(*inputs), panelCallbacks());
        if (viewFactory_) {
            std::unique_ptr<QWidget> view = viewFactory_(*model_, this);
            view_ = view.release();
            if (view_) layout()->addWidget(view_);
        }
    } else {
        model_->setInputs(std::move(*inputs));
    }
    if (view_) view_->show();
    updateGeometry();
}

QSize GlancePanelContent::sizeHint() const {
    if (!state_.screen() || !view_) return {0, 0};
    return view_->sizeHint();
}

}  // namespace varomint
