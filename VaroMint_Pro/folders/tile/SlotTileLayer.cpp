#include "VaroMint_Pro/folders/tile/SlotTileLayer.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace varomint {

SlotTileLayer::SlotTileLayer(QWidget& slot) : QObject(&slot), slot_(slot) { slot_.installEventFilter(this); }

SlotTileLayer::~SlotTileLayer() {
    for (const Entry& entry : std::as_const(entries_)) delete entry.tile.data();
}

QList<QWidget*> SlotTileLayer::tilesOf(const QWidget& slot) {
    auto* layer = slot.findChild<SlotTileLayer*>(QString(), Qt::FindDirectChildrenOnly);
    return layer ? layer->tiles() : QList<QWidget*>{};
}

QWidget& SlotTileLayer::surface() const { return slot_.parentWidget() ? *slot_.parentWidget() : slot_; }

QList<QWidget*> SlotTileLayer::tiles() const {
    QList<QWidget*> out;
    for (const Entry& entry : entries_)
        if (entry.tile) out << entry.tile;
    return out;
}

void SlotTileLayer::add(QWidget* tile) {
    if (!tile || entryOf(tile)) return;
    tile->setParent(&surface());
    tile->installEventFilter(this);
    // Over the slot, whose own drawing (a card, say) lies behind its tiles.
    tile->raise();
    entries_.push_back({.tile = tile});
    apply(entries_.back());
}

void SlotTileLayer::remove(QWidget* tile) {
    entries_.removeIf([tile](const Entry& entry) { return !entry.tile || entry.tile == tile; });
    delete tile;
}

void SlotTileLayer::place(QWidget* tile, const QRect& frame, const QWidget& space) {
    Entry* entry = entryOf(tile);
    if (!entry) return;
    entry->space = &space;
    entry->frame = frame;
    apply(*entry);
}

void SlotTileLayer::setShown(QWidget* tile, bool shown) {
    Entry* entry = entryOf(tile);
    if (!entry) return;
    entry->shown = shown;
    apply(*entry);
}

SlotTileLayer::Entry* SlotTileLayer::entryOf(const QWidget* tile) {
    for (Entry& entry : entries_)
        if (tile && entry.tile == tile) return &entry;
    return nullptr;
}

void SlotTileLayer::apply(Entry& entry) const {
    QWidget* tile = entry.tile;
    if (!tile) return;
    QWidget& on = surface();
    if (tile->parentWidget() != &on) {
        tile->setParent(&on);
        tile->raise();
    }
    if (entry.space) {
        const QWidget& space = *entry.space;
        const QPoint origin = &space == &on ? QPoint() : space.mapTo(&on, QPoint(0, 0));
        tile->setGeometry(entry.frame.translated(origin));
    }
    // Beside the slot a tile shows while the slot does; inside a slot standing alone it shows with it.
    tile->setVisible(entry.shown && (&on == &slot_ || !slot_.isHidden()));
}

void SlotTileLayer::applyAll() {
    for (Entry& entry : entries_) apply(entry);
}

bool SlotTileLayer::eventFilter(QObject* watched, QEvent* event) {
    // The pointer on one of the slot's tiles is on the slot, as if the tile were inside it.
    if (watched != &slot_ && (event->type() == QEvent::Enter || event->type() == QEvent::Leave) &&
        &surface() != &slot_) {
        if (event->type() == QEvent::Enter) {
            const auto* enter = dynamic_cast<QEnterEvent*>(event);
            const QPointF global = enter ? enter->globalPosition() : QPointF();
            QEnterEvent forwarded(slot_.mapFromGlobal(global), enter ? enter->scenePosition() : QPointF(), global);
            QCoreApplication::sendEvent(&slot_, &forwarded);
        } else {
            QEvent forwarded(QEvent::Leave);
            QCoreApplication::sendEvent(&slot_, &forwarded);
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched == &slot_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ParentChange:
            applyAll();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
