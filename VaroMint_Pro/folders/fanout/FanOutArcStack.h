#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/folders/fanout/FanOutArcGeometry.h"
#include "VaroMint_Pro/panels/PanelContentShape.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

class FanOutLabelPill;
class PanelAnchorProjection;

// A slot identifier as the stack keys it.
inline QString fanOutSlotKey(const QString& id) { return id; }
template <std::integral T>
QString fanOutSlotKey(T id) {
    return QString::number(id);
}

// A slot is identified by its `id`, a member or a function, a string or an integer.
template <class Slot>
concept FanOutSlot = requires(const Slot& slot) {
    { fanOutSlotKey(slot.id()) } -> std::convertible_to<QString>;
} || requires(const Slot& slot) {
    { fanOutSlotKey(slot.id) } -> std::convertible_to<QString>;
};

template <FanOutSlot Slot>
QString fanOutSlotIdentifier(const Slot& slot) {
    if constexpr (requires { fanOutSlotKey(slot.id()); }) return fanOutSlotKey(slot.id());
    else return fanOutSlotKey(slot.id);
}

// A short list of slots laid out as a gently curved column rising from a dock tile. When first
// shown the slots spring out of a pile at the dock edge one after the other; the slot under the
// pointer comes to the front and shows its label beside it. The callers supply the slots, an
// optional label and the content of each slot; the stack owns geometry, entry, hover, stacking
// and labels, and takes its own frame's size. It draws no background: its drawn shape is its
// slots and shown labels as they stand now. [main]
class FanOutArcStack : public QWidget, public PanelContentShape {
    Q_OBJECT

public:
    // Content must call it with true when the pointer enters it and with false when it leaves.
    using HoverCallback = std::function<void(bool)>;
    template <class Slot>
    using LabelProvider = std::function<QString(const Slot&)>;
    template <class Slot>
    using ContentBuilder = std::function<std::unique_ptr<QWidget>(const Slot&, HoverCallback)>;

    static constexpr SpringCurve kSlotExpansionSpring{0.16, 1};
    static constexpr SpringCurve kSlotHoverSpring{0.14, 1};
    static constexpr double kLabelEntryScale = 0.94;

    // What the surrounding panel provides; both may be absent. Inside the shared panel: the
    // screen the panel is shown on and the coordinator's anchorProjection().
    struct Environment {
        std::optional<platform::Screen> panelScreen;
        QPointer<PanelAnchorProjection> anchorProjection;
    };

    // `label` empty: no labels and no room reserved for them.
    template <FanOutSlot Slot>
    FanOutArcStack(DockPosition dockPosition, double iconSize, std::vector<Slot> slotList, LabelProvider<Slot> label,
                   ContentBuilder<Slot> content, Environment environment = {}, QWidget* parent = nullptr)
        : FanOutArcStack(dockPosition, iconSize, bool(label), std::move(environment), parent) {
        adopt(std::make_shared<Typed<Slot>>(std::move(label), std::move(content)));
        setSlots(std::move(slotList));
    }
    ~FanOutArcStack() override;

    // A new slot list; slots whose identifier stays keep their content and view state.
    template <FanOutSlot Slot>
    void setSlots(std::vector<Slot> slotList) {
        auto typed = std::dynamic_pointer_cast<Typed<Slot>>(builders_);
        if (!typed) return;
        std::vector<Entry> entries;
        entries.reserve(slotList.size());
        for (auto& slot : slotList) {
            auto shared = std::make_shared<const Slot>(std::move(slot));
            Entry entry{fanOutSlotIdentifier(*shared), {}, {}};
            if (typed->label) entry.label = typed->label(*shared);
            entry.content = [typed, shared](HoverCallback hover) { return typed->content(*shared, std::move(hover)); };
            entries.push_back(std::move(entry));
        }
        replaceSlots(std::move(entries));
    }

    DockPosition dockPosition() const { return dockPosition_; }
    double iconSize() const { return iconSize_; }
    int slotCount() const { return int(slots_.size()); }
    bool hasLabels() const { return hasLabels_; }
    bool isExpanded() const { return isExpanded_; }
    const std::optional<QString>& hoveredSlotID() const { return hoveredSlotID_; }

    FanOutLayoutInputs layoutInputs() const;
    QSizeF frameSize() const { return fanout::frameSize(layoutInputs()); }
    std::vector<FanOutSlotPlacement> placements() const;
    // The slot's content and, while shown, its label; null for an unknown slot.
    QWidget* slotContent(const QString& slotID) const;
    FanOutLabelPill* slotLabel(const QString& slotID) const;
    // Where the slot's content centre stands now, in the stack's frame.
    std::optional<QPointF> currentCenter(const QString& slotID) const;
    // The look a slot is drawn with now.
    struct SlotLook {
        QPointF center;
        double scale = 1;
        double rotation = 0;
        double opacity = 1;
        double labelOpacity = 0;
    };
    std::optional<SlotLook> currentLook(const QString& slotID) const;
    // Slot identifiers from the bottom of the stacking order to the top.
    QStringList stackingOrder() const;

    // Sets isExpanded once; the stack does it when first shown.
    void expand();
    // The hover callback every slot's content receives.
    void setHovered(const QString& slotID, bool hovering);

    QSize sizeHint() const override;
    // Each shown slot's square as scaled and turned now, and each shown label's capsule.
    QRegion drawnShape() const override;

signals:
    void hoveredSlotChanged();
    void layoutChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Entry {
        QString id;
        std::optional<QString> label;
        std::function<std::unique_ptr<QWidget>(HoverCallback)> content;
    };
    struct Builders {
        virtual ~Builders() = default;
    };
    template <class Slot>
    struct Typed : Builders {
        Typed(LabelProvider<Slot> l, ContentBuilder<Slot> c) : label(std::move(l)), content(std::move(c)) {}
        LabelProvider<Slot> label;
        ContentBuilder<Slot> content;
    };
    class SlotView;

    FanOutArcStack(DockPosition dockPosition, double iconSize, bool hasLabels, Environment environment, QWidget* parent);
    void adopt(std::shared_ptr<Builders> builders) { builders_ = std::move(builders); }
    void replaceSlots(std::vector<Entry> entries);
    void relayout();
    SlotView* slotView(const QString& slotID) const;

    DockPosition dockPosition_;
    double iconSize_;
    bool hasLabels_;
    Environment environment_;
    std::shared_ptr<Builders> builders_;
    std::vector<std::unique_ptr<SlotView>> slots_;
    std::vector<std::optional<QString>> labels_;  // by slot, as the label provider gave them
    bool isExpanded_ = false;
    std::optional<QString> hoveredSlotID_;
};

}  // namespace varomint
