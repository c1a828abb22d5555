#pragma once

#include "Corvalle/controls/SliderRange.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsSlider;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

// A plug-in's number option: a slider whose value is stored as a double at every step, its
// value text without decimals whatever the step, resetting to the declared default.
class SliderRow : public QWidget {
    Q_OBJECT

public:
    SliderRow(const QString& key, const QString& widgetId, const QString& label, corvalle::SliderRange range,
              double step, double defaultValue, QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    const QString& widgetId() const { return widgetId_; }
    const QString& label() const { return label_; }
    corvalle::SliderRange range() const { return range_; }
    double step() const { return step_; }
    double defaultValue() const { return defaultValue_; }
    double value() const;
    corvalle::SettingsSlider* control() const { return control_; }

private:
    QString key_;
    QString widgetId_;
    QString label_;
    corvalle::SliderRange range_;
    double step_;
    double defaultValue_;
    std::shared_ptr<corvalle::ValueBinding<double>> value_;
    corvalle::SettingsSlider* control_;
};

}  // namespace varomint
