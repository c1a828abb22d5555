#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

class IconColorWell;

// An optional colour setting as a row: a well showing the stored colour, or the system colour
// while none is stored, and a "Reset" back to the system colour while one is. A picked colour is
// stored opaque, as its sRGB components. [main]
class AppearanceColorRow : public corvalle::SettingsRow {
    Q_OBJECT

public:
    AppearanceColorRow(const QString& title, const QString& description,
                       std::shared_ptr<corvalle::ValueBinding<std::optional<CodableColor>>> color,
                       std::function<QColor()> systemColor, QWidget* parent = nullptr);

    // What the colour chooser hands back.
    void choose(const QColor& color);
    void reset();

    QColor shownColor() const;
    IconColorWell* well() const { return well_; }
    corvalle::SettingsSecondaryButton* resetButton() const { return reset_; }

private:
    void refresh();

    std::shared_ptr<corvalle::ValueBinding<std::optional<CodableColor>>> color_;
    std::function<QColor()> systemColor_;
    IconColorWell* well_;
    corvalle::SettingsSecondaryButton* reset_;
};

}  // namespace varomint
