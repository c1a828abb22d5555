#include "Corvalle/controls/SettingsCustomToggle.h"

#include "Corvalle/controls/SettingsButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include <QHBoxLayout>

namespace corvalle {

SettingsCustomToggle::SettingsCustomToggle(const QString& title, const QString& description, const QString& onLabel,
                                           const QString& offLabel, std::shared_ptr<ValueBinding<bool>> isOn,
                                           QWidget* parent)
    : SettingsStyledCard({}, parent), onLabel_(onLabel), offLabel_(offLabel), isOn_(std::move(isOn)),
      button_(new SettingsButton(offLabel, false, [this] { isOn_->setValue(!isOn_->value()); }, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new SettingsTitleBlock(title, optionalDescription(description), this), 1);
    row->addSpacing(4);
    row->addWidget(button_, 0, Qt::AlignVCenter);
    row->addSpacing(4);
    show(isOn_->value());
    isOn_->follow([this](const bool& on) { show(on); });
}

void SettingsCustomToggle::show(bool on) {
    button_->setTitle(on ? onLabel_ : offLabel_);
    button_->setHighlighted(on);
}

}  // namespace corvalle
