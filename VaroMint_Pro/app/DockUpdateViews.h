#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/view/modifiers/DockProgressFillView.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

namespace varomint {

class UpdateServiceProtocol;

// The part of `area` the update fill covers: from the leading edge of a horizontal dock, from
// the bottom of a vertical one (left, right); a negative or undefined length counts as 0.
QRectF dockProgressFillRect(const QRectF& area, double progress, DockPosition position);

// The fill drawn over the dock during an update's download, extraction and installation.
// Changes of progress move linearly over 0.25 s on the platform clock. [main]
class DockProgressFill : public DockProgressFillView {
    Q_OBJECT

public:
    static constexpr platform::Duration kAnimationDuration = std::chrono::milliseconds(250);

    DockProgressFill(DockPosition position, QWidget* parent = nullptr);
    void setProgress(double progress) override;
    double shownProgress() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockPosition position_;
    double shown_ = 0;
    Animation animation_;
};

// An 8-point accent dot, shown exactly while an update is available. [main]
class UpdateNotificationDot : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDiameter = 8;

    explicit UpdateNotificationDot(UpdateServiceProtocol& service, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {kDiameter, kDiameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    UpdateServiceProtocol& service_;
};

}  // namespace varomint
