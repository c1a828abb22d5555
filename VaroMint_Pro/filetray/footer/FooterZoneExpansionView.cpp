#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"

#include <QResizeEvent>

namespace varomint {

namespace {

FooterZoneExpansion::Hooks hooksFor(FooterZoneExpansionView& view) {
    const QPointer<FooterZoneExpansionView> self(&view);
    return {.refreshPages = [self] {
                if (self && self->inputs().pageController) self->inputs().pageController->refreshPages();
            },
            .refreshPagesAnimated = [self](std::optional<SpringCurve> animation) {
                if (!self || !self->inputs().pageController) return;
                FooterZoneScrollController& pages = *self->inputs().pageController;
                if (self->pagedContent())
                    self->pagedContent()->withPageAnimation(animation, [&pages] { pages.refreshPages(); });
                else
                    pages.refreshPages();
            },
            .selectFileTrayPage = [self] {
                if (self && self->inputs().pageController) self->inputs().pageController->selectFileTrayPage();
            },
            .clearSelection = [self] {
                if (self && self->inputs().fileTrayState) self->inputs().fileTrayState->clearSelection();
            },
            .prefetch = [self](const FooterZoneExpansion::Prefetch& request) {
                if (!self || !self->inputs().fileTrayState) return;
                self->inputs().fileTrayState->folderContents().prefetch(request.folders, request.sortOrders,
                                                                        request.sortReversed, request.sortDisabled,
                                                                        request.itemLimit);
            }};
}

}  // namespace

FooterZoneExpansionView::FooterZoneExpansionView(FooterZoneInputs inputs, FooterZonePages pages, Defaults& store,
                                                 platform::Platform& platform, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), pages_(std::move(pages)), store_(store), platform_(platform),
      expansion_(new FooterZoneExpansion(*inputs_.expansionController, store, hooksFor(*this), platform, this)) {
    connect(expansion_, &FooterZoneExpansion::showFooterChanged, this, &FooterZoneExpansionView::showFooterChanged);
    connect(expansion_, &FooterZoneExpansion::revealProgressChanged, this, [this] {
        placeContent();
        emit extentChanged();
    });
}

FooterZoneExpansionView::~FooterZoneExpansionView() = default;

void FooterZoneExpansionView::setInputs(FooterZoneInputs inputs) {
    const bool rebuilds = paged_ && (inputs.appearance.dockPosition != inputs_.appearance.dockPosition ||
                                     inputs.appearance.iconSize != inputs_.appearance.iconSize ||
                                     inputs.spacing != inputs_.spacing || inputs.cardRadius != inputs_.cardRadius);
    inputs_ = std::move(inputs);
    if (!rebuilds) {
        if (paged_) paged_->setInputs(inputs_);
        return;
    }
    removeContent();
    buildContent();
    emit extentChanged();
}

double FooterZoneExpansionView::crossExtent() const {
    return footerZoneCrossExtent(inputs_.appearance.dockPosition, inputs_.appearance.iconSize);
}

TrayRevealModifier FooterZoneExpansionView::reveal() const {
    return {.progress = expansion_->revealProgress(),
            .crossExtent = crossExtent(),
            .seamPadding = inputs_.seamPadding,
            .position = inputs_.appearance.dockPosition};
}

QSizeF FooterZoneExpansionView::sizeThatFits(double length) const {
    if (!expansion_->showFooter()) return {0, 0};
    return reveal().size(length);
}

void FooterZoneExpansionView::appear() { expansion_->appear(); }

void FooterZoneExpansionView::showFooterChanged(bool shown) {
    if (shown)
        buildContent();
    else
        removeContent();
    emit extentChanged();
}

void FooterZoneExpansionView::buildContent() {
    if (clip_) return;
    clip_ = new QWidget(this);
    clip_->setObjectName(QStringLiteral("footerZoneRevealClip"));
    paged_ = new FooterZonePagedContentView(inputs_, pages_, store_, platform_);
    layout_ = new ElasticTrayLayout(inputs_.appearance.dockPosition, crossExtent(), inputs_.magnificationCoordinator,
                                    paged_, clip_);
    placeContent();
    clip_->show();
    layout_->show();
    paged_->show();
}

void FooterZoneExpansionView::removeContent() {
    delete clip_;
    clip_ = nullptr;
    layout_ = nullptr;
    paged_ = nullptr;
}

void FooterZoneExpansionView::placeContent() {
    if (!clip_) return;
    const QRectF bounds(rect());
    const TrayRevealModifier::Placement placed = reveal().place(bounds);
    // Fully open, nothing is cut beyond what the dock view itself shows.
    const QRect clip = (placed.clip.active ? placed.frame : bounds).toAlignedRect();
    clip_->setGeometry(clip);
    // The content keeps its size; only where it stands follows the band, to the nearest point.
    const QRectF content = placed.content.translated(-QPointF(clip.topLeft()));
    layout_->setGeometry(QRect(QPoint(qRound(content.x()), qRound(content.y())), content.size().toSize()));
}

void FooterZoneExpansionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeContent();
}

}  // namespace varomint
