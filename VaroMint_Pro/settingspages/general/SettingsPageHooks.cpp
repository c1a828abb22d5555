#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settingspages/AppActions.h"

namespace varomint {

std::function<void()> setupCompletionCallback(AppActions* appActions) {
    return [appActions] {
        if (appActions) appActions->initializeApp();
    };
}

QString slotSizeDisplayName(WidgetStackSlotSize size) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (size) {
    case WidgetStackSlotSize::single: return localizer.localized(QStringLiteral("Single"));
    case WidgetStackSlotSize::double_: return localizer.localized(QStringLiteral("Double"));
    case WidgetStackSlotSize::triple: return localizer.localized(QStringLiteral("Triple"));
    }
    return {};
}

void replaceTrashIconPath(const Binding<std::optional<QString>>& path, const std::optional<QString>& newPath) {
    const std::optional<QString> stored = path.get();
    if (stored && stored != newPath) CustomIconManager::deleteIcon(*stored);
    path.set(newPath);
}

}  // namespace varomint
