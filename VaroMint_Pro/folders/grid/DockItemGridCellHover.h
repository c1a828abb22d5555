#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

namespace varomint {

// The hover state of one grid cell: its highlight, and for a previewable file, after the pointer
// has rested 0.3 s, a preview shown first with a progress indicator and then with the file's
// thumbnail (260 pt, at the main screen's scale). Leaving drops the preview and any thumbnail
// still on its way. An owner that takes over hovering gets the changes instead. [main]
class DockItemGridCellHover : public QObject {
    Q_OBJECT

public:
    static constexpr double kPreviewDelaySeconds = 0.3;
    static constexpr double kPreviewSide = 260;

    DockItemGridCellHover(DockItem item, bool isFolder, std::function<void(bool)> onHoverChanged = {},
                          QObject* parent = nullptr);
    ~DockItemGridCellHover() override;

    void handleHover(bool inside);
    void beginHoverPreview();
    void endHoverPreview();

    bool isHovered() const { return isHovered_; }
    bool showPreview() const { return showPreview_; }
    const std::optional<QImage>& thumbnail() const { return thumbnail_; }
    bool hasHoverTask() const { return hoverTask_.isValid() && !hoverTask_.isCancelled(); }
    // Whether the owner handles hovering (no preview of the cell's own).
    bool ownerHandlesHover() const { return bool(onHoverChanged_); }

signals:
    void changed();

private:
    void cancelHoverTask();
    void openPreview(const QString& path);

    DockItem item_;
    bool isFolder_;
    std::function<void(bool)> onHoverChanged_;
    bool isHovered_ = false;
    bool showPreview_ = false;
    std::optional<QImage> thumbnail_;
    platform::WorkItem hoverTask_;
    platform::Subscription thumbnailRequest_;
};

}  // namespace varomint
