#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/previews/PreviewService.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

QList<qint64> idsOf(const QList<WindowPreview>& previews) {
    QList<qint64> ids;
    ids.reserve(previews.size());
    for (const WindowPreview& p : previews) ids.append(p.windowId);
    return ids;
}

}  // namespace

DockLiveWindowPreviewView::DockLiveWindowPreviewView(DockLiveWindowPreviewSource source,
                                                     PreviewPanelViewFactory viewFactory, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QList<WindowPreview> previews = source_.readPreviews();
    model_ = std::make_unique<WindowPreviewPanelContent>(source_.panelInputs(previews), source_.panelCallbacks());
    if (viewFactory) {
        view_ = viewFactory(*model_, this).release();
        if (view_) layout->addWidget(view_);
    }
    windowIds_ = idsOf(previews);
    observeSources();
    // Appearance reports the first list.
    if (source_.onPreviewsChanged) (void)source_.onPreviewsChanged(previews);
}

DockLiveWindowPreviewView::~DockLiveWindowPreviewView() {
    // The view reads the model until it goes.
    delete view_.data();
}

void DockLiveWindowPreviewView::observeSources() {
    PreviewService* service = source_.panel.varoMintService;
    if (!service) return;
    connect(service, &PreviewService::windowEventStateChanged, this, &DockLiveWindowPreviewView::reload);
    connect(service, &PreviewService::isTrackingActiveChanged, this, &DockLiveWindowPreviewView::reload);
    quellarix::Quellarix& facade = service->facade();
    connect(&facade, &quellarix::Quellarix::windowedApplicationPIDsChanged, this, &DockLiveWindowPreviewView::reload);
    connect(&facade, &quellarix::Quellarix::frontmostApplicationChanged, this, &DockLiveWindowPreviewView::reload);
    if (source_.panel.runningApp)
        if (const std::shared_ptr<quellarix::AppWindowState> state = facade.appWindowState(*source_.panel.runningApp))
            connect(state.get(), &quellarix::AppWindowState::windowVersionChanged, this, &DockLiveWindowPreviewView::reload);
}

void DockLiveWindowPreviewView::reload() {
    const QList<WindowPreview> previews = source_.readPreviews();
    QList<qint64> ids = idsOf(previews);
    model_->setInputs(source_.panelInputs(previews));
    // Only the window numbers matter to the icon: a new image or title does not call it.
    if (ids == windowIds_) return;
    windowIds_ = std::move(ids);
    source_.windowIdsChanged(previews);
}

QSize DockLiveWindowPreviewView::sizeHint() const { return view_ ? view_->sizeHint() : QSize(0, 0); }

}  // namespace varomint
