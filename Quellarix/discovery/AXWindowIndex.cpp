#include "Quellarix/discovery/AXWindowIndex.h"

#include "Platform/ax/Constants.h"
#include "Quellarix/accessibility/AXUIElement.h"

namespace quellarix {

AXWindowIndex::AXWindowIndex(QList<platform::AXElement> elements) : elements_(std::move(elements)) {
    firstWithWindowID_.reserve(elements_.size());
    for (qsizetype i = 0; i < elements_.size(); ++i) {
        // A failed read, the application not answering included, only leaves the element unnamed.
        const AXRead<quint32> own = windowID(elements_.at(i));
        if (own && *own && !firstWithWindowID_.contains(**own)) firstWithWindowID_.insert(**own, i);
    }
}

std::optional<AXWindowIndex> AXWindowIndex::ofApplication(const platform::AXElement& appElement) {
    const AXRead<QList<platform::AXElement>> listed = elementsAttribute(appElement, platform::kAXWindowsAttribute);
    if (!listed || !*listed) return std::nullopt;
    return AXWindowIndex(std::move(**listed));
}

std::optional<platform::AXElement> AXWindowIndex::elementWithWindowID(quint32 windowID) const {
    const auto it = firstWithWindowID_.constFind(windowID);
    if (it == firstWithWindowID_.cend()) return std::nullopt;
    return elements_.at(*it);
}

}  // namespace quellarix
