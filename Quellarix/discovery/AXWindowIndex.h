#pragma once

#include "Platform/ax/AXElement.h"

#include <QHash>
#include <QList>

#include <optional>

namespace quellarix {

// An application's accessibility window list with each element's window id, read once, so
// that finding the element of one window costs a lookup instead of a walk that asks every
// element for its id. Built on the discovery queue; a value, shared read-only by the builds
// of one pass.
class AXWindowIndex {
public:
    AXWindowIndex() = default;
    // Asks each element for its window id, in list order.
    explicit AXWindowIndex(QList<platform::AXElement> elements);
    // The application's window list; none when it cannot be read.
    static std::optional<AXWindowIndex> ofApplication(const platform::AXElement& appElement);

    const QList<platform::AXElement>& elements() const { return elements_; }
    // The first element in list order whose own window id is `windowID`.
    std::optional<platform::AXElement> elementWithWindowID(quint32 windowID) const;

private:
    QList<platform::AXElement> elements_;
    QHash<quint32, qsizetype> firstWithWindowID_;
};

}  // namespace quellarix
