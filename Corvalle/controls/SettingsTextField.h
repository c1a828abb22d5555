#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace corvalle {

// A title and, at the trailing edge, a single-line field at most 200 points wide that writes
// every keystroke; the secure form masks the characters. [main]
class SettingsTextField : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsTextField(const QString& title, const QString& placeholder, std::shared_ptr<ValueBinding<QString>> text,
                      QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }

protected:
    SettingsTextField(const QString& title, const QString& placeholder, std::shared_ptr<ValueBinding<QString>> text,
                      bool secure, QWidget* parent);

private:
    std::shared_ptr<ValueBinding<QString>> text_;
    QLineEdit* field_;
};

// Shows `text` in `field` unless it already does, keeping the caret where the user left it.
void showBoundText(QLineEdit& field, const QString& text);

}  // namespace corvalle
