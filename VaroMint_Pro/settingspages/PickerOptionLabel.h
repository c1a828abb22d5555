#pragma once

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "VaroMint_Pro/settings/EnumTraits.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace varomint {

// One option of a settings picker: the case's title, selecting exactly that case.
template <typename E>
struct PickerOption {
    QString label;
    E value;
};

template <typename E, typename Title>
PickerOption<E> pickerOptionLabel(E value, Title&& title) {
    return {title(value), value};
}

// An option per case of the enumeration, in declaration order.
template <SettingsEnum E, typename Title>
QList<PickerOption<E>> pickerOptions(Title&& title) {
    QList<PickerOption<E>> options;
    for (const EnumCase<E>& c : allCases<E>()) options.append(pickerOptionLabel(c.value, title));
    return options;
}

// A picker row over the options, in their order, bound to `selection`; a stored value among
// none of the options selects nothing.
template <typename E>
corvalle::SettingsPicker* settingsEnumPicker(const QString& title, const QString& description,
                                             const QList<PickerOption<E>>& options,
                                             std::shared_ptr<corvalle::ValueBinding<E>> selection) {
    QStringList labels;
    std::vector<E> values;
    for (const PickerOption<E>& option : options) {
        labels.append(option.label);
        values.push_back(option.value);
    }
    return new corvalle::SettingsPicker(title, description, std::nullopt, labels,
                                        corvalle::choiceBinding(std::move(selection), std::move(values)));
}

}  // namespace varomint
