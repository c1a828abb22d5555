#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QtGlobal>

#include <optional>

namespace quellarix {

// The application's focused window, when it has one the window server knows.
std::optional<quint32> focusedWindowID(const platform::RunningApplication& application);

}  // namespace quellarix
