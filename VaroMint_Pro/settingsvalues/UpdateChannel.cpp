#include "VaroMint_Pro/settingsvalues/UpdateChannel.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kChannelComment{"Update channel name"};
}

QString displayName(UpdateChannel channel) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (channel) {
        case UpdateChannel::stable: return localizer.localized(QStringLiteral("Stable"), kChannelComment);
        case UpdateChannel::beta: return localizer.localized(QStringLiteral("Beta"), kChannelComment);
    }
    return {};
}

}  // namespace varomint
