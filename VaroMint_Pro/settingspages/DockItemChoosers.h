#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The open panels that pick applications, folders and files as dock items. Each call opens its
// own panel and hands its completion the result once, also when the user cancels; all but the
// first wait for the answer, on a sheet of the settings window when one is open. [main]

// One application from `startFolder`, leaving the window behind it usable; none on cancel.
void chooseApplicationItem(platform::Platform& platform, const QString& startFolder,
                           std::function<void(std::optional<DockItem>)> completion);
// One application, file or folder from `startFolder`; none on cancel.
void chooseDockItem(platform::Platform& platform, const QString& startFolder,
                    std::function<void(std::optional<DockItem>)> completion);
// Several applications from `startFolder`, in the panel's order; empty on cancel.
void chooseApplicationItems(platform::Platform& platform, const QString& startFolder,
                            std::function<void(QList<DockItem>)> completion);
// One folder, from where the system opens the panel; none on cancel.
void chooseFolderItem(platform::Platform& platform, std::function<void(std::optional<DockItem>)> completion);
// One file, from where the system opens the panel; none on cancel. An application chosen here
// is an application item.
void chooseFileItem(platform::Platform& platform, std::function<void(std::optional<DockItem>)> completion);

}  // namespace varomint
