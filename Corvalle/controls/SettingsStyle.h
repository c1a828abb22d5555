#pragma once

#include <QWidget>

namespace corvalle {

// The settings library's rounded row card: its look, from the colour scheme of the palette.
struct SettingsStyle {
    bool highlighted = false;
    double cornerRadius = 12;
    double horizontalPadding = 16;
    double verticalPadding = 12;
    bool operator==(const SettingsStyle&) const = default;
};

// Content on the row card: give the card a layout; its contents margins are the padding.
class SettingsStyledCard : public QWidget {
    Q_OBJECT

public:
    explicit SettingsStyledCard(SettingsStyle style, QWidget* parent = nullptr);

    const SettingsStyle& style() const { return style_; }
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsStyle style_;
};

}  // namespace corvalle
