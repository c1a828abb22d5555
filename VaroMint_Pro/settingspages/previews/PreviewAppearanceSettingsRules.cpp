#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"

namespace varomint {

namespace {

QString text(const char* english) {
    return settingsrows::localized(english, "Compact threshold description in the preview appearance settings");
}

QString thresholdFormat(PreviewContext context) {
    switch (context) {
    case PreviewContext::dockPreview: return text("Switch dock previews to compact list at %lld+ windows");
    case PreviewContext::altTabWindowSwitcher: return text("Switch Alt-Tab to compact list at %lld+ windows");
    case PreviewContext::glance: return text("Switch Glance to compact list at %lld+ windows");
    }
    return {};
}

QString screenRecordingOffSentence(PreviewContext context) {
    switch (context) {
    case PreviewContext::dockPreview:
        return text("Screen Recording is off, so dock previews use compact mode automatically.");
    case PreviewContext::altTabWindowSwitcher:
        return text("Screen Recording is off, so Alt-Tab uses compact mode automatically.");
    case PreviewContext::glance: return text("Screen Recording is off, so Glance uses compact mode automatically.");
    }
    return {};
}

}  // namespace

QString compactThresholdDescription(PreviewContext context, int threshold, bool screenRecordingGranted) {
    if (!screenRecordingGranted)
        return safeLocalizedFormat(text("%@ Grant Screen Recording to use thumbnail previews."),
                                   {screenRecordingOffSentence(context)});
    if (threshold == 0) return text("Disabled - use thumbnail view when available");
    if (threshold == 1) return text("Always use compact list mode");
    return safeLocalizedFormat(thresholdFormat(context), {threshold});
}

bool compactListAppearanceShown(qint64 threshold, bool screenRecordingGranted) {
    return !screenRecordingGranted || threshold > 0;
}

void PreviewAppearanceSettings::normalizeEnabledActions(PreviewContext context) {
    const SettingsKey<QList<PreviewAction>>& key = PreviewContextKeys::of(context).enabledActionOrder;
    const QList<PreviewAction> actions = Defaults::standard().get(key);
    const QList<PreviewAction> reduced = uniqued(actions);
    if (reduced != actions) (void)Defaults::standard().set(key, reduced);
}

}  // namespace varomint
