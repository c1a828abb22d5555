#include "VaroMint_Pro/settingspages/controlcenter/ControlPanelSectionOrder.h"

#include <algorithm>

namespace varomint {

namespace {

QList<ControlPanelSection> withFlag(const QList<ControlPanelSection>& stored, bool enabled) {
    QList<ControlPanelSection> out;
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(out),
                 [enabled](const ControlPanelSection& s) { return s.isEnabled == enabled; });
    return out;
}

}  // namespace

QList<ControlPanelSection> ControlPanelSectionOrder::enabledSections(const QList<ControlPanelSection>& stored) {
    return withFlag(stored, true);
}

QList<ControlPanelSection> ControlPanelSectionOrder::disabledSections(const QList<ControlPanelSection>& stored) {
    return withFlag(stored, false);
}

QList<ControlPanelSection> ControlPanelSectionOrder::storingOrder(const QList<ControlPanelSection>& stored,
                                                                  const QList<ControlPanelSection>& reordered) {
    return reordered + disabledSections(stored);
}

QList<ControlPanelSection> ControlPanelSectionOrder::settingEnabled(QList<ControlPanelSection> stored,
                                                                    const QString& id, bool enabled) {
    const auto it = std::find_if(stored.begin(), stored.end(), [&id](const ControlPanelSection& s) { return s.id == id; });
    if (it != stored.end()) it->isEnabled = enabled;
    return stored;
}

}  // namespace varomint
