#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kSortOrderComment{"Running apps sort order"};
}

QString displayName(RunningAppSortOrder order) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (order) {
    case RunningAppSortOrder::processStartTime:
        return localizer.localized(QStringLiteral("Process Start Time"), kSortOrderComment);
    case RunningAppSortOrder::alphabetical: return localizer.localized(QStringLiteral("A to Z"), kSortOrderComment);
    }
    return {};
}

}  // namespace varomint
