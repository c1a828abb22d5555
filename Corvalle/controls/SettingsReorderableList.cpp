#include "Corvalle/controls/SettingsReorderableList.h"

#include "Corvalle/controls/ListReorder.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsReorderableRow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvalle {

namespace {
constexpr int kScrollStep = 3;
constexpr int kPadding = 8;
constexpr int kRowSpacing = 4;
constexpr SettingsSpring kMoveSpring{0.15, 0.85};

int rowHeight(const QWidget& row, int width) {
    const int wanted = row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height();
    return std::clamp(wanted, row.minimumHeight(), row.maximumHeight());
}
}  // namespace

SettingsReorderableList::SettingsReorderableList(std::shared_ptr<ValueBinding<QStringList>> ids, bool reorderable,
                                                 bool scrollable, QWidget* emptyState, RowBuilder row, QWidget* footer,
                                                 QWidget* parent)
    : QWidget(parent), ids_(std::move(ids)), reorderable_(reorderable), build_(std::move(row)), emptyState_(emptyState),
      rowsBox_(new QWidget) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The rows are placed by hand so that a reorder can spring them from their old places.
    rowsBox_->installEventFilter(this);
    if (scrollable) {
        scroll_ = new QScrollArea(this);
        scroll_->setWidget(rowsBox_);
        scroll_->setWidgetResizable(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->viewport()->setAutoFillBackground(false);
        rowsBox_->setAutoFillBackground(false);
        stack->addWidget(scroll_, 1);
    } else {
        rowsBox_->setParent(this);
        stack->addWidget(rowsBox_);
    }
    if (emptyState_) {
        emptyState_->setParent(this);
        emptyState_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        stack->addWidget(emptyState_, 1);
    }
    if (footer) stack->addWidget(footer);
    rebuild();
    ids_->follow([this](const QStringList&) { rebuild(); });
}

void SettingsReorderableList::rebuild() {
    const QStringList ids = ids_->value();
    const std::optional<SettingsSpring> spring = std::exchange(nextSpring_, std::nullopt);
    // Rows are kept while their items stay, so a drag's row survives the moves it makes.
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (ids.contains(it.key())) {
            ++it;
            continue;
        }
        // The row's own remove control may be the caller: it goes from view now and is deleted
        // once that call is over.
        it.value()->hide();
        it.value()->deleteLater();
        tops_.remove(it.key());
        it = rows_.erase(it);
    }
    for (const QString& id : ids) {
        if (rows_.contains(id)) continue;
        QWidget* row = build_ ? build_(id) : nullptr;
        if (!row) continue;
        row->setParent(rowsBox_);
        if (reorderable_) row->installEventFilter(this);
        rows_.insert(id, row);
    }
    arrange(spring);
}

void SettingsReorderableList::arrange(std::optional<SettingsSpring> spring) {
    const QStringList ids = ids_->value();
    for (const QString& id : ids)
        if (QWidget* row = rows_.value(id)) row->show();
    placeRows(spring);
    const bool empty = ids.isEmpty() && emptyState_;
    if (emptyState_) emptyState_->setVisible(empty);
    (scroll_ ? static_cast<QWidget*>(scroll_) : rowsBox_)->setVisible(!empty);
}

void SettingsReorderableList::placeRows(std::optional<SettingsSpring> spring) {
    if (!rowsBox_->isVisible()) spring.reset();
    const int width = std::max(0, rowsBox_->width() - 2 * kPadding);
    int top = kPadding;
    bool first = true;
    for (const QString& id : ids_->value()) {
        QWidget* row = rows_.value(id);
        if (!row) continue;
        if (!first) top += kRowSpacing;
        first = false;
        const int height = rowHeight(*row, width);
        std::shared_ptr<SettingsMotion>& motion = tops_[id];
        if (!motion) {
            motion = std::make_shared<SettingsMotion>(top);
            // The motion holds this call, so it is there whenever the call runs.
            motion->setChanged([row, m = motion.get()] { row->move(kPadding, int(std::lround(m->value()))); });
        }
        row->resize(width, height);
        if (spring && motion->target() != top) motion->animateTo(top, *spring);
        else if (!spring && motion->target() != top) motion->jumpTo(top);
        row->move(kPadding, int(std::lround(motion->value())));
        top += height;
    }
    rowsBox_->setMinimumHeight(top + kPadding);
}

int SettingsReorderableList::restingTopOf(const QString& id) const {
    const auto motion = tops_.value(id);
    return motion ? int(std::lround(motion->target())) : -1;
}

void SettingsReorderableList::markDragging(const QString& id, bool dragging) {
    if (auto* row = qobject_cast<SettingsReorderableRow*>(rows_.value(id))) row->setDragging(dragging);
}

void SettingsReorderableList::beginDrag(const QString& id) {
    if (!reorderable_ || !rows_.contains(id)) return;
    dragging_ = id;
    markDragging(id, true);
}

void SettingsReorderableList::dragEntered(const QString& id) {
    QStringList ids = ids_->value();
    if (!reorderOnEnter(ids, dragging_, id, [](const QString& s) { return s; })) return;
    nextSpring_ = kMoveSpring;
    ids_->setValue(ids);
}

void SettingsReorderableList::springNextChange(std::optional<SettingsSpring> spring) { nextSpring_ = spring; }

void SettingsReorderableList::dragMovedTo(double viewportY) {
    if (!dragging_ || !scroll_) return;
    switch (edgeScrollAt(viewportY, 0, scroll_->viewport()->height())) {
    case EdgeScroll::up: edgeTimer_.start([this] { scrollBy(-kScrollStep); }); break;
    case EdgeScroll::down: edgeTimer_.start([this] { scrollBy(kScrollStep); }); break;
    case EdgeScroll::stop: edgeTimer_.stop(); break;
    case EdgeScroll::keep: break;
    }
}

void SettingsReorderableList::scrollBy(int delta) {
    QScrollBar* bar = scroll_->verticalScrollBar();
    bar->setValue(std::clamp(bar->value() + delta, bar->minimum(), bar->maximum()));
}

void SettingsReorderableList::endDrag() {
    edgeTimer_.stop();
    if (dragging_) markDragging(*dragging_, false);
    dragging_.reset();
}

bool SettingsReorderableList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rowsBox_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) placeRows();
        return QWidget::eventFilter(watched, event);
    }
    auto* row = qobject_cast<QWidget*>(watched);
    const QString id = row ? rows_.key(row) : QString();
    if (id.isEmpty()) return QWidget::eventFilter(watched, event);
    const bool dragStarts = dragStart_.follow(*event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = id;
        break;
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(e->buttons() & Qt::LeftButton) || !pressed_) break;
        if (dragStarts) beginDrag(*pressed_);
        if (!dragging_) break;
        const QPoint global = e->globalPosition().toPoint();
        // The pressed row keeps the pointer; the row under it is found by position.
        const QPoint inBox = rowsBox_->mapFromGlobal(global);
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
            if (it.key() != *dragging_ && it.value()->geometry().contains(inBox)) {
                dragEntered(it.key());
                break;
            }
        if (scroll_) dragMovedTo(scroll_->viewport()->mapFromGlobal(global).y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool wasDragging = dragging_.has_value();
        pressed_.reset();
        endDrag();
        if (wasDragging) return true;  // a drag is no click on the row
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsReorderableList::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(box, colors.primaryAt(0.045, 0.025));
}

}  // namespace corvalle
