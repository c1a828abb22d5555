#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsPlainButton.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// A small filled button with a short white caption on its tint (the accent unless given); while
// busy it shows a small spinner in a frame 60 points wide instead, and takes no clicks. [main]
class ProminentSmallButton : public corvalle::SettingsPlainButton {
    Q_OBJECT

public:
    static constexpr int kBusyWidth = 60;

    ProminentSmallButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);

    void setTint(std::optional<QColor> tint);
    std::optional<QColor> tint() const { return tint_; }
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    double opacityAt(bool) const override { return isEnabled() ? 1 : 0.5; }
    void paintButton(QPainter& painter) override;

private:
    void turn();

    std::optional<QColor> tint_;
    bool busy_ = false;
    corvalle::SettingsMotion spin_;
};

}  // namespace varomint
