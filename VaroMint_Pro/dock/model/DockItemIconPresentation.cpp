#include "VaroMint_Pro/dock/model/DockItemIconPresentation.h"

#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kGenericApplicationSymbol{"app.dashed"};
}

DockItemIconPresentation DockItemIconPresentation::forApp(const platform::RunningApplicationRef& application,
                                                          const std::optional<DockItem>& item,
                                                          const DockItemIconMetrics& metrics) {
    DockItemIconPresentation presentation;
    presentation.customIconInset = metrics.iconInsetPadding;
    presentation.baseSize = metrics.iconSize;
    const DockItem::App* app = item ? std::get_if<DockItem::App>(&item->value()) : nullptr;
    if (app && app->customIconPath && !app->customIconPath->isEmpty()) {
        presentation.customIconPath = app->customIconPath;
        presentation.customIconScale = varomint::customIconScale(metrics.customIconScales, *app->customIconPath);
        presentation.hasConfiguredCustomIcon = true;
        presentation.image = QImage(*app->customIconPath);
        if (!presentation.image.isNull()) return presentation;
    }
    if (application) {
        presentation.image = application->icon();
        if (!presentation.image.isNull()) return presentation;
    }
    presentation.content = Content::symbol;
    presentation.symbolName = kGenericApplicationSymbol;
    return presentation;
}

}  // namespace varomint
