#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {

// One update the feed offers.
struct UpdateItem {
    QString versionString;         // compared with the running build's version
    QString displayVersionString;  // shown to the user
    std::optional<QDateTime> date;
    std::optional<QString> itemDescription;  // release notes
    QString channel;                         // empty: the default channel
    // Set by the framework once the downloaded archive's signature has been checked.
    bool signatureVerified = false;

    bool operator==(const UpdateItem&) const = default;
};

// The user's answer to an update that was found, or to one ready to install.
enum class UpdateChoice { install = 0, dismiss = 1, skip = 2 };

struct UpdateUserState {
    bool userInitiated = false;
};

}  // namespace platform
