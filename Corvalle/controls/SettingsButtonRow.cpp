#include "Corvalle/controls/SettingsButtonRow.h"

#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"

#include <QHBoxLayout>

namespace corvalle {

SettingsButtonRow::SettingsButtonRow(const QString& primaryTitle, std::function<void()> primaryAction,
                                     std::optional<QString> secondaryTitle, std::function<void()> secondaryAction,
                                     bool isPrimaryLoading, QWidget* parent)
    : QWidget(parent),
      primary_(new SettingsPrimaryButton(primaryTitle, std::nullopt, isPrimaryLoading, false, false,
                                         SettingsPrimaryButton::ButtonStyle::filled, std::move(primaryAction), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addStretch(1);
    if (secondaryTitle && secondaryAction) {
        secondary_ = new SettingsSecondaryButton(*secondaryTitle, std::nullopt, false, false, std::move(secondaryAction), this);
        layout->addWidget(secondary_, 0, Qt::AlignVCenter);
    }
    layout->addWidget(primary_, 0, Qt::AlignVCenter);
    layout->addStretch(1);
}

void SettingsButtonRow::setPrimaryLoading(bool loading) { primary_->setLoading(loading); }

}  // namespace corvalle
