#pragma once

#include "Platform/core/Error.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"

#include <QString>

#include <optional>

namespace varomint {

class Defaults;

// The action buttons as stored under "actionButtonConfiguration". A stored text this version
// cannot read is never replaced unseen: readers get the default set and can ask whether that is
// what they see, and a write first keeps the unreadable text aside; when that fails the write is
// refused and the text stays as it is. [main]
class ActionButtonConfigurationStore {
public:
    explicit ActionButtonConfigurationStore(Defaults& defaults);

    // The stored set, or the default set while the stored text cannot be read.
    ActionButtonConfiguration read() const;
    // Whether something is stored that cannot be read as a set of action buttons.
    bool storedValueIsUnreadable() const;
    // Writes the whole set. Answers where an unreadable stored text was kept, when it was.
    [[nodiscard]] platform::Result<std::optional<QString>> write(const ActionButtonConfiguration& configuration) const;

private:
    Defaults& defaults_;
};

}  // namespace varomint
