#pragma once

#include <QLabel>

#include <optional>

namespace corvalle {

// Plain text in the primary colour at an opacity, or in a fixed colour, that follows its
// surroundings' colour scheme when that changes. [main]
class SettingsTintedLabel : public QLabel {
    Q_OBJECT

public:
    SettingsTintedLabel(const QString& text, const QFont& font, double primaryOpacity, QWidget* parent = nullptr);

    void setPrimaryOpacity(double opacity);
    void setFixedColor(std::optional<QColor> color);
    QColor textColor() const { return palette().color(QPalette::WindowText); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void apply();

    double opacity_;
    std::optional<QColor> fixed_;
    bool applying_ = false;
};

}  // namespace corvalle
