#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsToggle;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

// A plug-in's on/off option: a switch whose state is stored as a boolean on every change.
class ToggleRow : public QWidget {
    Q_OBJECT

public:
    ToggleRow(const QString& key, const QString& widgetId, const QString& label, bool defaultValue,
              QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    const QString& widgetId() const { return widgetId_; }
    const QString& label() const { return label_; }
    bool value() const;
    corvalle::SettingsToggle* control() const { return control_; }

private:
    QString key_;
    QString widgetId_;
    QString label_;
    std::shared_ptr<corvalle::ValueBinding<bool>> value_;
    corvalle::SettingsToggle* control_;
};

}  // namespace varomint
