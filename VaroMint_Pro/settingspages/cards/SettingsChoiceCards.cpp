#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace varomint {

SettingsChoiceCards::SettingsChoiceCards(const QString& /*title*/, const std::optional<QString>& /*description*/,
                                         std::shared_ptr<corvalle::ValueBinding<int>> selection, QList<Card> cards,
                                         double /*previewHeight*/, QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)) {
    auto* row = new QHBoxLayout(this);
    for (int i = 0; i < cards.size(); ++i) {
        auto* button = new QPushButton(cards[i].title, this);
        connect(button, &QPushButton::clicked, this, [this, i] { selection_->setValue(i); });
        row->addWidget(button);
        cards_.append(button);
    }
}

int SettingsChoiceCards::count() const { return int(cards_.size()); }
QAbstractButton* SettingsChoiceCards::card(int position) const { return cards_.value(position); }
int SettingsChoiceCards::selected() const { return selection_->value(); }

}  // namespace varomint
