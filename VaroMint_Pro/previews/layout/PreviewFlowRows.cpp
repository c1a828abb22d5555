#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"

#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

int rounded(double value) { return int(std::lround(value)); }

}  // namespace

PreviewFlowRows::PreviewFlowRows(WindowPreviewPanelContent& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), factory_(defaultPreviewCardFactory(panel)) {
    watchedParent_ = parentWidget();
    if (watchedParent_) watchedParent_->installEventFilter(this);
}

PreviewFlowRows::~PreviewFlowRows() = default;

void PreviewFlowRows::setCardFactory(PreviewCardFactory factory) {
    factory_ = std::move(factory);
    for (const QPointer<QWidget>& card : std::as_const(cards_))
        if (card) card->deleteLater();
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
    QHash<CardKey, QPointer<QWidget>> cards;
    places_.clear();
    rowRects_.clear();
    double y = pad;
    for (qsizetype r = 0; r < kept.size(); ++r) {
        const double rowX = pad + (centred ? (widest - rowSizes[r].width()) / 2 : 0);
        rowRects_.append(QRect(rounded(rowX), rounded(y), rounded(rowSizes[r].width()), rounded(rowSizes[r].height())));
        double x = rowX;
        for (const Placed& placed : kept[r]) {
            const Place place{{previews[placed.index].windowId, placed.index},
                              QRect(rounded(x), rounded(y), rounded(placed.size.width()), rounded(placed.size.height()))};
            places_.append(place);
            // A card already made moves to its new place; the others wait until they are seen.
            if (QPointer<QWidget> card = cards_.take(place.key)) {
                card->setGeometry(place.frame);
                cards.insert(place.key, card);
            }
            x += placed.size.width() + PreviewFlowLayout::kGap;
        }
        y += rowSizes[r].height() + (r + 1 < kept.size() ? PreviewFlowLayout::kGap : 0);
    }
    for (const QPointer<QWidget>& gone : std::as_const(cards_))
        if (gone) gone->deleteLater();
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
        if (!place.frame.intersects(shown) || cards_.value(place.key)) continue;
        QWidget* card = factory_(place.key.index, this);
        card->setObjectName(preview_scroll_identity::forWindow(place.key.windowId));
        card->setGeometry(place.frame);
        card->show();
        cards_.insert(place.key, card);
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
        if (it.key().windowId == windowId && it.value()) return it.value();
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
