#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowSignature.h"

#include <QPointF>
#include <QWidget>

#include <memory>
#include <optional>

class QGraphicsOpacityEffect;

namespace varomint {

class DrawerActionRow;
class WindowDragSnapshotSource;
class WindowPreviewPanelContent;

// One row of the compact preview list: its drawer-row content (rebuilt by the list only when the
// signature changes) on the selection highlight, the shared hover rule, the middle click, and for
// a real window the drag of the window out of the panel (faded to 0.35 while it runs), which
// carries the row's picture as a card's drag does. It is as
// tall as the list measures its rows. Named by its window id. [main]
class CompactPreviewRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kDraggingOpacity = 0.35;
    // A press must move this far, in screen coordinates, before it drags.
    static constexpr double kDragMinimumDistance = 8;

    CompactPreviewRow(WindowPreviewPanelContent& panel, WindowPreview preview, QWidget* parent = nullptr);
    ~CompactPreviewRow() override;

    const WindowPreview& preview() const { return preview_; }
    const CompactPreviewRowSignature& signature() const { return signature_; }
    DrawerActionRow* content() const { return content_; }
    bool isHighlighted() const { return highlighted_; }

    // Takes a new content drawn from `signature`, `height` points tall; the old one goes.
    void setContent(const WindowPreview& preview, const CompactPreviewRowSignature& signature,
                    DrawerActionRow* content, double height);
    // The content must be built again even for an equal signature.
    void invalidate() { stale_ = true; }
    bool isStale() const { return stale_ || !content_; }
    void setHooks(PreviewCardHooks hooks) { hooks_ = std::move(hooks); }
    // Follows the panel's draggingPreviewId.
    void updateDragging();
    double drawnOpacity() const;
    // The source a drag of the row's window takes its picture from; none for a windowless row.
    WindowDragSnapshotSource* snapshotSource() const { return snapshot_.get(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool handlePointer(QObject* watched, QEvent* event);
    int wholeHeight(double height) const;

    WindowPreviewPanelContent& panel_;
    WindowPreview preview_;
    CompactPreviewRowSignature signature_;
    DrawerActionRow* content_ = nullptr;
    int height_ = 0;
    bool highlighted_ = false;
    bool stale_ = false;
    PreviewCardHooks hooks_;
    QGraphicsOpacityEffect* opacity_ = nullptr;
    std::optional<QPointF> pressOrigin_;
    bool dragging_ = false;
    std::unique_ptr<WindowDragSnapshotSource> snapshot_;
};

}  // namespace varomint
