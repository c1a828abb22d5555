#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowSignature.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;

namespace varomint {

class CompactPreviewRowContent;
class WindowPreviewPanelContent;

// One row of the compact preview list: its content (rebuilt by the list only when the signature
// changes), the shared hover rule, the middle click, and for a real window the drag of the
// window out of the panel (faded to 0.35 while it runs). Named by its window id. [main]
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
    CompactPreviewRowContent* content() const { return content_; }

    // Takes a new content drawn from `signature`; the old one goes.
    void setContent(const WindowPreview& preview, const CompactPreviewRowSignature& signature,
                    CompactPreviewRowContent* content);
    void setHooks(PreviewCardHooks hooks) { hooks_ = std::move(hooks); }
    // Follows the panel's draggingPreviewId.
    void updateDragging();
    double drawnOpacity() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool handlePointer(QEvent* event);

    WindowPreviewPanelContent& panel_;
    WindowPreview preview_;
    CompactPreviewRowSignature signature_;
    CompactPreviewRowContent* content_ = nullptr;
    PreviewCardHooks hooks_;
    QGraphicsOpacityEffect* opacity_ = nullptr;
    std::optional<QPointF> pressOrigin_;
    bool dragging_ = false;
};

}  // namespace varomint
