#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

#include <QString>

#include <functional>

namespace varomint {

// A section footer's plain button: a symbol and a caption in the icon tint of the settings
// window, dimmed while disabled. [main]
class FooterSymbolButton : public corvalle::SettingsPlainButton {
    Q_OBJECT

public:
    FooterSymbolButton(const QString& title, const QString& symbolName, std::function<void()> action,
                       QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    double opacityAt(bool hovered) const override;
    void paintButton(QPainter& painter) override;

private:
    QString symbol_;
};

}  // namespace varomint
