#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QImage>
#include <QString>

#include <optional>

namespace varomint {

// A minimized window shown as its own dock tile.
struct OrphanedWindowState {
    QString id;
    QString title;
    std::optional<QImage> previewImage{};
    std::optional<quint32> windowID{};
    platform::RunningApplicationRef ownerApplication{};
};

}  // namespace varomint
