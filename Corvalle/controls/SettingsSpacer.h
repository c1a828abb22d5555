#pragma once

#include <QWidget>

#include <optional>

namespace corvalle {

// A flexible gap, at least `minHeight` points high when given.
QWidget* settingsSpacer(std::optional<double> minHeight, QWidget* parent = nullptr);

}  // namespace corvalle
