#pragma once

#include "VaroMint_Pro/filetray/widgets/TrayWidgetTileLook.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMimeData;

namespace varomint {

class Animation;
class AppearanceAdaptiveIconView;
class DockExpansionController;
class FileTrayState;
class MagnificationCoordinator;
struct DockDropDelegate;

// The file tray as a tile of a widget stack: the tray symbol, empty or full, and on longer tiles
// its title, the number of files and the first files' icons. Files, links, images and data
// dropped on it go into the tray; a tray item dropped back on it stays as it is. [main]
class FileTrayWidgetContent : public QWidget {
    Q_OBJECT

public:
    // The drop highlight's change, at any animation speed.
    static constexpr double kHighlightSeconds = 0.15;
    static constexpr double kTargetedBrightness = 0.3;

    FileTrayWidgetContent(QSizeF size, bool isVertical, FileTrayState& fileTrayState,
                          DockExpansionController& expansionController,
                          MagnificationCoordinator* magnificationCoordinator, QWidget* parent = nullptr);
    ~FileTrayWidgetContent() override;

    // What a tile of `shape` shows for a tray of `count` files.
    static TrayWidgetTileLook look(const TrayWidgetTileShape& shape, qint64 count);
    TrayWidgetTileLook look() const;
    const TrayWidgetTileShape& shape() const { return shape_; }

    FileTrayState* fileTrayState() const;
    DockExpansionController* expansionController() const;
    bool isDropTargeted() const { return isDropTargeted_; }
    // Added to the symbol's colour; follows the targeting.
    double symbolBrightness() const { return brightness_; }
    // The icons of the first files, in tray order.
    const QList<AppearanceAdaptiveIconView*>& iconViews() const { return iconViews_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockDropDelegate dropDelegate(const QMimeData* mime = nullptr);
    void setDropTargeted(bool targeted);
    qint64 count() const;
    // Follows the tray's files: the icon views and the drawing.
    void refresh();

    TrayWidgetTileShape shape_;
    QPointer<FileTrayState> fileTrayState_;
    QPointer<DockExpansionController> expansionController_;
    QPointer<MagnificationCoordinator> magnificationCoordinator_;
    bool isDropTargeted_ = false;
    double brightness_ = 0;
    std::unique_ptr<Animation> highlight_;
    QList<AppearanceAdaptiveIconView*> iconViews_;
};

}  // namespace varomint
