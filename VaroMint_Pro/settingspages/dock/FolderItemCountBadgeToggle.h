#pragma once

#include "Corvalle/controls/SettingsToggle.h"

#include <QString>

#include <memory>

namespace varomint {

template <typename T>
class ComputedValue;

// "Show Item Count Badge" for one folder: on while its path is in "folderBadgeEnabledPaths".
// Switching puts only that path in or takes it out, so the other folders keep theirs; a write
// of the key from elsewhere moves the switch. [main]
class FolderItemCountBadgeToggle : public corvalle::SettingsToggle {
    Q_OBJECT

public:
    explicit FolderItemCountBadgeToggle(const QString& path, QWidget* parent = nullptr);

private:
    FolderItemCountBadgeToggle(std::shared_ptr<ComputedValue<bool>> shown, QWidget* parent);
};

}  // namespace varomint
