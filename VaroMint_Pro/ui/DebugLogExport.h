#pragma once

#include <QLatin1StringView>

namespace platform {
class Platform;
struct Alert;
}  // namespace platform

namespace varomint {

class DebugLog;

// Saves a copy of the debug log where the user chooses. [main]
//
// The copy is written beside the destination and then renamed over it, so an existing file
// there is replaced only by a complete copy; a failure is reported with an alert.
class DebugLogExport {
public:
    static constexpr QLatin1StringView kNoLogsMessage{"No Logs Available"};
    static constexpr QLatin1StringView kNoLogsInformative{"Enable logging and use the app to generate logs."};
    static constexpr QLatin1StringView kFailedMessage{"Could Not Export Debug Log"};
    static constexpr QLatin1StringView kFailedInformative{
        "The debug log could not be saved to the chosen location. Choose another location and try again."};

    // `log` may be null: then there is nothing to export.
    DebugLogExport(platform::Platform& platform, DebugLog* log);

    void run();

private:
    void present(const platform::Alert& alert) const;

    platform::Platform& platform_;
    DebugLog* log_;
};

// The diagnostics section's export of the installed log. [main]
void exportDebugLog();

}  // namespace varomint
