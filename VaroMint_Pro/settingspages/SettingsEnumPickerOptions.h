#pragma once

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varomint {

// One option of a picker over an enumeration: the case and its localized title.
template <typename E>
struct PickerOption {
    E value;
    QString title;
};

// The option showing `value` by the enumeration's title function.
template <typename E, typename TitleOf>
PickerOption<E> pickerOptionLabel(E value, TitleOf title) {
    return {value, title(value)};
}

// An option per case of the enumeration, in declaration order.
template <SettingsEnum E, typename TitleOf>
std::vector<PickerOption<E>> pickerOptions(TitleOf title) {
    std::vector<PickerOption<E>> options;
    for (const EnumCase<E>& c : allCases<E>()) options.push_back(pickerOptionLabel(c.value, title));
    return options;
}

// A picker whose options are `options` in the order given; each selects exactly its case, and a
// stored value among none of them selects nothing. [main]
template <typename E>
corvalle::SettingsPicker* settingsEnumPicker(const QString& title, const QString& description,
                                             std::optional<QString> footnote, const std::vector<PickerOption<E>>& options,
                                             std::shared_ptr<corvalle::ValueBinding<E>> value, QWidget* parent = nullptr) {
    QStringList titles;
    std::vector<E> cases;
    for (const PickerOption<E>& option : options) {
        titles.append(option.title);
        cases.push_back(option.value);
    }
    return new corvalle::SettingsPicker(title, description, std::move(footnote), titles,
                                        corvalle::choiceBinding(std::move(value), std::move(cases)), parent);
}

template <typename E>
corvalle::SettingsPicker* settingsEnumPicker(const QString& title, const QString& description,
                                             const std::vector<PickerOption<E>>& options,
                                             std::shared_ptr<corvalle::ValueBinding<E>> value) {
    return settingsEnumPicker(title, description, std::nullopt, options, std::move(value));
}

}  // namespace varomint
