#pragma once

#include "Platform/workspace/SystemDestinations.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class Localizer;
}

namespace varomint {

// Finds what opens a place of the desktop, as the shared workspace does.
using SystemDestinationLocator = std::function<std::optional<QUrl>(platform::SystemDestination destination)>;

// What the program knows of one widget type.
struct WidgetDefinition {
    // The type id, as in WidgetInstance::typeId.
    QString id;
    // Localized display name.
    QString name;
    QString iconSymbol;
    // What a click opens when the widget has no click behaviour of its own; none opens nothing.
    std::optional<QUrl> actionURL{};
    // The stack tile takes drops while this widget is its page.
    bool hostsDropTarget = false;

    bool operator==(const WidgetDefinition&) const = default;

    // The twelve built-in types in catalogue order, made on first use for the life of the
    // process; the application URLs are those installed at that moment.
    static const QList<WidgetDefinition>& builtInCatalog();
    // The built-in types that take drops: "trash", "fileTray" and "airDrop".
    static const QSet<QString>& dropTargetWidgetIds();

    // The catalogue as made now with `localizer`, the applications `locate` finds and the places
    // of the desktop `locateDestination` finds.
    static QList<WidgetDefinition> makeBuiltInCatalog(const platform::Localizer& localizer,
                                                      const ApplicationLocator& locate,
                                                      const SystemDestinationLocator& locateDestination);
    // The place of the desktop a click on a built-in widget opens when it has no application of
    // its own: the clock, calendar, weather, battery and audio device widgets have one.
    static std::optional<platform::SystemDestination> systemDestinationOf(QStringView typeId);
};

}  // namespace varomint
