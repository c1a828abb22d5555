#pragma once

#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowLayout.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class WindowPreviewPanelContent;

// The rows of preview cards as a flow layout gives them: a vertical stack (spacing 12, padded 2)
// of top-aligned rows (spacing 12), centred in the vertical scroll direction and leading-aligned
// in the horizontal one. Each time it is given rows it reports them to the panel's
// onRowLayoutChange. Only the cards that can be seen are made: those within the part of this
// widget its parent shows (all of them without a parent), the others as they scroll into view;
// until then a card is only its place. Cards are made by the factory and kept while their window
// stays in the list, also when it moves to another index (a widget that cannot be told its new
// index is made anew); each card is named by its window id, and rowRect gives where a flow row
// lies. [main]
class PreviewFlowRows : public QWidget {
    Q_OBJECT

public:
    PreviewFlowRows(WindowPreviewPanelContent& panel, QWidget* parent = nullptr);
    ~PreviewFlowRows() override;

    void setCardFactory(PreviewCardFactory factory);

    // Lays out `rows` of `previews` (the panel's visible previews) and reports them.
    void setRows(const QList<WindowPreview>& previews, const QList<QList<int>>& rows);

    // The card of a window (none while it has not been seen), the place of a window's card and
    // the rectangle of a row, in this widget's coordinates.
    QWidget* cardFor(qint64 windowId) const;
    std::optional<QRect> cardRect(qint64 windowId) const;
    std::optional<QRect> rowRect(int row) const;
    int rowCount() const { return int(rowRects_.size()); }

    // The size the rows take, padding included.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window's card; the count tells apart entries that share a window id.
    struct CardKey {
        qint64 windowId = 0;
        int occurrence = 0;
        bool operator==(const CardKey&) const = default;
    };
    friend size_t qHash(const CardKey& key, size_t seed) { return qHashMulti(seed, key.windowId, key.occurrence); }
    struct Card {
        QPointer<QWidget> widget;
        int index = 0;
    };
    // Where a card goes, whether it is made yet or not.
    struct Place {
        CardKey key;
        int index = 0;
        QRect frame;
    };

    // The part of this widget its parent shows.
    QRect shownArea() const;
    void makeShownCards();

    WindowPreviewPanelContent& panel_;
    PreviewCardFactory factory_;
    QHash<CardKey, Card> cards_;
    QList<Place> places_;
    QPointer<QWidget> watchedParent_;
    QList<QRect> rowRects_;
    QSize contentSize_;
};

}  // namespace varomint
