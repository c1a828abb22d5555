#pragma once

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsPicker.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace varomint {

// One option of an enumeration's picker: the case's localized title, standing for the case.
template <typename T>
struct PickerOption {
    T value;
    QString title;
};

template <typename T>
PickerOption<T> pickerOptionLabel(T value, const std::function<QString(T)>& title) {
    return {value, title(value)};
}

// A picker over `options` in their order: it shows the stored case's option as chosen (none when
// the stored case is not offered) and stores the case picked.
template <typename T>
corvalle::SettingsPicker* settingsEnumPicker(const QString& title, const QString& description,
                                             std::shared_ptr<corvalle::ValueBinding<T>> value,
                                             const std::vector<PickerOption<T>>& options, QWidget* parent = nullptr) {
    QStringList titles;
    std::vector<T> cases;
    for (const PickerOption<T>& option : options) {
        titles.append(option.title);
        cases.push_back(option.value);
    }
    return new corvalle::SettingsPicker(title, description, std::nullopt, titles,
                                        corvalle::choiceBinding(std::move(value), std::move(cases)), parent);
}

}  // namespace varomint
