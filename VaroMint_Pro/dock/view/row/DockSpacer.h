#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QWidget>

namespace varomint {

// The empty gap of a spacer item: a transparent square half an icon a side. [main]
class DockSpacer : public QWidget {
    Q_OBJECT

public:
    DockSpacer(QString id, DockPosition position, double iconSize, QWidget* parent = nullptr);

    DockPosition position() const { return position_; }
    double iconSize() const { return iconSize_; }
    QSize sizeHint() const override;

private:
    DockPosition position_;
    double iconSize_;
};

}  // namespace varomint
