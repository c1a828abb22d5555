#include "Quellarix/dock/DockAccessibility.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"

namespace quellarix::dock {

qint32 dockProcessID(platform::Platform& platform) {
    for (const auto& app : platform.workspace().runningApplications()) {
        if (app && app->bundleIdentifier() == QString(platform::kDockBundleIdentifier)) return app->processIdentifier();
    }
    return 0;
}

std::optional<QString> readString(const platform::AXElement& element, QLatin1StringView attribute) {
    const AXRead<QString> read = stringAttribute(element, QString(attribute));
    if (!read) return std::nullopt;
    return *read;
}

std::optional<platform::AXElement> firstListChild(const platform::AXElement& application) {
    const AXRead<QList<platform::AXElement>> kids = children(application);
    if (!kids || !*kids) return std::nullopt;
    for (const platform::AXElement& child : **kids) {
        if (readString(child, platform::kAXRoleAttribute) == QString(platform::kAXListRole)) return child;
    }
    return std::nullopt;
}

QList<platform::AXElement> itemsWithSubrole(const platform::AXElement& list, QLatin1StringView subrole) {
    const AXRead<QList<platform::AXElement>> kids = children(list);
    if (!kids || !*kids) return {};
    QList<platform::AXElement> items;
    for (const platform::AXElement& child : **kids) {
        if (readString(child, platform::kAXSubroleAttribute) == QString(subrole)) items.append(child);
    }
    return items;
}

}  // namespace quellarix::dock
