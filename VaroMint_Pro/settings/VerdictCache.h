#pragma once

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace varomint {

// The verdicts on translations of format strings, keyed by the English format string: true
// when the translation may be used. One shared instance for the process. Thread-safe; the lock
// is held only for the lookup or the store, never while a verdict is computed.
class VerdictCache {
public:
    static VerdictCache& shared();

    std::optional<bool> verdict(const QString& format) const;
    void store(bool verdict, const QString& format);

private:
    VerdictCache() = default;

    mutable std::mutex lock_;
    QHash<QString, bool> verdicts_;
};

}  // namespace varomint
