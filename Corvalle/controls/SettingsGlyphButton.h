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

    // A fixed colour; none takes the primary colour at the symbol's opacity.
    void setTint(std::optional<QColor> tint);
    // The opacity of the primary colour, the library's icon tint unless set.
    void setPrimaryOpacity(double opacity);
    QString symbolName() const { return symbol_; }
    // Degrees clockwise about the centre.
    void setRotation(double degrees);
    QSize sizeHint() const override;

protected:
    double opacity() const override { return isEnabled() ? 1 : 0.45; }
    void paintButton(QPainter& painter) override;

private:
    QString symbol_;
    double pointSize_;
    std::optional<QColor> tint_;
    double rotation_ = 0;
    double opacity_;
};

// A symbol shown as decoration: the glyph without an action, letting clicks through.
QWidget* settingsSymbol(const QString& symbolName, double pointSize, std::optional<QColor> tint, QWidget* parent);

}  // namespace corvalle
