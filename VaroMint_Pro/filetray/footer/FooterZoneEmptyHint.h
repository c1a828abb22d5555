#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QString>
#include <QWidget>

namespace varomint {

// A page's quiet note that it has nothing to show: its symbol and a short message, side by side
// on a bottom or top dock, stacked on a left or right one. Takes no pointer events. [main]
class FooterZoneEmptyHint : public QWidget {
    Q_OBJECT

public:
    FooterZoneEmptyHint(QString systemImage, QString message, double iconSize, DockPosition dockPosition,
                        QWidget* parent = nullptr);

    const QString& systemImage() const { return systemImage_; }
    const QString& message() const { return message_; }
    double symbolPointSize() const { return iconSize_ * 0.3; }
    double spacing() const { return isVertical(dockPosition_) ? 4 : 6; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString systemImage_;
    QString message_;
    double iconSize_;
    DockPosition dockPosition_;
};

}  // namespace varomint
