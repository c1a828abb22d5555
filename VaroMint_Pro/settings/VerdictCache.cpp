#include "VaroMint_Pro/settings/VerdictCache.h"

namespace varomint {

VerdictCache& VerdictCache::shared() {
    static VerdictCache cache;
    return cache;
}

std::optional<bool> VerdictCache::verdict(const QString& format) const {
    std::lock_guard guard(lock_);
    const auto found = verdicts_.constFind(format);
    if (found == verdicts_.cend()) return std::nullopt;
    return *found;
}

void VerdictCache::store(bool verdict, const QString& format) {
    std::lock_guard guard(lock_);
    verdicts_.insert(format, verdict);
}

}  // namespace varomint
