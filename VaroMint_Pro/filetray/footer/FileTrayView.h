#pragma once

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/filetray/FileTrayLayout.h"
#include "VaroMint_Pro/filetray/footer/FileTrayFileIcon.h"
#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include "Platform/core/Types.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

struct DockDropDelegate;
class Animation;
class FileTrayDragOut;
class FileTrayState;
class FooterZoneCubbySlot;
class FooterZoneFileSlot;

// The file tray strip of one dock window's footer zone: a row (bottom, top) or column (left,
// right) of equal slots holding the first items, placeholders for the free slots, an overflow
// badge and a fade at the far end while items do not fit. A drag on empty tray space selects
// by marquee, a click there clears the selection; files, links and images dropped on it are
// taken in; an item dragged away from the page leaves the tray. [main]
class FileTrayView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMarqueeMinimumDistance = 3;
    static constexpr platform::Duration kHighlightDuration{150'000'000};
    static constexpr SpringCurve kFadeSpring{0.15, 1};
    // New slots come in on it and slots that go leave on it.
    static constexpr double kItemSlotTransitionScale = 0.85;
    static constexpr SpringCurve kStripSpring{0.3, 1};

    struct Fields {
        QPointer<FileTrayState> fileTrayState;
        QPointer<DockExpansionController> expansionController;
        double cardRadius = 12;
        DockTileAppearance appearance;
        qint64 visibleSlotCount = 0;
        double slotExtent = 48;
        // The page's flag: set while a drag targets the tray or another zone of the page.
        std::function<void(bool)> setAnyZoneTargeted;
        bool keepMagnificationWithPanels = false;
        QPointer<DockHoverStatusState> hoverStatusState;
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        bool externalZoneTargeted = false;
        bool showsThumbnails = false;
        bool showsBackground = false;
    };
    using Ingest = std::function<void(const QMimeData* mime, FileTrayState& state)>;
    struct Services {
        platform::Platform* platform = nullptr;  // the main queue, the workspace
        FooterFileIconCore::Services tile;
        Ingest ingest;  // takes dropped things into the tray; none: the tray's drop ingestion
    };

    FileTrayView(Fields fields, Services services, QWidget* parent = nullptr);
    ~FileTrayView() override;

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);
    void setExternalZoneTargeted(bool targeted);

    FileTrayLayout layout() const;
    bool isFileTrayTargeted() const { return isFileTrayTargeted_; }
    // The drop highlight's opacity: it follows the targeting over 0.15 s.
    double dropHighlightOpacity() const { return highlightOpacity_; }
    // The far end's fade, 0 to 1: it follows whether items overflow on a short spring.
    double trailingFadeOpacity() const { return fadeOpacity_; }
    // How far the slot (of a tile or a placeholder) has come in: 1 once it stands, falling to 0
    // while it leaves.
    double slotAppearance(const QWidget* slot) const;
    // The scale the slot is drawn at: an item's slot comes in from 0.85 and leaves back to it as
    // it fades, a placeholder only fades.
    double slotScale(const QWidget* slot) const;
    // How far from its place the slot is drawn while it glides there after a change.
    QPointF slotShift(const QWidget* slot) const;
    QList<FooterZoneFileSlot*> itemSlots() const { return slots_; }
    // Slots of items and placeholders that went, while they fade out; they take no clicks or drops.
    QList<QWidget*> leavingSlots() const { return leavingSlots_; }
    std::optional<QRectF> marqueeRect() const;
    QList<FooterFileIconCore*> tiles() const;
    qsizetype placeholderCount() const { return cubbies_.size(); }
    FileTrayDragOut& dragOut() const { return *dragOut_; }

    // What the drop target does with a drop; true when it is accepted.
    bool performDrop(const QMimeData* mime);
    // The drag-start operation handed to the tile of `item`.
    std::unique_ptr<QMimeData> startDrag(const FileItem& item);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FileTrayFileIcon::Fields tileFields(const FileItem& item) const;
    // The shared drop handling; a drop hands `mime` to the ingestion.
    DockDropDelegate dropDelegate(const QMimeData* mime = nullptr);
    void dragEnded(const QUuid& id, const FileDragOutcome& outcome);
    void ingest(const QMimeData* mime);
    void rebuild();
    void relayout();
    void updateFade();
    void enterSlots(const QList<QWidget*>& added);
    void leaveSlots(const QList<QWidget*>& gone);
    void finishLeaving();
    void moveSlots(const QHash<const QWidget*, QPointF>& drawnAt);
    void updateSelectionLooks();
    void setFileTrayTargeted(bool targeted);
    void updateMarquee(QPointF current);

    Fields fields_;
    Services services_;
    std::unique_ptr<FileTrayDragOut> dragOut_;
    QWidget* strip_ = nullptr;    // clips the slots to the tray
    QWidget* overlay_ = nullptr;  // badge, marquee and drop highlight over the slots
    QList<FooterZoneFileSlot*> slots_;
    QList<FooterFileIconCore*> tiles_;
    QList<FooterZoneCubbySlot*> cubbies_;
    QList<QUuid> builtIds_;
    // While a tile's drag runs, tiles that leave are hidden and deleted once it is over.
    bool tileDragRunning_ = false;
    QList<QWidget*> retired_;
    bool isFileTrayTargeted_ = false;
    // Fixed timings, whatever the animation speed setting says.
    std::unique_ptr<Animation> highlight_;
    double highlightOpacity_ = 0;
    std::unique_ptr<Animation> fade_;
    double fadeOpacity_ = 0;
    std::optional<bool> fadesFor_;  // whether items overflowed when the fade last moved
    std::unique_ptr<Animation> enter_;
    QHash<const QWidget*, double> entering_;  // slots coming in, by how far they have come
    bool built_ = false;                      // the first strip stands at once
    std::unique_ptr<Animation> leave_;
    QList<QWidget*> leavingSlots_;            // children of strip_
    QHash<const QWidget*, double> leaving_;  // how much of each is still drawn
    std::unique_ptr<Animation> move_;
    QHash<const QWidget*, QPointF> moving_;  // slots gliding to new places, from their old offsets
    double moveProgress_ = 0;
    bool anyTargeted_ = false;
    std::optional<QPointF> pressAt_;
    std::optional<QPointF> dragOrigin_;
    std::optional<QPointF> dragCurrent_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace varomint
