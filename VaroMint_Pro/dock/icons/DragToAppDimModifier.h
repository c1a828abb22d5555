#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace varomint {

class DockSelectionState;

// Darkens an application tile while files dragged over the dock would be opened with it: the
// tile whose id is the selection's drag target is drawn at half opacity, every other one fully,
// each change easing out over 0.15 s. Owned by the tile. [main]
class DragToAppDimModifier : public QObject {
    Q_OBJECT

public:
    static constexpr double kTargetOpacity = 0.5;
    static constexpr double kDuration = 0.15;

    DragToAppDimModifier(QWidget* tile, QString iconId, QPointer<DockSelectionState> selection);

    void setIconId(const QString& iconId);
    void setSelection(QPointer<DockSelectionState> selection);
    static double targetOpacity(const QString& iconId, const std::optional<QString>& targetId);
    double opacity() const { return opacity_.value(); }

signals:
    // The tile became the drag's target, or stopped being it.
    void targetedChanged(bool targeted);

private:
    void follow();

    QPointer<QWidget> tile_;
    QString iconId_;
    QPointer<DockSelectionState> selection_;
    QMetaObject::Connection watching_;
    double target_ = 1.0;
    AnimatedValue opacity_;
};

}  // namespace varomint
