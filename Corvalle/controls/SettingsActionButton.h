#pragma once

#include "Corvalle/controls/SettingsButtonLabel.h"
#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsPlainButton.h"

#include <QString>

#include <functional>
#include <optional>

namespace corvalle {

// What the settings window's action buttons share: a title after an optional symbol, a spinner
// in the symbol's place while loading, and no action while loading or disabled. [main]
class SettingsActionButton : public SettingsPlainButton {
    Q_OBJECT

public:
    SettingsActionButton(const QString& title, std::optional<QString> symbolName, bool isLoading, bool isDisabled,
                         std::function<void()> action, QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const { return loading_; }
    // The spinner's turn in degrees; it turns once every 0.9 s while loading.
    double spinnerAngle() const { return spin_.value(); }
    void setDisabled(bool disabled);
    bool isDisabled() const { return disabled_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The label in `color`, padded 16 by 8, at least 32 high.
    void paintLabel(QPainter& painter, const QColor& color);
    // The rectangle the background shapes fill.
    QRectF shapeRect() const;

private:
    SettingsButtonLabel label(const QColor& color) const;
    void refresh();
    // One turn of the spinner, begun again each time it ends while loading.
    void turn();

    QString title_;
    std::optional<QString> symbolName_;
    bool loading_;
    bool disabled_;
    SettingsMotion spin_;
};

}  // namespace corvalle
