#pragma once

#include <QWidget>

namespace varomint {

// The fill drawn over the dock while an update downloads, extracts and installs; the
// application shell draws it. [main]
class DockProgressFillView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The fraction of the dock the fill covers, from 0 to 1.
    virtual void setProgress(double fraction) = 0;
};

}  // namespace varomint
