#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"

#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

int rounded(double value) { return int(std::lround(value)); }

// Points a kept card at the index its window moved to; false when the widget cannot follow.
bool reindex(QWidget& card, int index) {
    auto* preview = qobject_cast<WindowPreviewCard*>(&card);
    if (!preview) return false;
    preview->setIndex(index);
    return true;
}

}  // namespace

PreviewFlowRows::PreviewFlowRows(WindowPreviewPanelContent& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), factory_(defaultPreviewCardFactory(panel)) {
    watchedParent_ = parentWidget();
    if (watchedParent_) watchedParent_->installEventFilter(this);
}

PreviewFlowRows::~PreviewFlowRows() = default;

void PreviewFlowRows::setCardFactory(PreviewCardFactory factory) {
    factory_ = std::move(factory);
    for (const Card& card : std::as_const(cards_))
        if (card.widget) card.widget->deleteLater();
    cards_.clear();
    makeShownCards();
}

void PreviewFlowRows::setRows(const QList<WindowPreview>& previews, const QList<QList<int>>& rows) {
    if (const auto& report = panel_.callbacks().onRowLayoutChange) report(flowRowLayoutItems(panel_, previews, rows));

    struct Placed {
        int index;
        QSizeF size;
    };
    QList<QList<Placed>> kept;
    QList<QSizeF> rowSizes;
    double widest = 0;
    for (const QList<int>& row : rows) {
        QList<Placed> cards;
        double width = 0;
        double tallest = 0;
        for (const int index : row) {
            if (index < 0 || index >= previews.size()) continue;
            const QSizeF size = flowCardSize(panel_, previews[index]);
            if (!cards.isEmpty()) width += PreviewFlowLayout::kGap;
            width += size.width();
            tallest = std::max(tallest, size.height());
            cards.append({index, size});
        }
        widest = std::max(widest, width);
        rowSizes.append({width, tallest});
        kept.append(cards);
    }

    const bool centred = panel_.configuration().gridScrollDirection == PreviewPanelScrollDirection::vertical;
    const double pad = PreviewFlowLayout::kOuterPadding;
    QHash<CardKey, Card> cards;
    QHash<qint64, int> occurrences;
    places_.clear();
    rowRects_.clear();
    double y = pad;
    for (qsizetype r = 0; r < kept.size(); ++r) {
        const double rowX = pad + (centred ? (widest - rowSizes[r].width()) / 2 : 0);
        rowRects_.append(QRect(rounded(rowX), rounded(y), rounded(rowSizes[r].width()), rounded(rowSizes[r].height())));
        double x = rowX;
        for (const Placed& placed : kept[r]) {
            const qint64 windowId = previews[placed.index].windowId;
            const Place place{{windowId, occurrences[windowId]++}, placed.index,
                              QRect(rounded(x), rounded(y), rounded(placed.size.width()), rounded(placed.size.height()))};
            places_.append(place);
            // A card already made moves to its new place; the others wait until they are seen.
            Card card = cards_.take(place.key);
            if (card.widget && (card.index == place.index || reindex(*card.widget, place.index))) {
                card.index = place.index;
                card.widget->setGeometry(place.frame);
                cards.insert(place.key, card);
            } else if (card.widget) {
                card.widget->deleteLater();
            }
            x += placed.size.width() + PreviewFlowLayout::kGap;
        }
        y += rowSizes[r].height() + (r + 1 < kept.size() ? PreviewFlowLayout::kGap : 0);
    }
    for (const Card& gone : std::as_const(cards_))
        if (gone.widget) gone.widget->deleteLater();
    cards_ = cards;

    contentSize_ = QSize(wholePixels(widest + 2 * pad), wholePixels(y + pad));
    resize(contentSize_);
    updateGeometry();
    makeShownCards();
}

QRect PreviewFlowRows::shownArea() const {
    const QWidget* parent = parentWidget();
    if (!parent) return rect();
    return QRect(mapFromParent(QPoint(0, 0)), parent->size()).intersected(rect());
}

void PreviewFlowRows::makeShownCards() {
    const QRect shown = shownArea();
    if (shown.isEmpty()) return;
    for (const Place& place : std::as_const(places_)) {
        if (!place.frame.intersects(shown) || cards_.value(place.key).widget) continue;
        QWidget* card = factory_(place.index, this);
        card->setObjectName(preview_scroll_identity::forWindow(place.key.windowId));
        card->setGeometry(place.frame);
        card->show();
        cards_.insert(place.key, {card, place.index});
    }
}

bool PreviewFlowRows::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watchedParent_) watchedParent_->removeEventFilter(this);
        watchedParent_ = parentWidget();
        if (watchedParent_) watchedParent_->installEventFilter(this);
        makeShownCards();
        break;
    case QEvent::Move:  // a scroll view scrolls by moving its content
    case QEvent::Resize:
        makeShownCards();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool PreviewFlowRows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedParent_ && event->type() == QEvent::Resize) makeShownCards();
    return QWidget::eventFilter(watched, event);
}

QWidget* PreviewFlowRows::cardFor(qint64 windowId) const {
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it)
        if (it.key().windowId == windowId && it.value().widget) return it.value().widget;
    return nullptr;
}

std::optional<QRect> PreviewFlowRows::cardRect(qint64 windowId) const {
    for (const Place& place : places_)
        if (place.key.windowId == windowId) return place.frame;
    return std::nullopt;
}

std::optional<QRect> PreviewFlowRows::rowRect(int row) const {
    if (row < 0 || row >= rowRects_.size()) return std::nullopt;
    return rowRects_[row];
}

QSize PreviewFlowRows::sizeHint() const { return contentSize_; }

}  // namespace varomint
