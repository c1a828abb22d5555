#pragma once

#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/settingspages/cards/GlyphGeometry.h"

#include <QWidget>

class QPainter;

namespace varomint {

// A miniature of the dock: white icon tiles on a material plate, optionally led by the profile
// button. Floating it keeps its natural size; as a taskbar it spans the width it is given. [main]
class MiniDock : public QWidget {
    Q_OBJECT

public:
    explicit MiniDock(DockStyle style, double iconScale, int iconCount, bool showProfileButton, bool highlightProfileButton, QWidget* parent = nullptr);

    const glyphs::MiniDockShape& shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    glyphs::MiniDockShape shape_;
    bool highlightProfileButton_;
};

// Draws the miniature laid out in `bounds`, in the colours of `palette`'s appearance.
void paintMiniDock(QPainter& painter, const QWidget& palette, const glyphs::MiniDockShape& shape,
                   bool highlightProfileButton, const QRectF& bounds);

}  // namespace varomint
