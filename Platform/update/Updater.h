#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QDateTime>
#include <QLatin1StringView>

#include <optional>

namespace platform {

class Queue;

inline constexpr QLatin1StringView kUpdaterErrorDomain{"UpdaterErrorDomain"};
// The framework's report that no newer update exists.
inline constexpr qint64 kUpdaterNoUpdateErrorCode = 1001;
inline constexpr qint64 kUpdaterSignatureErrorCode = 3;
inline constexpr qint64 kUpdaterUnavailableErrorCode = 4;

// The update framework's updater for our bundle. [main]
class Updater {
public:
    virtual ~Updater() = default;
    [[nodiscard]] virtual Result<void> start() = 0;
    // Whether a check may start now; the observers get the current value first, then changes.
    virtual bool canCheckForUpdates() const = 0;
    virtual Subscription observeCanCheckForUpdates(Queue& queue, Cb<bool> callback) = 0;
    virtual std::optional<QDateTime> lastUpdateCheckDate() const = 0;
    virtual Subscription observeLastUpdateCheckDate(Queue& queue, Cb<std::optional<QDateTime>> callback) = 0;
    // Kept by the framework in its own settings.
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual void checkForUpdates() = 0;
    virtual void checkForUpdatesInBackground() = 0;
};

}  // namespace platform
