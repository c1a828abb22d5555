#pragma once

#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace varomint {

class AudioDeviceServiceProtocol;
class DrawerActionRow;

// The row of one audio device in the audio panel and the drawer: the device's symbol and name,
// and a checkmark in the accent colour while it is its direction's current device. A click runs
// `select`. [main]
struct AudioDeviceRow {
    static constexpr double kIconSize = 22;
    enum class Direction { output, input };

    // Makes `device` the system's default of `direction` and answers the default the system
    // reports afterwards, so a refused switch leaves the checkmark on the real default; none
    // when it cannot be read.
    static std::optional<AudioDevice> choose(AudioDeviceServiceProtocol* service, const AudioDevice& device,
                                             Direction direction);

    static std::unique_ptr<DrawerActionRow> make(const AudioDevice& device, bool isCurrent,
                                                 std::function<void()> select);
    // The column the rows of one list stand in, without gaps; `list` is its layout.
    static std::unique_ptr<QWidget> column(QVBoxLayout*& list);
    // One row per device, in order, added to `list`; `select` runs with the row's device.
    static QList<DrawerActionRow*> addRows(QBoxLayout& list, const QList<AudioDevice>& devices,
                                           const std::optional<AudioDevice>& current,
                                           const std::function<void(const AudioDevice&)>& select);
    // Checks the row of `current` (compared by id) and no other.
    static void markCurrent(const QList<DrawerActionRow*>& rows, const std::optional<AudioDevice>& current);
    // Shows or hides the row's checkmark.
    static void setCurrent(DrawerActionRow& row, bool isCurrent);
    static bool isCurrent(const DrawerActionRow& row);
    // The device id a row was made for.
    static quint32 deviceId(const DrawerActionRow& row);
};

}  // namespace varomint
