#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using Actions = QList<PreviewAction>;
constexpr double kDefaultButtonSize = 18.0;
}  // namespace

VAROMINT_SETTINGS_KEY(previewShowPanelBackground, bool, true)
VAROMINT_SETTINGS_KEY(previewShowProcessStats, bool, true)
VAROMINT_SETTINGS_KEY(previewEnabledActionOrder, Actions, defaultEnabledPreviewActions())
VAROMINT_SETTINGS_KEY(previewMonochromeButtons, bool, false)
VAROMINT_SETTINGS_KEY(previewButtonSize, double, kDefaultButtonSize)

VAROMINT_SETTINGS_KEY_GROUP(PreviewPanel)

}  // namespace varomint::SettingsKeys
