#include "VaroMint_Pro/settingspages/about/DiagnosticsSection.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/about/AboutButton.h"
#include "VaroMint_Pro/ui/DebugLogExport.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using settingsrows::description;
using settingsrows::named;

}  // namespace

DiagnosticsSection::DiagnosticsSection(std::function<void()> markAllSettingsSeen, QWidget* parent)
    : corvalle::SettingsSection(settingsrows::sectionTitle("Diagnostics"), parent) {
    logging_ = settingsrows::toggle(this, named("Enable Logging"), description("Record debug logs for troubleshooting"),
                                    K::debugModeEnabled());
    addRow(logging_);
    // The program's own log follows the key by itself; the library keeps a switch of its own,
    // set from the key at start-up, and only a change made here must reach it again.
    new SettingBinding<bool>(this, K::debugModeEnabled(),
                             [](const bool& enabled) { quellarix::Quellarix::setLoggingEnabled(enabled); });

    export_ = aboutButton("Export", [] { exportDebugLog(); });
    addRow(new corvalle::SettingsRow(named("Export Logs"), description("Save logs to share with support"), export_));

    markSeen_ = aboutButton("Mark Seen", [mark = std::move(markAllSettingsSeen)] {
        if (mark) mark();
    });
    addRow(settingsrows::marked(new corvalle::SettingsRow(named("Mark Settings as Seen"),
                                                          description("Clear all new-setting badges"), markSeen_),
                                QStringLiteral("about.markSettingsSeen")));
}

}  // namespace varomint
