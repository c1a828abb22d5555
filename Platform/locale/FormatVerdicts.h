#pragma once

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace platform {

// Verdicts on the translations of format strings, keyed by the English format string: true when
// the translation may be filled with the English string's arguments. Thread-safe; the lock is
// held only for a look-up or a store, never while a verdict is worked out.
class FormatVerdicts {
public:
    std::optional<bool> verdict(const QString& format) const;
    void store(bool verdict, const QString& format);

private:
    mutable std::mutex lock_;
    QHash<QString, bool> verdicts_;
};

}  // namespace platform
