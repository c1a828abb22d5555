#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"

#include "Corvalle/controls/SettingsListAddLabel.h"

#include <QHBoxLayout>

namespace varomint {

SettingsListAddButton::SettingsListAddButton(const QString& title, QWidget* parent, int inset, const QString& symbol)
    : corvalle::SettingsPlainButton(parent), inset_(inset) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    label_ = new corvalle::SettingsListAddLabel(title, symbol, this);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QString SettingsListAddButton::title() const { return label_->title(); }

QSize SettingsListAddButton::sizeHint() const { return label_->sizeHint() + QSize(2 * inset_, 2 * inset_); }

QSize SettingsListAddButton::minimumSizeHint() const { return {0, sizeHint().height()}; }

}  // namespace varomint
