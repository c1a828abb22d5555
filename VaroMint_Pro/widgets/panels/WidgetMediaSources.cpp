#include "VaroMint_Pro/widgets/panels/WidgetMediaSources.h"

#include <algorithm>

namespace varomint {

QList<MediaSourceApplication> WidgetMediaSources::read(const WidgetStackConfig& stack, const QString& instanceId,
                                                       const ApplicationLocator& locate) {
    const auto it = std::ranges::find(stack.widgetInstances, instanceId, &WidgetInstance::id);
    if (it == stack.widgetInstances.cend()) return MediaSourceApplication::defaultSources(locate);
    if (it->builtInSettings)
        if (const auto* settings = it->builtInSettings->as<NowPlayingSettings>()) return settings->mediaSourceApplications;
    return normalizedMediaSources(MediaSourceApplication::defaultSources(locate));
}

std::optional<WidgetStackConfig> WidgetMediaSources::write(const WidgetStackConfig& stack, const QString& instanceId,
                                                           const QList<MediaSourceApplication>& sources) {
    WidgetStackConfig edited = stack;
    const auto it = std::ranges::find(edited.widgetInstances, instanceId, &WidgetInstance::id);
    if (it == edited.widgetInstances.end()) return std::nullopt;
    const NowPlayingSettings* current = it->builtInSettings ? it->builtInSettings->as<NowPlayingSettings>() : nullptr;
    NowPlayingSettings settings = current ? *current : NowPlayingSettings{};
    settings.mediaSourceApplications = normalizedMediaSources(sources);
    it->builtInSettings = BuiltInWidgetSettings(std::move(settings));
    return edited;
}

}  // namespace varomint
