#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace varomint {

class RemovedTileGhost;

// One animated change of the row on a spring: the tiles that stay move from where they showed
// to where the change puts them, running tiles that enter fade in, and those that leave fade out
// toward the dock edge where they stood. Frames are in the row's coordinates. [main]
class DockRowChangeAnimation {
public:
    struct Hooks {
        // Lays the row out again: each step moves the tiles on.
        std::function<void()> relayout;
        // How opaque an entering tile shows now.
        std::function<void(const QString& id, double opacity)> fade;
    };

    DockRowChangeAnimation(platform::Platform& platform, Hooks hooks);
    ~DockRowChangeAnimation();

    // Starts a change from the frames the tiles and the row show at now; a change still running
    // stops where it stands (those frames are where it stood).
    void begin(SpringCurve spring, QHash<QString, QRectF> from, QSizeF fromSize);
    // Ends a running change at its rest.
    void finish();
    bool isRunning() const { return animation_.isRunning(); }
    double progress() const { return progress_; }

    // The frame a tile shows at now, given the one the change puts it at.
    QRectF frameAt(const QString& id, const QRectF& target) const;
    // The row's size now, given the one the change gives it: the dock grows and shrinks with it.
    QSizeF sizeAt(const QSizeF& target) const;
    // A running tile entered with the change: it fades in.
    void entered(const QString& id);
    // A running tile left with the change: its picture fades out where it stood, at `rowFrame`.
    void left(const QWidget& tile, DockPosition edge, const QRectF& rowFrame);
    // Keeps the pictures where their tiles stood in `row`, whichever way their parents moved.
    void placeGhosts(const QWidget& row) const;
    bool isEntering(const QString& id) const { return entering_.contains(id); }
    // How far an entering tile or a ghost has come: a change begun over a running one carries
    // them on from where they stand.
    QList<RemovedTileGhost*> ghosts() const;

private:
    struct Ghost {
        QPointer<RemovedTileGhost> widget;
        double start = 0;
        QRectF rowFrame;
    };
    static double carried(double start, double progress) { return start + (1 - start) * progress; }
    void step(double progress);
    void clear();

    Hooks hooks_;
    Animation animation_;
    double progress_ = 1;
    QHash<QString, QRectF> from_;
    std::optional<QSizeF> fromSize_;
    QHash<QString, double> entering_;  // by id, the progress each started from
    QList<Ghost> ghosts_;
};

}  // namespace varomint
