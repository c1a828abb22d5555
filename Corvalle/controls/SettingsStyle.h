#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace corvalle {

struct SettingsColors;

// The settings library's rounded row card: its corner, padding and accent wash.
struct SettingsStyle {
    bool highlighted = false;
    double cornerRadius = 14;
    double horizontalPadding = 10;
    double verticalPadding = 8;
    bool operator==(const SettingsStyle&) const = default;
};

// The card's three layers in one colour scheme; no wash unless highlighted.
struct SettingsCardLayers {
    QColor fill;
    std::optional<QColor> wash;
    QColor outline;
    double outlineWidth = 0.5;
};
SettingsCardLayers settingsCardLayers(const SettingsColors& colors, bool highlighted);

// Content on the row card: give the card a layout; its contents margins are the padding.
class SettingsStyledCard : public QWidget {
    Q_OBJECT

public:
    explicit SettingsStyledCard(SettingsStyle style = {}, QWidget* parent = nullptr);

    const SettingsStyle& style() const { return style_; }
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsStyle style_;
};

// `content` set in by `width` points, stretched over the rest of the width.
QWidget* settingsIndented(QWidget* content, double width, QWidget* parent = nullptr);

}  // namespace corvalle
