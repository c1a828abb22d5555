#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/dockmodel/TrashSettings.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetIcon.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetLayout.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

class DangerCapsuleButton;
class DockExpansionController;
class FileTrayState;
class MagnificationCoordinator;
class TrashStatusMonitor;
struct DockDropDelegate;

// The trash widget's tile in a widget stack: the trash's image, empty or full, and on longer
// tiles its title, its state and an "Empty" button while it holds items. Files dropped on it go
// to the trash, volumes are ejected and file tray items leave the tray; the icon brightens while
// a drag is over it, shows an eject badge while that drag carries a volume and wiggles when the
// trash fills or empties. Clicks, long presses and hovering outside the button belong to the
// stack beneath it. [main]
class TrashWidgetContent : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    struct Fields {
        QSizeF size;
        bool isVertical = false;
        QPointer<FileTrayState> fileTrayState;
        QPointer<TrashStatusMonitor> trashMonitor;
        QPointer<DockExpansionController> expansionController;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        std::optional<QString> emptyIconPath;
        std::optional<QString> fullIconPath;
        // The dock's own note of a drag over it, which the tile takes over from the row around it.
        std::function<void(bool)> setDockDropTargeted;
    };

    static constexpr double kWiggleDegrees = 3;
    static constexpr platform::Duration kWiggleDuration = std::chrono::milliseconds(500);
    static constexpr double kWiggleStepSeconds = 0.08;
    static constexpr int kWiggleSteps = 5;
    static constexpr double kWiggleReturnSeconds = 0.35;
    static constexpr double kTargetedBrightness = 0.3;
    static constexpr double kTargetedSeconds = 0.15;
    static constexpr double kVolumeBadgeSeconds = 0.2;
    static constexpr double kBadgeScale = 0.25;
    static constexpr double kBadgeDrop = 0.05;
    static constexpr double kPulseSeconds = 1.2;
    static constexpr double kPulseLowestOpacity = 0.35;
    static constexpr platform::Duration kRefreshAfterEmptying = std::chrono::seconds(1);

    // Needs the tray state and the trash monitor; without them it draws nothing and takes no drops.
    explicit TrashWidgetContent(Fields fields, QWidget* parent = nullptr);
    ~TrashWidgetContent() override;

    const Fields& fields() const { return fields_; }
    bool hasItems() const;
    const TrashWidgetLayout& layout() const { return layout_; }
    TrashWidgetLayout::Placement placement() const;
    const TrashWidgetIcon& icon() const { return icon_; }
    // The empty button while shown: labelled when "Empty" fits, else the "xmark" symbol.
    DangerCapsuleButton* emptyButton() const;

    bool isDropTargeted() const { return isDropTargeted_; }
    bool isDraggingVolume() const { return isDraggingVolume_; }
    bool isWiggling() const { return wiggle_; }
    // The icon's turn in degrees, its added brightness and the eject badge's entry (0 to 1).
    double rotation() const { return rotation_; }
    double brightness() const { return brightness_; }
    double badgeProgress() const { return badge_; }

    // SelfDrawingView: what paintEvent draws.
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockDropDelegate dropDelegate(const QMimeData* mime);
    void setDropTargeted(bool targeted, const QMimeData* mime);
    void setDraggingVolume(bool dragging);
    void hasItemsChanged();
    void setWiggle(bool wiggle);
    void pulse();
    void relayout();
    void paintIcon(QPainter& painter, const QRectF& frame) const;
    void paintBadge(QPainter& painter, const QRectF& iconFrame) const;

    Fields fields_;
    platform::Platform* platform_ = nullptr;
    TrashWidgetLayout layout_;
    TrashWidgetIcon icon_;
    QPointer<DangerCapsuleButton> emptyButton_;
    std::shared_ptr<bool> dropTargeted_ = std::make_shared<bool>(false);
    bool isDropTargeted_ = false;
    bool isDraggingVolume_ = false;
    bool wiggle_ = false;
    double rotation_ = 0;
    double brightness_ = 0;
    double badge_ = 0;
    double pulse_ = 1;
    std::unique_ptr<Animation> wiggleAnimation_;
    std::unique_ptr<Animation> highlightAnimation_;
    std::unique_ptr<Animation> badgeAnimation_;
    std::unique_ptr<Animation> pulseAnimation_;
};

}  // namespace varomint
