#pragma once

#include <QObject>

namespace varomint {

// Where the anchor lies along the dock's edge relative to the panel's centre, for contents that
// point back at it. Notifies only on a change; a NaN always counts as one.
class PanelAnchorProjection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    double crossAxisShift() const { return crossAxisShift_; }
    void setCrossAxisShift(double shift);

signals:
    void crossAxisShiftChanged(double shift);

private:
    double crossAxisShift_ = 0;
};

}  // namespace varomint
