#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsTextField;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

// A plug-in's text option: a field whose whole text is stored as a string after every edit;
// an emptied field stores the empty string.
class TextFieldRow : public QWidget {
    Q_OBJECT

public:
    TextFieldRow(const QString& key, const QString& widgetId, const QString& label, const QString& placeholder,
                 const QString& defaultValue, QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    const QString& widgetId() const { return widgetId_; }
    const QString& label() const { return label_; }
    const QString& placeholder() const { return placeholder_; }
    QString value() const;
    corvalle::SettingsTextField* control() const { return control_; }

private:
    QString key_;
    QString widgetId_;
    QString label_;
    QString placeholder_;
    std::shared_ptr<corvalle::ValueBinding<QString>> value_;
    corvalle::SettingsTextField* control_;
};

}  // namespace varomint
