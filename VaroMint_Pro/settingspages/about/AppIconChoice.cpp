#include "VaroMint_Pro/settingspages/about/AppIconChoice.h"

#include "Platform/app/Application.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

namespace varomint {

namespace {

const QString kAlphaAppIcon = QStringLiteral("AlphaAppIcon");
const QString kApplicationIconName = QStringLiteral("NSApplicationIcon");

using settingsrows::localized;

}  // namespace

QString appIconSelectionTitle(AppIconSelection selection) {
    switch (selection) {
    case AppIconSelection::alpha: return localized("Alpha", "App icon option");
    case AppIconSelection::current: break;
    }
    return localized("Current", "App icon option");
}

QString appIconSelectionDescription(AppIconSelection selection) {
    switch (selection) {
    case AppIconSelection::alpha: return localized("Use the alpha VaroMint Pro app icon", "App icon option description");
    case AppIconSelection::current: break;
    }
    return localized("Use the current VaroMint Pro app icon", "App icon option description");
}

QImage appIconImage(const platform::Application& application, AppIconSelection selection) {
    if (selection == AppIconSelection::alpha) return application.imageNamed(kAlphaAppIcon);
    const QImage named = application.imageNamed(kApplicationIconName);
    return named.isNull() ? application.applicationIconImage() : named;
}

void applyAppIconSelection(platform::Application& application, AppIconSelection selection) {
    const QImage image = appIconImage(application, selection);
    if (!image.isNull()) application.setApplicationIconImage(image);
}

}  // namespace varomint
