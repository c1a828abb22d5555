#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace varomint {

class WidgetMarketplace;

// A widget stack's pages as they stand at one moment: the widgets that can show at the stack's
// slot size and the dock's orientation, and the one a requested page index lands on.
struct WidgetStackContext {
    QList<WidgetInstance> instances;
    qint64 activeIndex = 0;  // clamped into `instances`; 0 when there are none
    std::optional<WidgetInstance> activeInstance;
    std::optional<QString> activeWidgetId;

    bool operator==(const WidgetStackContext&) const = default;

    // The context of `stack` for the page `requestedIndex`, out-of-range indices clamped; the
    // loaded plug-ins tell which of their widgets can show.
    static WidgetStackContext make(const WidgetStackConfig& stack, bool isVerticalDock, qint64 requestedIndex,
                                   WidgetMarketplace& marketplace);
    // The same for already filtered `instances`.
    static WidgetStackContext of(QList<WidgetInstance> instances, qint64 requestedIndex);

    qsizetype count() const { return instances.size(); }
    // The active type id, empty without an active widget.
    QString activeTypeId() const { return activeWidgetId.value_or(QString()); }
};

}  // namespace varomint
