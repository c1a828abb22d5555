#include "VaroMint_Pro/switcher/SwitcherInitialSelection.h"

namespace varomint {

qsizetype initialSwitcherSelection(const QList<bool>& isFocused, SwitcherDirection direction,
                                   bool startOnSecondWindow) {
    const qsizetype count = isFocused.size();
    if (count < 2) return 0;
    const qsizetype start = direction == SwitcherDirection::backward ? count - 1
                            : startOnSecondWindow                    ? 1
                                                                     : 0;
    if (!isFocused[start]) return start;
    const qsizetype unfocused = isFocused.indexOf(false);
    return unfocused >= 0 ? unfocused : start;
}

}  // namespace varomint
