#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace corvalle {
class SettingsCGFloatSlider;
}

namespace varomint {

// The size of a widget's content inside its slot, 0.5 to 1.5 in steps of 0.05, for a widget of
// any type; a searchable setting when given a search id. [main]
class WidgetContentScaleSlider : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMinimum = 0.5;
    static constexpr double kMaximum = 1.5;
    static constexpr double kStep = 0.05;

    WidgetContentScaleSlider(Binding<WidgetInstance> instance, std::optional<QString> searchTargetID,
                             QWidget* parent = nullptr);

    corvalle::SettingsCGFloatSlider* slider() const { return slider_; }

private:
    corvalle::SettingsCGFloatSlider* slider_;
};

}  // namespace varomint
