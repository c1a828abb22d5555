#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"

#include "VaroMint_Pro/previews/layout/CompactPreviewRowContent.h"
#include "VaroMint_Pro/previews/layout/PreviewHoverRule.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceRules.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QLineF>
#include <QMouseEvent>

namespace varomint {

CompactPreviewRow::CompactPreviewRow(WindowPreviewPanelContent& panel, WindowPreview preview, QWidget* parent)
    : QWidget(parent), panel_(panel), preview_(std::move(preview)) {
    setObjectName(preview_scroll_identity::forWindow(preview_.windowId));
    setMouseTracking(true);
    opacity_ = new QGraphicsOpacityEffect(this);
    opacity_->setOpacity(1);
    opacity_->setEnabled(false);
    setGraphicsEffect(opacity_);
}

CompactPreviewRow::~CompactPreviewRow() = default;

void CompactPreviewRow::setContent(const WindowPreview& preview, const CompactPreviewRowSignature& signature,
                                   CompactPreviewRowContent* content) {
    preview_ = preview;
    signature_ = signature;
    if (content_) content_->deleteLater();
    content_ = content;
    if (content_) {
        content_->setParent(this);
        content_->installEventFilter(this);
        content_->setGeometry(rect());
        content_->show();
    }
    updateDragging();
    updateGeometry();
}

void CompactPreviewRow::updateDragging() {
    const bool dragged = !preview_.isPlaceholder() && panel_.state().draggingPreviewId == preview_.id;
    opacity_->setOpacity(dragged ? kDraggingOpacity : 1);
    opacity_->setEnabled(dragged);
}

double CompactPreviewRow::drawnOpacity() const { return opacity_->isEnabled() ? opacity_->opacity() : 1; }

QSize CompactPreviewRow::sizeHint() const { return content_ ? content_->sizeHint() : QSize(0, 0); }

void CompactPreviewRow::resizeEvent(QResizeEvent*) {
    if (content_) content_->setGeometry(rect());
}

void CompactPreviewRow::leaveEvent(QEvent*) { handlePreviewHover(panel_, preview_, false); }

bool CompactPreviewRow::eventFilter(QObject* watched, QEvent* event) {
    // A content replaced while the button is down still gets the rest of the press.
    if (watched->parent() == this && qobject_cast<CompactPreviewRowContent*>(watched) && handlePointer(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool CompactPreviewRow::handlePointer(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter: handlePreviewHover(panel_, preview_, true); return false;
    case QEvent::MouseMove: {
        handlePreviewHover(panel_, preview_, true);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressOrigin_ || preview_.isPlaceholder() || !(mouse->buttons() & Qt::LeftButton)) return false;
        const QPointF location = mouse->globalPosition();
        if (!dragging_ && QLineF(*pressOrigin_, location).length() < kDragMinimumDistance) return false;
        dragging_ = true;
        if (hooks_.dragChanged)
            hooks_.dragChanged(panel_, preview_, previewInnerCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius())),
                               *pressOrigin_, location);
        return true;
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
        // A drag is no click: the content never sees the release.
        if (content_) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(content_, &leave);
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace varomint
