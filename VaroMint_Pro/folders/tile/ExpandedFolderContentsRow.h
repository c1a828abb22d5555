#pragma once

#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/view/sections/PinnedItemTileFields.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class DockIcon;
class MagnificationAwareCardBackground;
class PanelCoordinator;
class SlotTileLayer;

// A pinned folder's first items standing inline in the dock in place of its tile: each item a
// tile of its own that opens the item and magnifies in its own place, over one card. A long
// press on an item toggles the folder's panel and a right click shows the folder's actions,
// as on the folder tile. The item tiles stand on the slot's tile layer, so that they grow and
// mirror beyond the slot as the dock's other tiles do. [main]
class ExpandedFolderContentsRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxItems = 3;
    static constexpr double kSpacing = 2;
    static constexpr double kCardRadiusFactor = 0.18;

    struct Fields {
        QString panelID;       // the folder tile's
        QList<DockItem> items; // the folder's contents, newest first; the first three show
        PinnedItemTileFields tile;
        double cardCornerRadiusExtra = 0;
        bool reflectiveShelf = false;  // the dock mirrors its tiles on a shelf
        bool isHovered = false;
        std::function<void()> onLongPress;
        std::function<void()> onRightClick;
    };
    struct Services {
        DockIconEnvironment environment;
        PanelCoordinator* panels = nullptr;
        // Where the item tiles stand; none gives the row a layer of its own.
        QPointer<SlotTileLayer> tileLayer;
    };

    // The items the row shows: the first three, in order.
    static QList<DockItem> shownItems(const QList<DockItem>& contents);
    // The tile value of one item; its actions open the item and run the folder's long press.
    static UtilityDockIcon::Fields itemFields(const Fields& fields, const DockItem& child);
    // The inputs of the item at `position`: each item is a place of its own in keyboard
    // navigation, the first where the folder's is, the others after it.
    static DockIconInputs itemInputs(const Fields& fields, const DockItem& child, qsizetype position);
    // How the item at `position` magnifies: in its own place, mirrored on the shelf as the
    // dock's other tiles are.
    static MagnificationContainer::Config itemMagnification(const Fields& fields, const DockIcon& icon);
    // The items' squares in a row of `size`: along the dock's axis, centred across it.
    static QList<QRectF> itemFrames(const QSizeF& size, qsizetype count, double iconSize, DockPosition position);
    // Along the axis: `count` icons `kSpacing` apart.
    static double length(qsizetype count, double iconSize);

    ExpandedFolderContentsRow(Fields fields, Services services, QWidget* parent = nullptr);
    ~ExpandedFolderContentsRow() override;

    const Fields& fields() const { return fields_; }
    // Items of other ids are new tiles; the same ones take the new values.
    void setFields(Fields fields);
    void setHovered(bool hovered);

    QList<DockIcon*> itemTiles() const;
    MagnificationAwareCardBackground& card() const { return *card_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        QString id;
        QPointer<DockIcon> icon;
        QPointer<QWidget> shown;  // the icon or its magnification container, on the tile layer
    };

    void rebuild();
    void relayout();
    void updateCard();
    void removeItems();

    Fields fields_;
    Services services_;
    MagnificationAwareCardBackground* card_ = nullptr;
    QList<Item> items_;
};

}  // namespace varomint
