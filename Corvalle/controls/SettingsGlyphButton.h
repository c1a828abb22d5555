#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace corvalle {

// A bare symbol as a button (clear, paste, delete): no card, the symbol's colour its only
// look; dimmed while disabled. [main]
class SettingsGlyphButton : public SettingsPlainButton {
    Q_OBJECT

public:
    SettingsGlyphButton(const QString& symbolName, double pointSize, std::function<void()> action,
                        QWidget* parent = nullptr);

    // None: the library's icon colour.
    void setTint(std::optional<QColor> tint);
    QString symbolName() const { return symbol_; }
    QSize sizeHint() const override;

protected:
    double opacity() const override { return isEnabled() ? 1 : 0.45; }
    void paintButton(QPainter& painter) override;

private:
    QString symbol_;
    double pointSize_;
    std::optional<QColor> tint_;
};

}  // namespace corvalle
