#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"

#include "Corvalle/controls/SettingsListAddLabel.h"

#include <QHBoxLayout>

namespace varomint {

namespace {
constexpr int kInset = 8;
}

SettingsListAddButton::SettingsListAddButton(const QString& title, QWidget* parent)
    : corvalle::SettingsPlainButton(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    label_ = new corvalle::SettingsListAddLabel(title, QStringLiteral("plus"), this);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString SettingsListAddButton::title() const { return label_->title(); }

QSize SettingsListAddButton::sizeHint() const { return label_->sizeHint() + QSize(2 * kInset, 2 * kInset); }

QSize SettingsListAddButton::minimumSizeHint() const { return {0, sizeHint().height()}; }

}  // namespace varomint
