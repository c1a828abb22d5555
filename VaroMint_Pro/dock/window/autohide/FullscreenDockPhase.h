#pragma once

#include <QStringView>

namespace varomint {

// The phase of a dock over a full-screen space (or a covering window, or show desktop).
enum class FullscreenDockPhase { none, hidden, revealed, dismissing };

// The case name, as the log writes it.
QStringView logText(FullscreenDockPhase phase);

}  // namespace varomint
