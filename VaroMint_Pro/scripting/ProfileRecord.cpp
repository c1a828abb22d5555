#include "VaroMint_Pro/scripting/ProfileRecord.h"

#include "VaroMint_Pro/dockmodel/DockProfile.h"

namespace varomint {

QJsonObject profileRecord(const DockProfile& profile) {
    return {
        {QStringLiteral("id"), profile.id},
        {QStringLiteral("name"), profile.name},
        {QStringLiteral("icon"), profile.icon},
        {QStringLiteral("enabled"), profile.isEnabled},
        {QStringLiteral("isDefault"), profile.id == kDefaultProfileId},
        {QStringLiteral("pinnedItemCount"), qint64(profile.configuration.pinnedItems.size())},
    };
}

}  // namespace varomint
