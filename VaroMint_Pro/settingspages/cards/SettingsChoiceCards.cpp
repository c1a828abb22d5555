#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/settingspages/cards/ChoiceCard.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace varomint {

SettingsChoiceCards::SettingsChoiceCards(const QString& title, const std::optional<QString>& description,
                                         std::shared_ptr<corvalle::ValueBinding<int>> selection, QList<Card> cards,
                                         double previewHeight, QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* plate = new corvalle::SettingsStyledCard({}, this);
    outer->addWidget(plate);

    auto* column = new QVBoxLayout(plate);
    column->setSpacing(10);
    if (!title.isEmpty()) {
        heading_ = new corvalle::SettingsTitleBlock(title, corvalle::optionalDescription(description.value_or(QString())), plate);
        column->addWidget(heading_);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    column->addLayout(row);

    const int chosen = selection_->value();
    for (int i = 0; i < cards.size(); ++i) {
        QWidget* preview = cards[i].preview ? cards[i].preview() : nullptr;
        auto* card = new ChoiceCard(cards[i].title, preview, previewHeight, plate);
        card->setSelected(i == chosen);
        connect(card, &QAbstractButton::clicked, this, [this, i] { tap(i); });
        row->addWidget(card, 1);
        cards_.append(card);
    }
    selection_->follow([this](const int& position) { follow(position); });
}

int SettingsChoiceCards::count() const { return int(cards_.size()); }
QAbstractButton* SettingsChoiceCards::card(int position) const { return cards_.value(position); }
int SettingsChoiceCards::selected() const { return selection_->value(); }

double SettingsChoiceCards::selectionLook(int position) const {
    const ChoiceCard* card = cards_.value(position);
    return card ? card->look() : 0;
}

void SettingsChoiceCards::tap(int position) {
    // The chosen card already looks chosen; its value is written again all the same.
    if (selection_->value() != position) pendingTap_ = Tap{position, currentAnimationSpeed()};
    selection_->setValue(position);
}

void SettingsChoiceCards::follow(int position) {
    const std::optional<Tap> tap = std::exchange(pendingTap_, std::nullopt);
    const bool springs = tap && tap->position == position;
    for (int i = 0; i < cards_.size(); ++i) {
        if (springs) cards_[i]->springSelected(i == position, tap->speed);
        else cards_[i]->setSelected(i == position);
    }
}

}  // namespace varomint
