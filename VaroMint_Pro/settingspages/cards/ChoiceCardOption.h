#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace varomint {

// One card of a choice-card picker: the value it selects, its caption (already localized) and a
// maker of its sample drawing.
template <typename T>
struct ChoiceCardOption {
    T value;
    QString title;
    std::function<QWidget*()> preview;
};

}  // namespace varomint
