#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"

#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QBoxLayout>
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
    auto checkmark =
        std::make_unique<SymbolAccessory>(QStringLiteral("checkmark"), systemFontSize(SystemTextStyle::caption1), [] {
            return resolvedAccentColor();
        });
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

std::unique_ptr<QWidget> AudioDeviceRow::column(QVBoxLayout*& list) {
    auto column = std::make_unique<QWidget>();
    list = new QVBoxLayout(column.get());
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    return column;
}

QList<DrawerActionRow*> AudioDeviceRow::addRows(QBoxLayout& list, const QList<AudioDevice>& devices,
                                                const std::optional<AudioDevice>& current,
                                                const std::function<void(const AudioDevice&)>& select) {
    QList<DrawerActionRow*> rows;
    for (const AudioDevice& device : devices) {
        auto row = make(device, current && current->id == device.id, [select, device] {
            select(device);
        });
        rows.append(row.get());
        list.addWidget(row.release());
    }
    return rows;
}

void AudioDeviceRow::markCurrent(const QList<DrawerActionRow*>& rows, const std::optional<AudioDevice>& current) {
    for (DrawerActionRow* row : rows) setCurrent(*row, current && current->id == deviceId(*row));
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

quint32 AudioDeviceRow::deviceId(const DrawerActionRow& row) { return quint32(row.property(kDeviceId).toUInt()); }

}  // namespace varomint
