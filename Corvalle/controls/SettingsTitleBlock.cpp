#include "Corvalle/controls/SettingsTitleBlock.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTintedLabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvalle {

QLabel* settingsLabel(const QString& text, const QFont& font, std::optional<double> primaryOpacity, QWidget* parent) {
    if (primaryOpacity) return new SettingsTintedLabel(text, font, *primaryOpacity, parent);
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

SettingsTitleBlock::SettingsTitleBlock(const QString& title, std::optional<QString> description, QWidget* parent)
    : QWidget(parent), title_(settingsLabel(title, settingsFont(SettingsFont::headline, font()), std::nullopt, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(title_);
    setDescription(std::move(description));
}

void SettingsTitleBlock::setDescription(std::optional<QString> description) {
    if (!description) {
        delete description_;
        description_ = nullptr;
        return;
    }
    if (!description_) {
        description_ = settingsLabel({}, settingsFont(SettingsFont::body, font()), kSecondaryTextOpacity, this);
        description_->setWordWrap(true);
        layout()->addWidget(description_);
    }
    description_->setText(*description);
}

}  // namespace corvalle
