#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"

#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QVariant>

namespace varomint {

namespace {

constexpr const char* kDeviceId = "audioDeviceId";

}  // namespace

std::optional<AudioDevice> AudioDeviceRow::choose(AudioDeviceServiceProtocol* service, const AudioDevice& device,
                                                 Direction direction) {
    if (!service) return std::nullopt;
    if (direction == Direction::output) {
        service->setDefaultOutputDevice(device);
        return service->defaultOutputDevice();
    }
    service->setDefaultInputDevice(device);
    return service->defaultInputDevice();
}

std::unique_ptr<DrawerActionRow> AudioDeviceRow::make(const AudioDevice& device, bool isCurrent,
                                                      std::function<void()> select) {
    // The caption font's size; the accent is read at every paint, so a new accent shows at once.
    auto checkmark = std::make_unique<SymbolAccessory>(QStringLiteral("checkmark"),
                                                       systemFontSize(SystemTextStyle::caption1),
                                                       [] { return resolvedAccentColor(); });
    auto row = std::make_unique<DrawerActionRow>(
        DrawerActionRow::Options{.title = device.name,
                                 .action = std::move(select),
                                 .iconSize = kIconSize,
                                 .panelTextStyle = DrawerActionRow::currentTextStyle(),
                                 .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
                                 .iconContent = IconContent::sfSymbol(device.symbolName())},
        std::move(checkmark));
    row->setProperty(kDeviceId, QVariant::fromValue(quint32(device.id)));
    setCurrent(*row, isCurrent);
    return row;
}

void AudioDeviceRow::setCurrent(DrawerActionRow& row, bool isCurrent) {
    // The mark keeps its place, so the title is not pushed about when it moves.
    if (QWidget* mark = row.trailing()) {
        QSizePolicy policy = mark->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        mark->setSizePolicy(policy);
        mark->setVisible(isCurrent);
    }
}

bool AudioDeviceRow::isCurrent(const DrawerActionRow& row) {
    const QWidget* mark = row.trailing();
    return mark && !mark->isHidden();
}

quint32 AudioDeviceRow::deviceId(const DrawerActionRow& row) {
    return quint32(row.property(kDeviceId).toUInt());
}

}  // namespace varomint
