#pragma once

#include "Corvalle/controls/SettingsSection.h"
#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QPointer>

namespace varomint {

struct PreviewContextKeys;

// "List Appearance": how the compact list of one preview surface looks. Writes only its
// context's keys. [main]
class PreviewCompactAppearanceSettings : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit PreviewCompactAppearanceSettings(PreviewContext context, QWidget* parent = nullptr);

    PreviewContext context() const { return context_; }

private:
    // The icon size slider resets to the automatic size of the current item size, so it is made
    // anew when the item size changes.
    void placeIconSizeSlider();

    PreviewContext context_;
    const PreviewContextKeys& keys_;
    QWidget* iconSizeSlot_;
    QPointer<QWidget> iconSizeSlider_;
};

}  // namespace varomint
