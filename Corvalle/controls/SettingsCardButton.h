#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsPlainButton.h"

#include <QString>
#include <QUrl>

#include <functional>

#include <optional>

namespace corvalle {

// A button whose label sits on the settings card and fades to 0.7 under the pointer; the base
// of the library's text, symbol, danger and link buttons. [main]
class SettingsCardButton : public SettingsPlainButton {
    Q_OBJECT

public:
    SettingsCardButton(std::optional<QString> symbolName, std::optional<QString> title, bool highlighted,
                       QWidget* parent = nullptr);

    std::optional<QString> symbolName() const { return symbol_; }
    std::optional<QString> title() const { return title_; }
    void setTitle(std::optional<QString> title);
    bool isHighlighted() const { return highlighted_; }
    // 0 plain, 1 highlighted: the look on its way after a change, on the state spring.
    double highlightAmount() const { return highlight_.value(); }
    void setHighlighted(bool highlighted);
    // The label's colour; none follows the palette.
    void setTint(std::optional<QColor> tint);

    QSize sizeHint() const override;

protected:
    double opacityAt(bool hovered) const override { return hovered ? 0.7 : 1; }
    void paintButton(QPainter& painter) override;

private:
    std::optional<QString> symbol_;
    std::optional<QString> title_;
    bool highlighted_;
    std::optional<QColor> tint_;
    SettingsMotion highlight_;
};

}  // namespace corvalle
