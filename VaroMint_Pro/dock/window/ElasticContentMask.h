#pragma once

#include "VaroMint_Pro/dock/window/ElasticContentMaskGeometry.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QObject>
#include <QPointer>

class QPainter;

namespace varomint {

class MagnificationCoordinator;

// The mask over the dock's icon row, following the coordinator's published expansions: each
// change applies at once, except a new ease session, which eases the mask back on a 0.28 s
// spring together with the background's stretch. `changed` fires whenever the mask moves. [main]
class ElasticContentMask : public QObject {
    Q_OBJECT

public:
    static constexpr SpringCurve kEaseSpring{0.28, 1};

    // Position, configuration, bounce, taskbar and extras come from `input`; its expansions
    // are the coordinator's.
    ElasticContentMask(MagnificationCoordinator* coordinator, ElasticContentMaskGeometry::Input input,
                       QObject* parent = nullptr);

    void setInput(ElasticContentMaskGeometry::Input input);
    ElasticContentMaskGeometry geometry(QSizeF contentSize) const;
    // Paints the mask (white, its alpha the coverage) for content of `contentSize` in the
    // content's coordinates.
    void paint(QPainter& painter, QSizeF contentSize) const;

signals:
    void changed();

private:
    void follow();

    QPointer<MagnificationCoordinator> coordinator_;
    ElasticContentMaskGeometry::Input input_;
    int easeSession_ = 0;
    double fromLeading_ = 0, fromTrailing_ = 0;
    AnimatedValue ease_;  // 0 at the expansions before the ease, 1 at the published ones
};

}  // namespace varomint
