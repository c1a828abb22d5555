#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

class QObject;

namespace corvalle {
class SettingsCGFloatSlider;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

// An app header's icon size, where 0 means automatic: an "Automatic Icon Size" switch (on
// exactly at 0; off writes `manualSize`) and the "App Icon Size" slider, present only while the
// stored size is above 0. [main]
struct AppIconSizeRows {
    struct Texts {
        QString automaticDescription;
        QString sliderDescription;
        // The switch's search and badge id.
        QString id;
    };

    corvalle::SettingsToggle* automatic;
    corvalle::SettingsCGFloatSlider* size;

    // The slider is hidden here only once it has a parent: call `followKey` after placing both.
    static AppIconSizeRows make(QObject* owner, const SettingsKey<double>& key, double manualSize, const Texts& texts);
    void followKey(const SettingsKey<double>& key) const;
};

}  // namespace varomint
