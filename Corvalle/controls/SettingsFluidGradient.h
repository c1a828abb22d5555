#pragma once

#include "Corvalle/controls/FluidBlob.h"
#include "Corvalle/controls/SettingsMotion.h"

#include "Platform/exec/Timer.h"

#include <QWidget>

namespace corvalle {

// An animated "fluid" background: soft colour blobs drift to new random places, sizes and
// strengths `speed` times a second, a second set blended over the first in overlay mode, the
// whole blurred more the larger the view. It moves only while its window is the active one and
// it can be seen. [main]
class SettingsFluidGradient : public QWidget {
    Q_OBJECT

public:
    SettingsFluidGradient(QList<QColor> blobs, QList<QColor> highlights, double speed, double blur,
                          QWidget* parent = nullptr, FluidRandom random = {});

    // The same colours again change nothing; new ones recolour the blobs and restart the motion.
    void setColors(const QList<QColor>& blobs, const QList<QColor>& highlights);
    void setSpeed(double speed);
    // The whole gradient drawn at `opacity`.
    void setPaintOpacity(double opacity);
    bool isMoving() const { return timer_.isValid(); }
    const QList<FluidBlob>& baseBlobs() const { return base_; }
    const QList<FluidBlob>& highlightBlobs() const { return highlight_; }
    // The blur radius: the view's shorter side to the power `blur`.
    double blurRadius() const;
    // How far the blobs are on their way to their latest places, 1 at rest.
    double progress() const { return motion_.value(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startTimer();
    void stopTimer();
    void tick();
    bool canMove() const;
    void paintBlobs(QPainter& painter, const QList<FluidBlob>& from, const QList<FluidBlob>& to, double t) const;

    QList<QColor> blobColors_;
    QList<QColor> highlightColors_;
    double speed_;
    double blur_;
    double paintOpacity_ = 1;
    FluidRandom random_;
    QList<FluidBlob> base_;
    QList<FluidBlob> highlight_;
    QList<FluidBlob> baseFrom_;
    QList<FluidBlob> highlightFrom_;
    // From the blobs where they were drawn (0) to their new places (1).
    SettingsMotion motion_{1};
    platform::Timer timer_;
};

}  // namespace corvalle
