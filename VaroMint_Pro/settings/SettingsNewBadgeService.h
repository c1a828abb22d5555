#pragma once

#include "Platform/core/Platform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace varomint {

class Defaults;

// Decides which searchable settings are new since the user last looked, for the dots of one
// settings window, and keeps what the user has seen in "knownSettingsSearchIDs" and
// "seenNewSettingIDs". An id is new from the first run whose catalogue holds it until every id
// that became new with it has been seen. Main thread.
class SettingsNewBadgeService {
public:
    // What the settings library's badge registry is built from.
    struct Registry {
        // The ids still marked new, in catalogue order; empty when nothing is.
        QStringList itemIDs;
        // Called by the registry once per id the user sees; does nothing for an empty registry.
        std::function<void(const QString&)> onSeen = [](const QString&) {};
    };

    // `currentIDs`: the ids of every item of the settings search catalogue, in its order.
    explicit SettingsNewBadgeService(const QStringList& currentIDs,
                                     platform::Platform& platform = platform::Platform::current());

    const Registry& registry() const { return registry_; }

    // Marks everything as seen: clears the open window's dots through `clearOpenRegistry` (the
    // library's current registry marks its new ids and tabs seen), then makes the catalogue's
    // ids the known ones. A service built afterwards has nothing new.
    static void markAllSeen(const QStringList& currentIDs, const std::function<void()>& clearOpenRegistry = {},
                            platform::Platform& platform = platform::Platform::current());

private:
    Registry registry_;
};

}  // namespace varomint
