#pragma once

#include "VaroMint_Pro/folders/tile/ExpandedFolderContentsRow.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

class PinnedItemIcon;
class SlotTileLayer;

// The slot of a pinned folder that may show its first items inline: the folder's tile, or,
// while inline items are asked for and the folder's last scan listed any, the row of them in
// its place. The slot reports how many icon places it wants whenever that changes, so the dock
// row can make room. Its tiles stand on its tile layer, beside the slot. [main]
class PinnedItemTileContent : public QWidget {
    Q_OBJECT

public:
    // Told the icon places the slot wants: 1 for the tile, else one for each inline item.
    using SpanChanged = std::function<void(int span)>;
    // How the dock draws the row's card and its tiles.
    struct Look {
        double cardCornerRadiusExtra = 0;
        bool reflectiveShelf = false;
        bool operator==(const Look&) const = default;
    };

    // `folderTile`: the tile as the row would show it (in its magnification container or not),
    // with `controller` inside it.
    PinnedItemTileContent(PinnedItemIcon& controller, QWidget& folderTile, ExpandedFolderContentsRow::Services services,
                          Look look, SpanChanged spanChanged, QWidget* parent = nullptr);
    ~PinnedItemTileContent() override;

    // 1 for the folder tile; the inline items' count when they show.
    static int span(bool expandFolderContents, bool isFolder, const std::optional<QList<DockItem>>& contents);

    PinnedItemIcon& controller() const { return *controller_; }
    QWidget& folderTile() const { return *folderTile_; }
    int span() const { return span_; }
    bool isExpanded() const { return row_ != nullptr; }
    ExpandedFolderContentsRow* row() const { return row_; }
    SlotTileLayer& tileLayer() const { return *tileLayer_; }

    // Reads the controller's fields and contents again.
    void refresh();
    void setLook(Look look);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    ExpandedFolderContentsRow::Fields rowFields() const;
    void relayout();

    QPointer<PinnedItemIcon> controller_;
    QPointer<QWidget> folderTile_;
    ExpandedFolderContentsRow::Services services_;
    SlotTileLayer* tileLayer_;  // a child: the slot's tiles go when it goes
    Look look_;
    SpanChanged spanChanged_;
    QPointer<ExpandedFolderContentsRow> row_;
    int span_ = 1;
    bool hovered_ = false;
};

}  // namespace varomint
