#include "Corvalle/controls/SettingsRow.h"

#include "Corvalle/controls/SettingsTextStyle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalle {

SettingsRow::SettingsRow(const QString& title, std::optional<QString> description, QWidget* control, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title, this)), description_(new QLabel(this)), control_(control) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_->setTextFormat(Qt::PlainText);
    description_->setTextFormat(Qt::PlainText);
    description_->setWordWrap(true);
    applySecondaryTextStyle(*description_, 1.5, 0.6);
    texts->addWidget(title_);
    texts->addWidget(description_);
    layout->addLayout(texts, 1);
    if (control_) {
        control_->setParent(this);
        layout->addWidget(control_, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    setDescription(std::move(description));
}

std::optional<QString> SettingsRow::description() const {
    if (description_->isHidden()) return std::nullopt;
    return description_->text();
}

void SettingsRow::setDescription(std::optional<QString> description) {
    description_->setText(description.value_or(QString()));
    description_->setHidden(!description);
}

}  // namespace corvalle
