#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"

#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

namespace varomint {

namespace K = SettingsKeys;

const PreviewContextKeys& PreviewContextKeys::of(PreviewContext context) {
    static const PreviewContextKeys dock{
        K::previewDynamicImageSizing(), K::previewCompactThreshold(), K::previewShowTitle(),
        K::previewTitleVisibility(), K::previewTitlePosition(), K::previewTitlePillStyle(),
        K::previewButtonVisibility(), K::previewEnabledActionOrder(), K::previewMonochromeButtons(),
        K::previewButtonPillStyle(), K::previewButtonSize(), K::previewButtonPosition(), K::previewEmbedControls(),
        K::previewCompactShowAppIcon(), K::previewCompactTitleFormat(), K::previewCompactItemSize(),
        K::previewCompactIconSize(), K::previewCompactTitleTextSize(), K::previewCompactHideControls()};
    static const PreviewContextKeys switcher{
        K::windowSwitcherPreviewDynamicImageSizing(), K::windowSwitcherPreviewCompactThreshold(),
        K::windowSwitcherPreviewShowTitle(), K::windowSwitcherPreviewTitleVisibility(),
        K::windowSwitcherPreviewTitlePosition(), K::windowSwitcherPreviewTitlePillStyle(),
        K::windowSwitcherPreviewButtonVisibility(), K::windowSwitcherPreviewEnabledActionOrder(),
        K::windowSwitcherPreviewMonochromeButtons(), K::windowSwitcherPreviewButtonPillStyle(),
        K::windowSwitcherPreviewButtonSize(), K::windowSwitcherPreviewButtonPosition(),
        K::windowSwitcherPreviewEmbedControls(), K::windowSwitcherPreviewCompactShowAppIcon(),
        K::windowSwitcherPreviewCompactTitleFormat(), K::windowSwitcherPreviewCompactItemSize(),
        K::windowSwitcherPreviewCompactIconSize(), K::windowSwitcherPreviewCompactTitleTextSize(),
        K::windowSwitcherPreviewCompactHideControls()};
    static const PreviewContextKeys glance{
        K::glancePreviewDynamicImageSizing(), K::glancePreviewCompactThreshold(), K::glancePreviewShowTitle(),
        K::glancePreviewTitleVisibility(), K::glancePreviewTitlePosition(), K::glancePreviewTitlePillStyle(),
        K::glancePreviewButtonVisibility(), K::glancePreviewEnabledActionOrder(), K::glancePreviewMonochromeButtons(),
        K::glancePreviewButtonPillStyle(), K::glancePreviewButtonSize(), K::glancePreviewButtonPosition(),
        K::glancePreviewEmbedControls(), K::glancePreviewCompactShowAppIcon(), K::glancePreviewCompactTitleFormat(),
        K::glancePreviewCompactItemSize(), K::glancePreviewCompactIconSize(), K::glancePreviewCompactTitleTextSize(),
        K::glancePreviewCompactHideControls()};
    switch (context) {
    case PreviewContext::dockPreview: return dock;
    case PreviewContext::altTabWindowSwitcher: return switcher;
    case PreviewContext::glance: return glance;
    }
    return dock;
}

QString previewContextSearchId(PreviewContext context, const QString& item, const QString& switcherItem) {
    if (context == PreviewContext::dockPreview) return QStringLiteral("previews.") + item;
    const QString name = !switcherItem.isEmpty() ? switcherItem
                                                 : QStringLiteral("windowSwitcher") + item.left(1).toUpper() + item.mid(1);
    const QString id = QStringLiteral("previews.") + name;
    return context == PreviewContext::glance ? id + QStringLiteral(".glance") : id;
}

}  // namespace varomint
