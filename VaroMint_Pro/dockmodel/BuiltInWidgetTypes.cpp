#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"

namespace varomint {

namespace {

using L = QLatin1StringView;

constexpr BuiltInWidgetType kTypes[] = {
    {L("clock"), L("Clock"), L("clock")},
    {L("calendar"), L("Calendar"), L("calendar")},
    {L("dailyAgenda"), L("Daily Agenda"), L("list.bullet.rectangle")},
    {L("battery"), L("Battery"), L("battery.100")},
    {L("weather"), L("Weather"), L("cloud.sun.fill")},
    {L("nowPlaying"), L("Now Playing"), L("music.note")},
    {L("trash"), L("Trash"), L("trash"), true},
    {L("fileTray"), L("File Tray"), L("tray.and.arrow.down"), true},
    {L("airDrop"), L("Send to Device"), L("antenna.radiowaves.left.and.right"), true},
    {L("showDesktop"), L("Show Desktop"), L("window.awning")},
    {L("controlPanelActions"), L("Quick Actions"), L("square.grid.2x2")},
    {L("audioDevice"), L("Audio Device"), L("speaker.wave.2.fill")},
};

}  // namespace

std::span<const BuiltInWidgetType> builtInWidgetTypes() { return kTypes; }

const BuiltInWidgetType* builtInWidgetType(const QString& typeId) {
    for (const BuiltInWidgetType& type : kTypes)
        if (type.id == typeId) return &type;
    return nullptr;
}

}  // namespace varomint
