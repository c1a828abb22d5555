#include "VaroMint_Pro/settingspages/widgets/ListAddButton.h"

#include "Corvalle/controls/SettingsListAddLabel.h"

#include <QHBoxLayout>

namespace varomint {

ListAddButton::ListAddButton(const QString& title, const QString& symbol, QWidget* parent)
    : corvalle::SettingsPlainButton(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label_ = new corvalle::SettingsListAddLabel(title, symbol, this);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QString ListAddButton::title() const { return label_->title(); }
QSize ListAddButton::sizeHint() const { return label_->sizeHint(); }
QSize ListAddButton::minimumSizeHint() const { return {0, label_->sizeHint().height()}; }

}  // namespace varomint
