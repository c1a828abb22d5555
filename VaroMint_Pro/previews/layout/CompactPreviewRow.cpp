#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"

#include "VaroMint_Pro/previews/cards/CardAnimation.h"
#include "VaroMint_Pro/previews/cards/DragSnapshot.h"
#include "VaroMint_Pro/previews/cards/PreviewHoverRule.h"
#include "VaroMint_Pro/previews/cards/WindowDragSnapshotSource.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceRules.h"
#include "VaroMint_Pro/ui/ScaleFadeEffect.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double rowCornerRadius() { return previewInnerCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius())); }

}  // namespace

CompactPreviewRow::CompactPreviewRow(WindowPreviewPanelContent& panel, WindowPreview preview, QWidget* parent)
    : QWidget(parent), panel_(panel), preview_(std::move(preview)) {
    setObjectName(preview_scroll_identity::forWindow(preview_.windowId));
    setMouseTracking(true);
    // About its middle; at rest it is off and the row draws itself.
    effect_ = new ScaleFadeEffect([this] { return QRectF(rect()).center(); }, this);
    effect_->setEnabled(false);
    setGraphicsEffect(effect_);
    if (!preview_.isPlaceholder())
        snapshot_ = std::make_unique<WindowDragSnapshotSource>(preview_.id, dragSnapshotReporter(panel_, this), this);
}

CompactPreviewRow::~CompactPreviewRow() {
    // Dismantling the source tells the panel to forget this row's view.
    snapshot_.reset();
}

void CompactPreviewRow::setContent(const WindowPreview& preview, const CompactPreviewRowSignature& signature,
                                   DrawerActionRow* content, double height) {
    if (snapshot_ && preview.id != preview_.id) snapshot_->update(preview.id, dragSnapshotReporter(panel_, this));
    preview_ = preview;
    signature_ = signature;
    highlighted_ = signature.isKeyboardSelected;
    stale_ = false;
    if (content_) content_->deleteLater();
    content_ = content;
    height_ = wholeHeight(height);
    if (content_) {
        content_->setParent(this);
        content_->installEventFilter(this);
        content_->setGeometry(rect());
        content_->show();
    }
    updateHighlight();
    updateDragging();
    updateGeometry();
    update();
}

void CompactPreviewRow::updateHighlight() {
    if (highlighted_ && !highlight_) {
        highlight_ = new DockCardBackground(DockCardState::pendingSelection, false, rowCornerRadius(), this);
        highlight_->setColorScheme(panelColorScheme());
        highlight_->setStrokeGap(0);
        highlight_->setOpacityScale(1.0);
        highlight_->setGeometry(rect());
    }
    if (!highlight_) return;
    highlight_->setCornerRadius(rowCornerRadius());
    if (content_) highlight_->stackUnder(content_);
    highlight_->setVisible(highlighted_);
}

int CompactPreviewRow::wholeHeight(double height) const {
    const int measured = int(std::ceil(height - 1e-6));
    return content_ ? std::max(measured, content_->sizeHint().height()) : measured;
}

void CompactPreviewRow::updateDragging() {
    const bool dragged = !preview_.isPlaceholder() && panel_.state().draggingPreviewId == preview_.id;
    if (dragged == dragged_) return;
    dragged_ = dragged;
    // Off screen the row takes its state at once.
    runCardSpring(dragAnimation_, preview_card::kDragSpring, false, isVisible(), dragOpacity_, dragged ? kDraggingOpacity : 1,
                  [this](double opacity) {
                      dragOpacity_ = opacity;
                      applyEffect();
                  });
}

double CompactPreviewRow::drawnOpacity() const { return effect_->isEnabled() ? effect_->opacity() : 1; }
double CompactPreviewRow::drawnScale() const { return effect_->isEnabled() ? effect_->scale() : 1; }

void CompactPreviewRow::applyEffect() {
    const double scale = kHiddenScale + (1 - kHiddenScale) * presence_;
    const double opacity = std::clamp(presence_, 0.0, 1.0) * dragOpacity_;
    effect_->setLook(scale, opacity);
    effect_->setEnabled(scale != 1 || opacity != 1);
}

void CompactPreviewRow::movePresence(double target, bool animated, std::function<void()> done) {
    if (!animated) {
        presenceAnimation_.stop();
        presence_ = target;
        applyEffect();
        if (done) done();
        return;
    }
    springTo(presenceAnimation_, kTransitionSpring, presence_, target, [this] { applyEffect(); }, std::move(done));
}

void CompactPreviewRow::enter(bool animated) {
    if (animated) {
        presence_ = 0;
        applyEffect();
    }
    movePresence(1, animated, {});
}

void CompactPreviewRow::leave(bool animated, std::function<void()> gone) {
    leaving_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    movePresence(0, animated, [this, gone = std::move(gone)] {
        hide();
        if (gone) gone();
        deleteLater();
    });
}

QSize CompactPreviewRow::sizeHint() const {
    return QSize(content_ ? content_->sizeHint().width() : 0, height_);
}

void CompactPreviewRow::resizeEvent(QResizeEvent*) {
    if (content_) content_->setGeometry(rect());
    if (highlight_) highlight_->setGeometry(rect());
    if (snapshot_) snapshot_->fitToCard();
}

void CompactPreviewRow::leaveEvent(QEvent*) { handlePreviewHover(panel_, preview_, false); }

bool CompactPreviewRow::eventFilter(QObject* watched, QEvent* event) {
    // A content replaced while the button is down still gets the rest of the press.
    if (watched->parent() == this && qobject_cast<DrawerActionRow*>(watched) && handlePointer(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool CompactPreviewRow::handlePointer(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter: handlePreviewHover(panel_, preview_, true); return false;
    case QEvent::MouseMove: {
        handlePreviewHover(panel_, preview_, true);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressOrigin_ || preview_.isPlaceholder() || !(mouse->buttons() & Qt::LeftButton)) return false;
        const QPointF location = mouse->globalPosition();
        if (!dragging_ && QLineF(*pressOrigin_, location).length() < kDragMinimumDistance) return false;
        dragging_ = true;
        if (hooks_.dragChanged) hooks_.dragChanged(panel_, preview_, rowCornerRadius(), *pressOrigin_, location);
        // The drag's state is the panel's, which does not redraw for it: the row follows it now.
        updateDragging();
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton) {
            if (hooks_.handleMiddleClick) hooks_.handleMiddleClick(panel_, preview_);
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            pressOrigin_ = mouse->globalPosition();
            dragging_ = false;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const bool wasDragging = dragging_;
        pressOrigin_.reset();
        dragging_ = false;
        if (!wasDragging) return false;
        if (hooks_.dragEnded) hooks_.dragEnded(panel_, preview_, mouse->globalPosition());
        updateDragging();
        // A drag is no click: the row never sees the release, and its press is dropped by
        // moving it far away.
        const QPointF away = mouse->position() + QPointF(10'000, 0);
        QMouseEvent cancel(QEvent::MouseMove, away, mouse->globalPosition(), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, &cancel);
        watched->installEventFilter(this);
        return true;
    }
    default: return false;
    }
}

}  // namespace varomint
