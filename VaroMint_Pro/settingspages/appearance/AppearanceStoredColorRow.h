#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

#include <functional>
#include <memory>

class QColor;

namespace varomint {

class IconColorWell;

// A colour setting with its well: it shows the stored colour opaque and stores a picked colour
// as its sRGB red, green and blue, never its opacity. No reset: the key always holds a colour.
// [main]
class AppearanceStoredColorRow : public corvalle::SettingsRow {
    Q_OBJECT

public:
    AppearanceStoredColorRow(const QString& title, const QString& description, const SettingsKey<CodableColor>& key,
                       QWidget* parent = nullptr);

    // What the well hands back once a colour is picked.
    void choose(const QColor& picked);
    IconColorWell* well() const { return well_; }

private:
    using Sink = std::shared_ptr<std::function<void(const QColor&)>>;
    AppearanceStoredColorRow(const QString& title, const QString& description, const SettingsKey<CodableColor>& key,
                       Sink sink, QWidget* parent);
    void refresh();

    const SettingsKey<CodableColor>& key_;
    IconColorWell* well_;
};

}  // namespace varomint
