#pragma once

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include "Platform/ui/Alert.h"
#include "Platform/ui/Constants.h"

#include <QLatin1StringView>
#include <QString>

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

// The dock page's "Export..." and "Import..." of all dock profiles: the panels, the file and the
// alert that reports the result. The format and the merge belong to the profile store; a
// failure of any step is reported and changes nothing. [main]
class DockProfileExchange {
public:
    static constexpr QLatin1StringView kExportFileName{"VaroMintPro-DockProfiles.json"};
    static constexpr QLatin1StringView kJsonContentType = platform::kUTTypeJSON;
    // A profile export is small; a larger file is not one.
    static constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

    DockProfileExchange(DockProfileManager& profiles, platform::Platform& platform);

    // Save panel, then the file, then the alert; a cancelled panel says nothing.
    void exportDockProfiles();
    // Open panel; the chosen file is imported when it ends. `finished` runs after the alert or a
    // cancelled panel.
    void importDockProfiles(std::function<void()> finished = {});
    // Reads, imports and reports the file at `path`.
    void importFile(const QString& path);

    static platform::Alert exportSucceeded(const QString& fileName);
    static platform::Alert exportFailed(const QString& reason);
    static platform::Alert importSucceeded(const DockProfileTransfer::ImportResult& result);
    static platform::Alert importFailed(const QString& reason);

private:
    void show(platform::Alert alert);

    DockProfileManager& profiles_;
    platform::Platform& platform_;
};

}  // namespace varomint
