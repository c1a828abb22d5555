#include "VaroMint_Pro/settings/SettingsCatalogue.h"

#include <QHash>

#include <mutex>

namespace varomint {

namespace SettingsKeys {
// Defined with each shared group of keys: calling them keeps every such group's definitions, and
// so their registrations, in the program, even where nothing else uses a group. A feature's own
// keys are linked with the feature that reads them.
void linkApplicationKeys();
void linkDockContentKeys();
void linkAppearanceKeys();
void linkInteractionKeys();
void linkMotionAndPreviewKeys();
void linkSwitcherKeys();
void linkShortcutAndControlKeys();
void linkPreviewPanelKeys();
}  // namespace SettingsKeys

namespace {

struct Table {
    std::mutex mutex;
    QHash<QString, SettingsCatalogue::Fits> entries;
};

// Built on first use, so registrations from any translation unit's start-up find it; never
// destroyed, so none finds it gone.
Table& table() {
    static Table* const instance = new Table;
    return *instance;
}

}  // namespace

SettingsCatalogue::Registration::Registration(QStringView name, Fits fits) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.insert(name.toString(), fits);
}

SettingsCatalogue::SettingsCatalogue() {
    SettingsKeys::linkApplicationKeys();
    SettingsKeys::linkDockContentKeys();
    SettingsKeys::linkAppearanceKeys();
    SettingsKeys::linkInteractionKeys();
    SettingsKeys::linkMotionAndPreviewKeys();
    SettingsKeys::linkSwitcherKeys();
    SettingsKeys::linkShortcutAndControlKeys();
    SettingsKeys::linkPreviewPanelKeys();
}

std::optional<bool> SettingsCatalogue::fits(const QString& name, const platform::Value& stored) const {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const auto found = t.entries.constFind(name);
    if (found == t.entries.cend()) return std::nullopt;
    return (*found)(stored);
}

}  // namespace varomint
