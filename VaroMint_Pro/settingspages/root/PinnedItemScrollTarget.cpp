#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"

namespace varomint {

QString PinnedItemScrollTarget::make(const QString& profileId, const QString& itemId) {
    return kPrefix + profileId + u':' + itemId;
}

std::optional<PinnedItemScrollTarget> PinnedItemScrollTarget::parse(const std::optional<QString>& target) {
    if (!target || !target->startsWith(kPrefix)) return std::nullopt;
    const QStringView remainder = QStringView(*target).sliced(kPrefix.size());
    // One split at the first colon after the profile id; leading colons are skipped and the rest
    // is the item id, taken whole.
    qsizetype start = 0;
    while (start < remainder.size() && remainder[start] == u':') ++start;
    const qsizetype colon = remainder.indexOf(u':', start);
    if (colon < 0) return std::nullopt;
    const QStringView profile = remainder.sliced(start, colon - start);
    const QStringView item = remainder.sliced(colon + 1);
    if (profile.isEmpty() || item.isEmpty()) return std::nullopt;
    return PinnedItemScrollTarget{profile.toString(), item.toString()};
}

}  // namespace varomint
