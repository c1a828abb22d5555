#include "VaroMint_Pro/dock/appsense/AppSenseController.h"

#include "VaroMint_Pro/dock/model/DockProfile.h"

#include <algorithm>

namespace varomint {

std::optional<QString> AppSenseController::validProfileID(const std::optional<QString>& returnProfileId,
                                                          const std::optional<QString>& previousProfileId,
                                                          const QList<DockProfile>& profiles) {
    const auto enabled = [&profiles](const QString& id) {
        return std::any_of(profiles.cbegin(), profiles.cend(),
                           [&id](const DockProfile& p) { return p.isEnabled && p.id == id; });
    };
    if (returnProfileId && enabled(*returnProfileId)) return returnProfileId;
    if (previousProfileId && enabled(*previousProfileId)) return previousProfileId;
    for (const DockProfile& profile : profiles)
        if (profile.isEnabled) return profile.id;
    return std::nullopt;
}

}  // namespace varomint
