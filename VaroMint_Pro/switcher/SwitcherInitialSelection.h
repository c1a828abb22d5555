#pragma once

#include <QList>

namespace varomint {

// Whether a session starts moving forward or backward through its list.
enum class SwitcherDirection { forward, backward };

// The index selected when a session's list is known. `isFocused` holds one flag per listed
// window, set for the window that has focus. A forward start begins on the second window when
// `startOnSecondWindow` is set, a backward one on the last; the focused window is skipped.
qsizetype initialSwitcherSelection(const QList<bool>& isFocused, SwitcherDirection direction,
                                   bool startOnSecondWindow);

}  // namespace varomint
