#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/folders/fanout/FanOutLabelPill.h"
#include "VaroMint_Pro/folders/fanout/FanOutTransformEffect.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/exec/WorkItem.h"

#include <QPainterPath>
#include <QShowEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace varomint {

// One slot: its content, drawn at the slot's animated place, scale, turn and opacity, and its
// label while hovered. The content keeps its unscaled square for the pointer.
class FanOutArcStack::SlotView : public QWidget {
public:
    SlotView(FanOutArcStack& stack, QString id, std::unique_ptr<QWidget> content)
        : QWidget(&stack),
          stack_(stack),
          id_(std::move(id)),
          expansion_(0, [this](double) { applyLook(); }),
          hover_(0, [this](double) { applyLook(); }) {
        setAttribute(Qt::WA_TranslucentBackground);
        if (content) {
            content->setParent(this);
            const QSize hint = content->sizeHint();
            const int side = int(std::ceil(stack.iconSize()));
            const QSize size = hint.isValid() && !hint.isEmpty() ? hint : QSize(side, side);
            content->setGeometry(QRect(QPoint(), size));
            content->show();
            setFixedSize(size);
            content_ = content.release();  // a child of this slot from here
        } else {
            const int side = int(std::ceil(stack.iconSize()));
            setFixedSize(side, side);
        }
        effect_ = new FanOutTransformEffect(this);
        setGraphicsEffect(effect_);
    }
    ~SlotView() override {
        entry_.cancel();
        delete label_;  // a child of the stack, not of this slot
    }

    // Out of the fan at once; deleted when the event loop turns, as its content may be handling
    // the very event that removed it.
    static void retire(std::unique_ptr<SlotView> slot) {
        slot->entry_.cancel();
        slot->hide();
        if (slot->label_) slot->label_->hide();
        slot.release()->deleteLater();  // still a child of the stack until then
    }

    const QString& id() const { return id_; }
    QWidget* content() const { return content_; }
    FanOutLabelPill* label() const { return label_; }
    const FanOutSlotPlacement& placement() const { return placement_; }

    void setPlacement(FanOutSlotPlacement placement) {
        const bool expandedNow = placement.isExpanded && !placement_.isExpanded;
        const bool hoverChanged = placement.isHovered != placement_.isHovered;
        placement_ = std::move(placement);
        updateLabel();
        if (expandedNow) startEntry();
        if (hoverChanged) hover_.spring(placement_.isHovered ? 1 : 0, kSlotHoverSpring);
        applyLook();
    }

    SlotLook look() const {
        const double p = expansion_.value();
        const double labelShown = placement_.labelText ? std::clamp(hover_.value(), 0.0, 1.0) : 0;
        return {placement_.position(p), placement_.scale(p), placement_.rotation(p), placement_.opacity(p),
                labelShown * placement_.opacity(p)};
    }

    // What the slot draws now, in the stack's frame: its square about the centre it is drawn at,
    // and its label's capsule while the label shows.
    QRegion drawnShape() const {
        if (isHidden()) return {};
        QRegion shape;
        const SlotLook now = look();
        if (now.opacity > 0) {
            const QSizeF half = QSizeF(size()) / 2;
            const QTransform turn = QTransform()
                                        .translate(now.center.x(), now.center.y())
                                        .rotate(now.rotation)
                                        .scale(now.scale, now.scale)
                                        .translate(-half.width(), -half.height());
            shape |= QRegion(turn.map(QPolygonF(QRectF(QPointF(), QSizeF(size())))).toPolygon(), Qt::WindingFill);
        }
        if (label_ && label_->isVisibleTo(&stack_)) {
            const double margin = FanOutLabelPill::shadowMargin();
            const QRectF pill(QPointF(label_->pos()) + QPointF(margin, margin), label_->pillSize());
            QPainterPath capsule;
            capsule.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            shape |= QRegion(capsule.toFillPolygon().toPolygon(), Qt::WindingFill);
        }
        return shape;
    }

    void restack() {
        raise();
        if (label_) label_->raise();
    }

private:
    void startEntry() {
        entry_.cancel();
        const double speed = effectiveAnimationSpeed(currentAnimationSpeed());
        const std::optional<double> delay = scaledAnimationDuration(placement_.entryDelay, speed);
        if (!delay || *delay <= 0) {
            expansion_.spring(1, kSlotExpansionSpring);
            return;
        }
        entry_ = scheduleOnMainAfter(*delay, [this] { expansion_.spring(1, kSlotExpansionSpring); });
    }

    void updateLabel() {
        const std::optional<QString>& text = placement_.labelText;
        if (!text) {
            delete label_;  // a child of the stack
            return;
        }
        if (!label_ || label_->text() != *text) {
            delete label_;
            label_ = new FanOutLabelPill(*text, &stack_);
            label_->setGraphicsEffect(labelEffect_ = new FanOutTransformEffect(label_));
        }
    }

    void applyLook() {
        const SlotLook now = look();
        const QSizeF half = QSizeF(size()) / 2;
        const QPointF exactTopLeft = now.center - QPointF(half.width(), half.height());
        const QPoint topLeft(int(std::floor(exactTopLeft.x())), int(std::floor(exactTopLeft.y())));
        move(topLeft);
        effect_->setLook({.scale = now.scale, .rotation = now.rotation, .shift = exactTopLeft - QPointF(topLeft),
                          .opacity = now.opacity});
        if (label_) placeLabel(exactTopLeft, now);
        drawnShapeChanged(stack_);
    }

    // Against the content's unscaled, unrotated square: aligned by the placement's alignment,
    // then moved by its offset; the shadow's margin lies outside the capsule.
    void placeLabel(QPointF squareTopLeft, const SlotLook& now) {
        const QSizeF square = size();
        const QSizeF pill = label_->pillSize();
        const UnitPoint a = placement_.labelAlignment;
        const QPointF alignedSquare(squareTopLeft.x() + square.width() * a.x, squareTopLeft.y() + square.height() * a.y);
        const QPointF pillTopLeft = alignedSquare - QPointF(pill.width() * a.x, pill.height() * a.y) +
                                    QPointF(placement_.labelOffset.width(), placement_.labelOffset.height());
        const double margin = FanOutLabelPill::shadowMargin();
        const QPointF exact = pillTopLeft - QPointF(margin, margin);
        const QPoint whole(int(std::floor(exact.x())), int(std::floor(exact.y())));
        label_->resize(label_->sizeHint());
        label_->move(whole);
        const double shown = std::clamp(hover_.value(), 0.0, 1.0);
        label_->setVisible(now.labelOpacity > 0);
        // The appearance scale is about the anchor of the capsule, inside the shadow's margin.
        const QSizeF outer = label_->size();
        const UnitPoint anchor = placement_.labelScaleAnchor;
        const UnitPoint pivot{(margin + pill.width() * anchor.x) / outer.width(),
                              (margin + pill.height() * anchor.y) / outer.height()};
        labelEffect_->setLook({.scale = kLabelEntryScale + (1 - kLabelEntryScale) * shown,
                               .shift = exact - QPointF(whole),
                               .opacity = now.labelOpacity,
                               .pivot = pivot});
    }

    FanOutArcStack& stack_;
    QString id_;
    QPointer<QWidget> content_;
    QPointer<FanOutLabelPill> label_;
    FanOutTransformEffect* effect_ = nullptr;       // owned by this slot
    FanOutTransformEffect* labelEffect_ = nullptr;  // owned by the label
    FanOutSlotPlacement placement_;
    AnimatedValue expansion_;
    AnimatedValue hover_;
    platform::WorkItem entry_;
};

FanOutArcStack::FanOutArcStack(DockPosition dockPosition, double iconSize, bool hasLabels, Environment environment,
                               QWidget* parent)
    : QWidget(parent),
      dockPosition_(dockPosition),
      iconSize_(iconSize),
      hasLabels_(hasLabels),
      environment_(std::move(environment)) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (environment_.anchorProjection)
        connect(environment_.anchorProjection, &PanelAnchorProjection::crossAxisShiftChanged, this,
                [this] { relayout(); });
}

FanOutArcStack::~FanOutArcStack() {
    // Labels are the stack's children too; the slots go first so none outlives its label.
    slots_.clear();
}

FanOutLayoutInputs FanOutArcStack::layoutInputs() const {
    const double shift = environment_.anchorProjection ? environment_.anchorProjection->crossAxisShift() : 0;
    const std::optional<double> backing =
        environment_.panelScreen ? std::optional(environment_.panelScreen->backingScaleFactor) : std::nullopt;
    return {dockPosition_, iconSize_, fanout::labelAllowance(dockPosition_, hasLabels_),
            std::isfinite(shift) ? shift : 0, slotCount(), fanout::screenScale(backing)};
}

std::vector<FanOutSlotPlacement> FanOutArcStack::placements() const {
    const FanOutLayoutInputs inputs = layoutInputs();
    std::vector<FanOutSlotPlacement> result;
    result.reserve(slots_.size());
    for (int i = 0; i < slotCount(); ++i) {
        const SlotView& slot = *slots_[std::size_t(i)];
        std::optional<QString> label = hasLabels_ ? labels_[std::size_t(i)] : std::nullopt;
        result.push_back(FanOutSlotPlacement::make(inputs, i, isExpanded_, hoveredSlotID_ == slot.id(), std::move(label)));
    }
    return result;
}

void FanOutArcStack::replaceSlots(std::vector<Entry> entries) {
    std::vector<std::unique_ptr<SlotView>> kept;
    std::vector<std::optional<QString>> labels;
    kept.reserve(entries.size());
    for (Entry& entry : entries) {
        const auto old = std::find_if(slots_.begin(), slots_.end(),
                                      [&](const std::unique_ptr<SlotView>& s) { return s && s->id() == entry.id; });
        if (old != slots_.end()) {
            kept.push_back(std::move(*old));
        } else {
            const QPointer<FanOutArcStack> self(this);
            const QString id = entry.id;
            HoverCallback hover = [self, id](bool hovering) {
                if (self) self->setHovered(id, hovering);
            };
            auto view = std::make_unique<SlotView>(*this, entry.id, entry.content ? entry.content(std::move(hover)) : nullptr);
            view->show();
            kept.push_back(std::move(view));
        }
        labels.push_back(std::move(entry.label));
    }
    for (std::unique_ptr<SlotView>& gone : slots_)
        if (gone) SlotView::retire(std::move(gone));
    slots_ = std::move(kept);
    labels_ = std::move(labels);
    if (hoveredSlotID_ && !slotView(*hoveredSlotID_)) hoveredSlotID_.reset();
    relayout();
}

void FanOutArcStack::relayout() {
    const QSizeF frame = frameSize();
    setFixedSize(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
    const std::vector<FanOutSlotPlacement> all = placements();
    for (std::size_t i = 0; i < all.size(); ++i) slots_[i]->setPlacement(all[i]);
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return all[a].zIndexValue < all[b].zIndexValue; });
    for (const std::size_t i : order) slots_[i]->restack();
    emit layoutChanged();
}

FanOutArcStack::SlotView* FanOutArcStack::slotView(const QString& slotID) const {
    for (const auto& slot : slots_)
        if (slot->id() == slotID) return slot.get();
    return nullptr;
}

QWidget* FanOutArcStack::slotContent(const QString& slotID) const {
    const SlotView* slot = slotView(slotID);
    return slot ? slot->content() : nullptr;
}

FanOutLabelPill* FanOutArcStack::slotLabel(const QString& slotID) const {
    const SlotView* slot = slotView(slotID);
    return slot ? slot->label() : nullptr;
}

std::optional<QPointF> FanOutArcStack::currentCenter(const QString& slotID) const {
    const std::optional<SlotLook> look = currentLook(slotID);
    return look ? std::optional(look->center) : std::nullopt;
}

std::optional<FanOutArcStack::SlotLook> FanOutArcStack::currentLook(const QString& slotID) const {
    const SlotView* slot = slotView(slotID);
    return slot ? std::optional(slot->look()) : std::nullopt;
}

QStringList FanOutArcStack::stackingOrder() const {
    QStringList order;
    for (const QObject* child : children())
        if (const auto* slot = dynamic_cast<const SlotView*>(child)) order.push_back(slot->id());
    return order;
}

void FanOutArcStack::expand() {
    if (isExpanded_) return;
    isExpanded_ = true;
    relayout();
}

void FanOutArcStack::setHovered(const QString& slotID, bool hovering) {
    std::optional<QString> next = hoveredSlotID_;
    if (hovering) next = slotID;
    else if (hoveredSlotID_ == slotID) next.reset();  // a late exit never clears another slot
    if (next == hoveredSlotID_) return;
    hoveredSlotID_ = std::move(next);
    relayout();
    emit hoveredSlotChanged();
}

QRegion FanOutArcStack::drawnShape() const {
    QRegion shape;
    for (const auto& slot : slots_) shape |= slot->drawnShape();
    return shape;
}

QSize FanOutArcStack::sizeHint() const {
    const QSizeF frame = frameSize();
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void FanOutArcStack::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    expand();
}

}  // namespace varomint
