#include "Corvalle/controls/SettingsRow.h"

#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvalle {

SettingsRow::SettingsRow(const QString& title, std::optional<QString> description, QWidget* control, QWidget* parent)
    : SettingsStyledCard({}, parent), titles_(new SettingsTitleBlock(title, std::move(description), this)),
      control_(control) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titles_, 1, Qt::AlignVCenter);
    if (control_) {
        control_->setParent(this);
        layout->addWidget(control_, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
}

QString SettingsRow::title() const { return titles_->title()->text(); }

std::optional<QString> SettingsRow::description() const {
    if (!titles_->description()) return std::nullopt;
    return titles_->description()->text();
}

void SettingsRow::setDescription(std::optional<QString> description) { titles_->setDescription(std::move(description)); }

}  // namespace corvalle
