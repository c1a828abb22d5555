#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsPicker;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

// A plug-in's choice among texts: a menu whose chosen text is stored as a string on every
// change. A value among none of the options is kept as it is and selects nothing.
class PickerRow : public QWidget {
    Q_OBJECT

public:
    PickerRow(const QString& key, const QString& widgetId, const QString& label, const QStringList& options,
              const QString& defaultValue, QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    const QString& widgetId() const { return widgetId_; }
    const QString& label() const { return label_; }
    const QStringList& options() const { return options_; }
    QString value() const;
    corvalle::SettingsPicker* control() const { return control_; }

private:
    QString key_;
    QString widgetId_;
    QString label_;
    QStringList options_;
    std::shared_ptr<corvalle::ValueBinding<QString>> value_;
    corvalle::SettingsPicker* control_;
};

}  // namespace varomint
