#pragma once

#include "Corvalle/controls/SettingsCardLayers.h"

#include <QWidget>

namespace corvalle {

// The settings library's rounded row card: its corner, padding and accent wash.
struct SettingsStyle {
    bool highlighted = false;
    double cornerRadius = 14;
    double horizontalPadding = 10;
    double verticalPadding = 8;
    bool operator==(const SettingsStyle&) const = default;
};

// Content on the row card: give the card a layout; its contents margins are the padding.
class SettingsStyledCard : public QWidget {
    Q_OBJECT

public:
    explicit SettingsStyledCard(SettingsStyle style = {}, QWidget* parent = nullptr);

    const SettingsStyle& style() const { return style_; }
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SettingsCardOverlay;
    void paintOverlay(QWidget& overlay, const QRect& area);

    SettingsStyle style_;
    QWidget* overlay_ = nullptr;
};

// `content` set in by `width` points, stretched over the rest of the width.
QWidget* settingsIndented(QWidget* content, double width, QWidget* parent = nullptr);

}  // namespace corvalle
