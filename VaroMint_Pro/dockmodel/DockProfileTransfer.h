#pragma once

#include "Platform/core/Error.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/SystemDockImportError.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockProfileManager;

// Carries profiles in and out of the store: the export file, the import of one (new ids, names
// already in use skipped, paths outside our folders dropped) and the import of the system Dock's
// pinned items into a profile. Owned by the store. [main]
class DockProfileTransfer {
public:
    struct ImportResult {
        qsizetype count = 0;
        qsizetype skipped = 0;
        bool versionMismatch = false;
        std::optional<QString> exportedAppVersion;
        // Custom icon and background paths outside our folders that were not taken over.
        qsizetype droppedPaths = 0;
    };
    // The number of items a system Dock import took, or why the profile was left as it was.
    using SystemDockImportResult = std::expected<qsizetype, SystemDockImportError>;

    // `readSystemDockItems` gives the system Dock's pinned items in dock order, or why they could
    // not be read; it may run off the main thread.
    DockProfileTransfer(DockProfileManager& store, std::function<platform::Result<QList<DockItem>>()> readSystemDockItems);
    DockProfileTransfer(const DockProfileTransfer&) = delete;
    DockProfileTransfer& operator=(const DockProfileTransfer&) = delete;

    [[nodiscard]] std::expected<QByteArray, QString> exportProfiles() const;
    [[nodiscard]] std::expected<ImportResult, JsonDecodingError> importProfiles(const QByteArray& data);
    // Replaces the profile's pinned items with the system Dock's, keeping its widget stacks.
    // The Dock is read on a global queue; the result is applied on the main queue, where
    // `completion` is then told. A Dock that cannot be read or gives no items changes nothing.
    void importSystemDock(const QString& profileId, std::function<void(const SystemDockImportResult&)> completion = {});

private:
    [[nodiscard]] SystemDockImportResult takeSystemDockItems(const QString& profileId, const platform::Result<QList<DockItem>>& dockItems);

    DockProfileManager& store_;
    std::function<platform::Result<QList<DockItem>>()> readSystemDockItems_;
    // Work on other queues holds this weakly to learn whether the store still exists.
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace varomint
