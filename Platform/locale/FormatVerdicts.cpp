#include "Platform/locale/FormatVerdicts.h"

namespace platform {

std::optional<bool> FormatVerdicts::verdict(const QString& format) const {
    std::lock_guard guard(lock_);
    const auto found = verdicts_.constFind(format);
    if (found == verdicts_.cend()) return std::nullopt;
    return *found;
}

void FormatVerdicts::store(bool verdict, const QString& format) {
    std::lock_guard guard(lock_);
    verdicts_.insert(format, verdict);
}

}  // namespace platform
