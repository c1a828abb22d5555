#include "VaroMint_Pro/dock/appsense/LinkedAppInfo.h"

#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"

namespace varomint {

LinkedAppInfo LinkedAppInfo::of(const QString& bundleId) {
    return {bundleId, appDisplayNameForBundleID(bundleId), applicationIconForBundleID(bundleId)};
}

}  // namespace varomint
