#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSettingsPage.h"

#include <QPointer>

#include <memory>

namespace varomint {

// The magnification mode over the two settings that hold it: off is `none` whatever the style;
// on, the style names the mode. Picking a mode writes the switch first, then the style, and
// `none` leaves the style alone. [main]
class MagnificationModeBinding final : public corvalle::ValueBinding<AppearanceSettingsPage::MagnificationMode> {
public:
    using Mode = AppearanceSettingsPage::MagnificationMode;

    // The observations live as long as `owner`.
    explicit MagnificationModeBinding(QObject* owner);
    ~MagnificationModeBinding() override;

    Mode value() const override;
    void setValue(const Mode& mode) override;
    void follow(Follower follower) override;

private:
    std::shared_ptr<Follower> follower_;
    QPointer<QObject> observations_;
};

}  // namespace varomint
