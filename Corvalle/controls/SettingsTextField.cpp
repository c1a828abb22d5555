#include "Corvalle/controls/SettingsTextField.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace corvalle {

void showBoundText(QLineEdit& field, const QString& text) {
    if (field.text() == text) return;
    const int caret = field.cursorPosition();
    field.setText(text);
    field.setCursorPosition(std::min(caret, int(text.size())));
}

SettingsTextField::SettingsTextField(const QString& title, const QString& placeholder,
                                     std::shared_ptr<ValueBinding<QString>> text, QWidget* parent)
    : SettingsTextField(title, placeholder, std::move(text), false, parent) {}

SettingsTextField::SettingsTextField(const QString& title, const QString& placeholder,
                                     std::shared_ptr<ValueBinding<QString>> text, bool secure, QWidget* parent)
    : SettingsStyledCard({}, parent), text_(std::move(text)), field_(new QLineEdit(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(settingsLabel(title, settingsFont(SettingsFont::headline, font()), std::nullopt, this));
    row->addStretch(1);
    row->addWidget(field_, 1);
    field_->setMaximumWidth(200);
    field_->setPlaceholderText(placeholder);
    if (secure) field_->setEchoMode(QLineEdit::Password);
    field_->setText(text_->value());
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& t) { text_->setValue(t); });
    text_->follow([this](const QString& t) { showBoundText(*field_, t); });
}

}  // namespace corvalle
