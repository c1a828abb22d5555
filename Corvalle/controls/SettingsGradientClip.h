#pragma once

#include "Corvalle/controls/FluidBlob.h"

#include <QColor>
#include <QList>
#include <QWidget>

namespace corvalle {

class SettingsFluidGradient;

// Content (text, symbols) painted with a fluid gradient of `colors`, which shows only where the
// content is drawn. Call refreshShape() when the content changes its look. [main]
class SettingsGradientClip : public QWidget {
    Q_OBJECT

public:
    SettingsGradientClip(QWidget* content, const QList<QColor>& colors, double speed, double blur, double opacity,
                         QWidget* parent = nullptr, FluidRandom random = {});

    SettingsFluidGradient* gradient() const { return gradient_; }
    void refreshShape();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
    SettingsFluidGradient* gradient_ = nullptr;
    bool shaping_ = false;
};

// `colors` in a uniformly random order.
QList<QColor> shuffledColors(QList<QColor> colors, const FluidRandom& random);

}  // namespace corvalle
