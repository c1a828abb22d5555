#pragma once

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/cards/ChoiceCardOption.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace corvalle {
class SettingsTitleBlock;
}

namespace varomint {

class ChoiceCard;

// An enumerated setting shown as a row of cards, a sample drawing above each choice's name, the
// chosen card outlined in the accent colour. It writes only through its binding. [main]
class SettingsChoiceCards : public QWidget {
    Q_OBJECT

public:
    struct Card {
        QString title;
        std::function<QWidget*()> preview;
    };

    // `selection` is the position of the chosen card, -1 when none matches. An empty `title`
    // shows no heading, and so no description either.
    SettingsChoiceCards(const QString& title, const std::optional<QString>& description,
                        std::shared_ptr<corvalle::ValueBinding<int>> selection, QList<Card> cards, double previewHeight,
                        QWidget* parent = nullptr);

    int count() const;
    QAbstractButton* card(int position) const;
    int selected() const;
    // Null without a title.
    corvalle::SettingsTitleBlock* heading() const { return heading_; }
    // How selected card `position` looks now, 0 to 1: it follows a tap on a spring.
    double selectionLook(int position) const;

private:
    void tap(int position);
    void follow(int position);

    std::shared_ptr<corvalle::ValueBinding<int>> selection_;
    corvalle::SettingsTitleBlock* heading_ = nullptr;
    QList<ChoiceCard*> cards_;
    // The card a tap chose and the animation speed at the tap, until the binding reports it.
    struct Tap {
        int position;
        double speed;
    };
    std::optional<Tap> pendingTap_;
};

template <typename T>
SettingsChoiceCards* settingsChoiceCards(const QString& title, const std::optional<QString>& description,
                                         std::shared_ptr<corvalle::ValueBinding<T>> selection,
                                         const std::vector<ChoiceCardOption<T>>& options, double previewHeight,
                                         QWidget* parent = nullptr) {
    std::vector<T> values;
    QList<SettingsChoiceCards::Card> cards;
    for (const ChoiceCardOption<T>& option : options) {
        values.push_back(option.value);
        cards.append({option.title, option.preview});
    }
    return new SettingsChoiceCards(title, description, corvalle::choiceBinding(std::move(selection), std::move(values)),
                                   std::move(cards), previewHeight, parent);
}

}  // namespace varomint
