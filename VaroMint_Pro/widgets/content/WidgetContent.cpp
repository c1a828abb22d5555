#include "VaroMint_Pro/widgets/content/WidgetContent.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaWidgetContent.h"
#include "VaroMint_Pro/calendar/tile/CalendarWidgetContent.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgets.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/battery/BatteryWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/quickactions/ControlPanelActionsWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/showdesktop/ShowDesktopWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetContent.h"
#include "VaroMint_Pro/weather/tile/WeatherWidgetContent.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/content/WidgetSymbolContent.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QWidget>

#include <cmath>

namespace varomint {

namespace {

// What a built-in widget's own view is made from.
struct OwnViewRequest {
    const std::optional<WidgetInstance>& instance;
    bool isVertical;
    QSizeF size;
    const WidgetContentServices& services;
    QWidget* parent;
};

template <typename Settings>
Settings settingsOf(const std::optional<WidgetInstance>& instance) {
    const Settings* own = instance && instance->builtInSettings ? instance->builtInSettings->as<Settings>() : nullptr;
    return own ? *own : Settings{};
}

// The now-playing tile with the widget's own idle settings, the defaults when it has none.
QWidget* nowPlayingContent(const OwnViewRequest& r) {
    const NowPlayingSettings settings = settingsOf<NowPlayingSettings>(r.instance);
    return new NowPlayingWidgetContent(r.size, r.isVertical, r.services.mediaService.get(), settings.idleSymbol,
                                       settings.showVolumeWhenIdle, r.parent, r.services.volume, r.services.profiles);
}

// The weather tile with the widget's own place and unit, the defaults when it has none.
QWidget* weatherContent(const OwnViewRequest& r) {
    return new WeatherWidgetContent(r.size, r.isVertical, settingsOf<WeatherSettings>(r.instance),
                                    r.services.weatherService, r.parent);
}

// The clock with the widget's own settings, the clock's defaults when it has none.
QWidget* clockContent(const OwnViewRequest& r) {
    return new ClockWidgetContent(r.size, r.isVertical, settingsOf<ClockSettings>(r.instance), r.parent);
}

// The show-desktop tile with the widget's own symbol, the default one when it has none.
QWidget* showDesktopContent(const OwnViewRequest& r) {
    return new ShowDesktopWidgetContent(r.size, r.isVertical, settingsOf<ShowDesktopSettings>(r.instance).symbol, r.parent);
}
QWidget* batteryContent(const OwnViewRequest& r) { return new BatteryWidgetContent(r.size, r.isVertical, r.parent); }

QWidget* audioDeviceContent(const OwnViewRequest& r) {
    return new AudioDeviceWidgetContent(r.size, r.isVertical, r.services.audioService, r.parent);
}

QWidget* calendarContent(const OwnViewRequest& r) { return new CalendarWidgetContent(r.size, r.isVertical, r.parent); }

QWidget* dailyAgendaContent(const OwnViewRequest& r) {
    return new DailyAgendaWidgetContent(r.size, r.isVertical, platform::Platform::current(), r.parent);
}

// The trash tile's custom images are the library's default trash widget's; the drawn instance's
// only when that stack holds no trash widget.
QWidget* trashContent(const OwnViewRequest& r) {
    std::optional<WidgetInstance> source = r.instance;
    if (r.services.profiles)
        for (const WidgetInstance& instance : r.services.profiles->defaultTrashWidgetStack().widgetInstances)
            if (instance.typeId == u"trash") {
                source = instance;
                break;
            }
    const TrashSettings paths = settingsOf<TrashSettings>(source);
    return new TrashWidgetContent({.size = r.size,
                                   .isVertical = r.isVertical,
                                   .fileTrayState = r.services.fileTrayState,
                                   .trashMonitor = r.services.trashMonitor,
                                   .expansionController = r.services.expansionController,
                                   .magnificationCoordinator = r.services.magnificationCoordinator,
                                   .emptyIconPath = paths.emptyIconPath,
                                   .fullIconPath = paths.fullIconPath,
                                   .setDockDropTargeted = r.services.setDockDropTargeted},
                                  r.parent);
}

QWidget* quickActionsContent(const OwnViewRequest& r) {
    const WidgetContentServices::QuickActions& q = r.services.quickActions;
    return new ControlPanelActionsWidgetContent({.size = r.size,
                                                 .isVertical = r.isVertical,
                                                 .expansionController = r.services.expansionController,
                                                 .fileTrayState = r.services.fileTrayState,
                                                 .didParentLongPress = q.didParentLongPress,
                                                 .hoveredButtonName = q.hoveredButtonName,
                                                 .config = q.config,
                                                 .showBackgrounds = q.showBackgrounds,
                                                 .buttonSpacing = q.buttonSpacing,
                                                 .runner = q.runner},
                                                r.parent);
}

// The built-in ids in the order they are matched, what each needs to be drawn, and the view
// of those that have their own (the others show their catalogue symbol).
struct BuiltIn {
    QLatin1StringView id;
    bool (*hasServices)(const WidgetContentServices&);
    QWidget* (*ownView)(const OwnViewRequest&) = nullptr;
};

bool always(const WidgetContentServices&) { return true; }
bool media(const WidgetContentServices& s) { return bool(s.mediaService); }
bool trash(const WidgetContentServices& s) { return s.fileTrayState && s.expansionController && s.trashMonitor; }
bool tray(const WidgetContentServices& s) { return s.fileTrayState && s.expansionController; }
bool audio(const WidgetContentServices& s) { return bool(s.audioService); }
bool weather(const WidgetContentServices& s) { return bool(s.weatherService); }

constexpr BuiltIn kBuiltIns[] = {
    {QLatin1StringView("clock"), always, clockContent},
    {QLatin1StringView("calendar"), always, calendarContent},
    {QLatin1StringView("dailyAgenda"), always, dailyAgendaContent},
    {QLatin1StringView("battery"), always, batteryContent},
    {QLatin1StringView("nowPlaying"), media, nowPlayingContent},
    {QLatin1StringView("trash"), trash, trashContent},
    {QLatin1StringView("fileTray"), tray},
    {QLatin1StringView("airDrop"), always},
    {QLatin1StringView("showDesktop"), always, showDesktopContent},
    {QLatin1StringView("weather"), weather, weatherContent},
    {QLatin1StringView("audioDevice"), audio, audioDeviceContent},
    {QLatin1StringView("controlPanelActions"), tray, quickActionsContent},
};

const BuiltIn* builtIn(const QString& typeId) {
    for (const BuiltIn& b : kBuiltIns)
        if (b.id == typeId) return &b;
    return nullptr;
}

QWidget* clearView(QSizeF size, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("clearWidgetContent"));
    view->resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    return view;
}

}  // namespace

WidgetContent::Kind WidgetContent::kindFor(const QString& typeId, const WidgetContentServices& services) {
    if (const BuiltIn* b = builtIn(typeId)) {
        if (!b->hasServices(services)) return Kind::clear;
        return typeId == kFileTrayWidgetTypeId || typeId == kAirDropWidgetTypeId ? Kind::tray : Kind::builtIn;
    }
    return services.marketplace && isPluginWidget(typeId, *services.marketplace) ? Kind::plugin : Kind::clear;
}

QWidget* WidgetContent::make(const QString& typeId, const std::optional<WidgetInstance>& instance, bool isVertical,
                             QSizeF size, const WidgetContentServices& services, QWidget* parent) {
    QWidget* view = nullptr;
    switch (kindFor(typeId, services)) {
    case Kind::tray:
        view = makeTrayWidgetContent(typeId,
                                     {.size = size,
                                      .isVertical = isVertical,
                                      .fileTrayState = services.fileTrayState,
                                      .expansionController = services.expansionController,
                                      .magnificationCoordinator = services.magnificationCoordinator},
                                     parent)
                   .release();
        break;
    case Kind::plugin:
        if (const std::shared_ptr<WidgetProvider> provider = pluginProvider(typeId, *services.marketplace))
            view = provider->makeContentView(isVertical, size, parent);
        break;
    case Kind::builtIn: {
        if (const BuiltIn* b = builtIn(typeId); b->ownView) {
            view = b->ownView({instance, isVertical, size, services, parent});
            break;
        }
        const std::optional<WidgetDefinition> definition = builtInWidgetDefinition(typeId);
        view = new WidgetSymbolContent(typeId, definition ? definition->iconSymbol : QString(),
                                       definition ? definition->name : typeId, isVertical, parent);
        break;
    }
    case Kind::clear:
        break;
    }
    if (!view) return clearView(size, parent);
    view->resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    return view;
}

QString WidgetContent::identity(QStringView typeId, qint64 marketplaceGeneration) {
    return typeId.toString() + u'-' + QString::number(marketplaceGeneration);
}

}  // namespace varomint
