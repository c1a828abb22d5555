#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QWidget>

namespace corvalle {

// The new-setting dot: a red circle 6 points across in its parent's top-trailing corner,
// following the parent's size. Shown on screen it scales in from nothing and fades in, and it
// scales and fades out before it is hidden. [main]
class SettingsNewBadgeDot : public QWidget {
    Q_OBJECT

public:
    // How long the dot takes to scale in or out.
    static constexpr platform::Duration kPresenceTime{200'000'000};

    explicit SettingsNewBadgeDot(QWidget* parent);

    void setVisible(bool visible) override;
    // Whether the dot is meant to show, while it may still be scaling out.
    bool isShown() const { return shown_; }
    // 0 gone, 1 fully in.
    double presence() const { return presence_.value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void presenceChanged();

    bool shown_ = true;
    SettingsMotion presence_{1};
};

}  // namespace corvalle
