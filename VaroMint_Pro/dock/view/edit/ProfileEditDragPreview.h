#pragma once

#include "VaroMint_Pro/dock/view/edit/ProfileEditDragPreviewModel.h"

#include <QWidget>

#include <optional>

namespace varomint {

// Draws the floating copy of a dragged pinned tile. It lies over the pinned drop area's parent,
// never takes the pointer, and hides while there is nothing to show.
class ProfileEditDragPreview : public QWidget {
    Q_OBJECT

public:
    explicit ProfileEditDragPreview(QWidget* parent = nullptr);

    // `dropAreaOrigin`: the drop area's top-left corner in the parent's coordinates.
    void setModel(const std::optional<ProfileEditDragPreviewModel>& model, QPointF dropAreaOrigin);
    const std::optional<ProfileEditDragPreviewModel>& model() const { return model_; }
    // Where the tile's frame lies in the parent, before the lift and the shadow.
    std::optional<QRectF> tileRect() const;

    // Room around the tile for the lift and the shadow.
    static QMarginsF margins(const QSizeF& frameSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ProfileEditDragPreviewModel> model_;
    QPointF origin_;
};

}  // namespace varomint
