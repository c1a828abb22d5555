#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonAction.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;

namespace varomint {

class ActionButtonOptionTile;

// The slot editor's choice of action: built-in actions, info, custom, each a captioned row of
// option tiles. [main]
class ActionButtonOptionGrid : public QWidget {
    Q_OBJECT

public:
    explicit ActionButtonOptionGrid(std::function<void(const ActionButtonAction&)> choose, QWidget* parent = nullptr);

    // Marks the tile of the selected action's kind and tints the marks; `animated` springs the
    // marks to their new places.
    void setSelection(const ActionButtonAction& selected, const QColor& tint, bool animated);
    const QList<ActionButtonOptionTile*>& tiles() const { return tiles_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The captions take the primary colour of the current appearance.
    void tintCaptions();

    QList<ActionButtonOptionTile*> tiles_;
    QList<QLabel*> captions_;
};

}  // namespace varomint
