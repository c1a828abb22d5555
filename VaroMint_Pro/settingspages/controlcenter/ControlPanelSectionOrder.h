#pragma once

#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include <QList>
#include <QString>

namespace varomint {

// How the control center page edits the stored sections: every section stays in the stored
// list, hiding one only clears its flag, and the shown ones are reordered among themselves.
class ControlPanelSectionOrder {
public:
    ControlPanelSectionOrder() = delete;

    static QList<ControlPanelSection> enabledSections(const QList<ControlPanelSection>& stored);
    static QList<ControlPanelSection> disabledSections(const QList<ControlPanelSection>& stored);
    // The dragged order of the shown sections, then the hidden ones in their stored order.
    static QList<ControlPanelSection> storingOrder(const QList<ControlPanelSection>& stored,
                                                   const QList<ControlPanelSection>& reordered);
    // The first section with `id` given `enabled`; the same list when no section has the id.
    static QList<ControlPanelSection> settingEnabled(QList<ControlPanelSection> stored, const QString& id,
                                                     bool enabled);
};

}  // namespace varomint
