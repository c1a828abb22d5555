#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>
#include <QWidget>

#include <optional>

namespace varomint {

// The insertion bar of a profile-edit drop with a small card of the first dragged item and a
// "+N" badge for the others. It only draws: it never takes the pointer or the focus, and it has
// no accessible name or children for assistive tools to announce.
class ProfileEditInsertionIndicator : public QWidget {
    Q_OBJECT

public:
    // Where the pieces lie, in the widget's coordinates.
    struct Geometry {
        QRectF bar;
        QRectF card;
        QRectF icon;
        std::optional<QRectF> badge;
        QSizeF size;
    };

    ProfileEditInsertionIndicator(const DockItem& item, qsizetype extraCount, const DockItemIconMetrics& iconMetrics,
                                  double iconSize, DockPosition dockPosition, QWidget* parent = nullptr);

    // S: 0.42 x the icon size, kept to 18 ... 26 points.
    static double cardSize(double iconSize);
    static QString badgeText(qsizetype extraCount);
    static Geometry geometryFor(double iconSize, DockPosition position, qsizetype extraCount);

    const Geometry& pieces() const { return geometry_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qsizetype extraCount_;
    DockItemIconPresentation presentation_;
    Geometry geometry_;
};

}  // namespace varomint
