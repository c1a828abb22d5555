#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/cards/PreviewCardRules.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowSignature.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockCardBackground;
class ScaleFadeEffect;
class DrawerActionRow;
class WindowDragSnapshotSource;
class WindowPreviewPanelContent;

// One row of the compact preview list: its drawer-row content (rebuilt by the list only when the
// signature changes) on the selection highlight (the dock's card in its pending-selection look),
// the shared hover rule, the middle click, and for a real window the drag of the window out of
// the panel (easing to 0.35 opacity while it runs), which carries the row's picture as a card's
// drag does. It comes and goes scaled to 0.96 about its centre and faded. It is as tall as the
// list measures its rows. Named by its window id. [main]
class CompactPreviewRow : public QWidget {
    Q_OBJECT

public:
    // A card's while its window is dragged.
    static constexpr double kDraggingOpacity = preview_card::kDraggedOpacity;
    // The scale a row comes in from and goes out to.
    static constexpr double kHiddenScale = 0.96;
    // The panel's removal spring, which also brings rows in.
    static constexpr SpringCurve kTransitionSpring{0.2, 0.85};
    // A press must move this far, in screen coordinates, before it drags.
    static constexpr double kDragMinimumDistance = 8;

    CompactPreviewRow(WindowPreviewPanelContent& panel, WindowPreview preview, QWidget* parent = nullptr);
    ~CompactPreviewRow() override;

    const WindowPreview& preview() const { return preview_; }
    const CompactPreviewRowSignature& signature() const { return signature_; }
    DrawerActionRow* content() const { return content_; }
    bool isHighlighted() const { return highlighted_; }
    // The selected row's card; none while the row has never been selected.
    DockCardBackground* highlight() const { return highlight_; }

    // Takes a new content drawn from `signature`, `height` points tall; the old one goes.
    void setContent(const WindowPreview& preview, const CompactPreviewRowSignature& signature,
                    DrawerActionRow* content, double height);
    // The content must be built again even for an equal signature.
    void invalidate() { stale_ = true; }
    bool isStale() const { return stale_ || !content_; }
    void setHooks(PreviewCardHooks hooks) { hooks_ = std::move(hooks); }
    // Follows the panel's draggingPreviewId, on the drag spring while the row is shown.
    void updateDragging();
    double drawnOpacity() const;
    double drawnScale() const;

    // Comes in from the hidden scale, faded, on the transition spring when `animated`.
    void enter(bool animated);
    // Goes out the same way, taking no input meanwhile; once gone it tells `gone` and is deleted.
    void leave(bool animated, std::function<void()> gone);
    bool isLeaving() const { return leaving_; }
    // The source a drag of the row's window takes its picture from; none for a windowless row.
    WindowDragSnapshotSource* snapshotSource() const { return snapshot_.get(); }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool handlePointer(QObject* watched, QEvent* event);
    int wholeHeight(double height) const;
    void updateHighlight();
    void applyEffect();
    void movePresence(double target, bool animated, std::function<void()> done);

    WindowPreviewPanelContent& panel_;
    WindowPreview preview_;
    CompactPreviewRowSignature signature_;
    DrawerActionRow* content_ = nullptr;
    int height_ = 0;
    bool highlighted_ = false;
    bool stale_ = false;
    PreviewCardHooks hooks_;
    DockCardBackground* highlight_ = nullptr;
    ScaleFadeEffect* effect_ = nullptr;
    // 0 gone, 1 shown; the spring may carry it a little past 1.
    double presence_ = 1;
    double dragOpacity_ = 1;
    bool dragged_ = false;
    bool leaving_ = false;
    Animation presenceAnimation_;
    Animation dragAnimation_;
    std::optional<QPointF> pressOrigin_;
    bool dragging_ = false;
    std::unique_ptr<WindowDragSnapshotSource> snapshot_;
};

}  // namespace varomint
