#include "VaroMint_Pro/settingspages/general/GeneralSettingsPage.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/loginitem/LoginItem.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"
#include "VaroMint_Pro/dock/interaction/SystemDockItem.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/general/AvoidDockOverlapToggle.h"
#include "VaroMint_Pro/settingspages/general/HideInFullscreenToggle.h"
#include "VaroMint_Pro/settingspages/general/LaunchAtLoginBinding.h"
#include "VaroMint_Pro/settingspages/general/DockWindowsRebuild.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"
#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QVBoxLayout>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

constexpr double kSubsettingIndent = 40;
constexpr double kAdvancedIndent = 24;

QString section(const char* english) {
    return localizedText(QString::fromUtf8(english), u"Settings section title");
}
QString title(const char* english) {
    return localizedText(QString::fromUtf8(english), u"Settings control title");
}
QString description(const char* english) {
    return localizedText(QString::fromUtf8(english), u"Settings control description");
}

using settingsrows::marked;

QWidget* indented(QWidget* row) { return corvalle::settingsIndented(row, kSubsettingIndent); }

using settingsrows::column;

void restartFromPermissionNote(AppActions* appActions) {
    if (appActions) appActions->restartApplication();
}

}  // namespace

GeneralSettingsPage::DockLayoutKey GeneralSettingsPage::DockLayoutKey::current(const Defaults& defaults) {
    return {defaults.get(keys::dockScreenMode()),
            defaults.get(keys::dockPosition()),
            defaults.get(keys::displayDockPositionMapping()),
            defaults.get(keys::displayProfileMapping()),
            defaults.get(keys::displayDockEnabledMapping()),
            defaults.get(keys::hideInFullscreen())};
}

GeneralSettingsPage::GeneralSettingsPage(AppActions* appActions, DockProfileManager& profiles,
                                         quellarix::SystemPermissions& permissions, ScreenFunctionsState& screenMemory,
                                         DockItemIconMemo* iconMemo, QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), appActions_(appActions), permissions_(permissions),
      iconMemo_(iconMemo),
      defaults_(Defaults::standard()),
      dockLayoutKey_(DockLayoutKey::current(defaults_)) {
    windowBehavior_ = makeWindowBehaviorSection();
    positionAndDisplay_ = new PerDisplayDockSettingsSection(appActions_, profiles, screenMemory);
    autoHide_ = makeAutoHideSection();
    // A desktop without a system Dock has nothing for the section to hide or move.
    if (NativeDockPreferences(platform::Platform::current()).isAvailable())
        nativeDock_ = new NativeDockSettingsSection(appActions_);
    startup_ = makeStartupSection();
    for (QWidget* s : {static_cast<QWidget*>(windowBehavior_), static_cast<QWidget*>(positionAndDisplay_),
                       static_cast<QWidget*>(autoHide_), static_cast<QWidget*>(nativeDock_),
                       static_cast<QWidget*>(startup_)})
        if (s) addRow(s);

    // A permission granted elsewhere shows on the rows at once.
    connect(&permissions_, &quellarix::SystemPermissions::currentStateChanged, this,
            [this](quellarix::PermissionState state) {
                avoidDockOverlap_->setAccessibilityGranted(state.accessibilityGranted);
                hideInFullscreen_->setAccessibilityGranted(state.accessibilityGranted);
            });
    followDockLayout();
    observeChanges();
}

GeneralSettingsPage::~GeneralSettingsPage() { *alive_ = false; }

corvalle::SettingsSection* GeneralSettingsPage::makeWindowBehaviorSection() {
    auto* s = new corvalle::SettingsSection(section("Window Behavior"));
    const bool accessibilityGranted = permissions_.currentState().accessibilityGranted;
    const auto restart = [appActions = appActions_] { restartFromPermissionNote(appActions); };

    avoidDockOverlap_ = marked(new AvoidDockOverlapToggle(settingValue(this, keys::avoidDockOverlap()),
                                                          accessibilityGranted, restart),
                               QStringLiteral("general.avoidDockOverlap"));
    s->addRow(avoidDockOverlap_);
    QWidget* flush = indented(marked(
        new corvalle::SettingsToggle(
            title("Flush to Dock"),
            description("Resize windows right up to the dock edge with no gap, instead of leaving a small margin."),
            settingValue(this, keys::avoidDockOverlapFlush())),
        QStringLiteral("general.avoidDockOverlapFlush")));
    s->addRow(flush);
    showWhile(flush, keys::avoidDockOverlap());
    auto* excluded = new SettingsAppListRows({
        .title = title("Never Resize These Apps"),
        .description = description("Windows of these apps are never resized. Use this for apps that force their own "
                                   "window size and would otherwise be resized repeatedly."),
        .bundleIds = settingValue(this, keys::overlapAvoidanceExcludedApps()),
        .rowId = QStringLiteral("general.avoidDockOverlapExcludedApps"),
        .pickerTitle = localizedText(u"Exclude Apps From Overlap Avoidance", u"App picker title for excluding apps from overlap avoidance"),
        .indent = kSubsettingIndent,
        .iconMemo = iconMemo_,
    });
    s->addRow(excluded);
    showWhile(excluded, keys::avoidDockOverlap());

    hideInFullscreen_ = marked(new HideInFullscreenToggle(settingValue(this, keys::hideInFullscreen()),
                                                          accessibilityGranted, restart),
                               QStringLiteral("general.hideInFullscreen"));
    s->addRow(hideInFullscreen_);
    QWidget* maximized = indented(marked(
        new corvalle::SettingsToggle(
            title("Include Maximized Windows"),
            description("Also hide when a window fills the screen apart from the desktop's panels, like a maximized "
                        "video player. "
                        "True fullscreen apps always hide the dock. Not used while Avoid Dock Overlap is on, since "
                        "that resizes the window instead."),
            settingValue(this, keys::hideInFullscreenMaximizedWindows())),
        QStringLiteral("general.hideInFullscreenMaximizedWindows")));
    s->addRow(maximized);
    showWhile(maximized, keys::hideInFullscreen());
    return s;
}

corvalle::SettingsSection* GeneralSettingsPage::makeAutoHideSection() {
    auto* s = new corvalle::SettingsSection(section("Auto-Hide"));
    s->addRow(marked(new corvalle::SettingsToggle(title("Auto-Hide"),
                                                  description("Slide the dock offscreen when not in use. Move your "
                                                              "cursor or drag files to the edge to reveal it."),
                                                  settingValue(this, keys::enableAutoHide())),
                     QStringLiteral("general.autoHide")));

    const std::vector<DockAutoHideMode> modes{DockAutoHideMode::always, DockAutoHideMode::windowOverlap};
    QStringList modeTitles;
    for (DockAutoHideMode mode : modes) modeTitles.append(displayName(mode));
    auto* mode = marked(new corvalle::SettingsPicker(title("Hide"), detailText(defaults_.get(keys::dockAutoHideMode())),
                                                     std::nullopt, modeTitles,
                                                     corvalle::choiceBinding(
                                                         settingValue(this, keys::dockAutoHideMode()), modes)),
                        QStringLiteral("general.autoHideMode"));
    new SettingBinding<DockAutoHideMode>(mode, keys::dockAutoHideMode(), [mode](const DockAutoHideMode& value) {
        mode->titleBlock()->setDescription(detailText(value));
    });
    QWidget* revealOnlyInDockArea = indented(marked(
        new corvalle::SettingsToggle(title("Reveal Only at Dock Area"),
                                     description("Only reveal from the hidden dock's actual width or height. Turn this "
                                                 "off to reveal from anywhere along that display edge."),
                                     settingValue(this, keys::autoHideRevealOnlyInDockArea())),
        QStringLiteral("general.autoHideRevealOnlyInDockArea")));
    auto* revealToggle = new corvalle::SettingsToggle(
        title("Show in Mission Control and App Exposé"),
        description("Bring the hidden dock on screen while Mission Control or App Exposé is open, like the native dock."),
        settingValue(this, keys::autoHideRevealInMissionControl()));
    QWidget* revealInMissionControl = revealToggle;
    // Only the system Dock's windows tell when its overview is open; without it the row says why
    // it does nothing, and the stored value is kept.
    if (!SystemDockItem::dockRuns(platform::Platform::current())) {
        widgetoptions::setRowActive(*revealToggle, false);
        revealInMissionControl = column(
            {revealToggle, new corvalle::SettingsNote(
                               description("Not available on this desktop: VaroMint Pro cannot tell when a window "
                                           "overview is open here."),
                               QStringLiteral("exclamationmark.triangle.fill"), corvalle::SettingsNote::NoteStyle::info)});
    }
    revealInMissionControl =
        indented(marked(revealInMissionControl, QStringLiteral("general.autoHideRevealInMissionControl")));
    const auto slider = [this](const char* name, const SettingsKey<double>& key, const char* id) {
        return marked(new corvalle::SettingsCGFloatSlider(title(name), QString(), settingValue(this, key), {0, 1}, 0.05,
                                                          QStringLiteral("%.2fs"), true, false, key.defaultValue()),
                      QString::fromLatin1(id));
    };
    auto* adjust = new corvalle::SettingsAdvancedSection(
        title("Adjust auto-hide"), description("Reveal delay and slide animation speed."), true, true, kAdvancedIndent,
        column({slider("Show Delay", keys::autoHideShowDelay(), "general.autoHideShowDelay"),
                slider("Animation Speed", keys::autoHideAnimationDuration(), "general.autoHideAnimationSpeed")}));
    for (QWidget* row : {indented(mode), revealOnlyInDockArea, revealInMissionControl, static_cast<QWidget*>(adjust)}) {
        s->addRow(row);
        showWhile(row, keys::enableAutoHide());
    }
    return s;
}

corvalle::SettingsSection* GeneralSettingsPage::makeStartupSection() {
    auto* s = new corvalle::SettingsSection(section("Startup"));
    s->addRow(marked(
        new corvalle::SettingsToggle(title("Launch on Login"), description("Automatically start VaroMint Pro when you log in"),
                                     std::make_shared<LaunchAtLoginBinding>(platform::Platform::current().loginItem())),
        QStringLiteral("general.launchOnLogin")));
    s->addRow(marked(new corvalle::SettingsToggle(title("Tray Icon"), description("Show VaroMint Pro's icon in the system tray"),
                                                  settingValue(this, keys::showMenuBarIcon())),
                     QStringLiteral("general.menuBarIcon")));
    auto* note = new corvalle::SettingsNote(
        localizedText(u"With the tray icon off, you can still reopen Settings from the dock's profile "
                                    u"or settings button — or by starting VaroMint Pro again from your desktop's app menu or "
                                    u"launcher.", u"Settings note explaining how to reopen settings when the tray icon is hidden"),
        QStringLiteral("lightbulb"), corvalle::SettingsNote::NoteStyle::info);
    s->addRow(note);
    note->setVisible(!defaults_.get(keys::showMenuBarIcon()));
    new SettingBinding<bool>(note, keys::showMenuBarIcon(), [note](const bool& on) { note->setVisible(!on); });
    return s;
}

void GeneralSettingsPage::showWhile(QWidget* row, const SettingsKey<bool>& key) {
    row->setVisible(defaults_.get(key));
    new SettingBinding<bool>(row, key, [row](const bool& on) { row->setVisible(on); });
}

template <typename T>
void GeneralSettingsPage::onChange(const SettingsKey<T>& key,
                                   std::function<void(const T& oldValue, const T& newValue)> handler) {
    platform::Queue& main = platform::Platform::current().executor().main();
    observations_.push_back(defaults_.observe(
        key, {}, [&main, alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](const KeyChange<T>& change) {
            if (change.oldValue == change.newValue) return;
            main.post([alive, handler, change] {
                if (alive.lock()) handler(change.oldValue, change.newValue);
            });
        }));
}

void GeneralSettingsPage::followDockLayout() {
    // Any write of these keys looks again; a burst of writes that changes the values rebuilds once.
    const auto compare = [this](const auto&, const auto&) {
        const DockLayoutKey now = DockLayoutKey::current(defaults_);
        if (now == dockLayoutKey_) return;
        dockLayoutKey_ = now;
        rebuildDockWindows();
    };
    onChange<DockScreenMode>(keys::dockScreenMode(), compare);
    onChange<DockPosition>(keys::dockPosition(), compare);
    onChange<QMap<QString, DockPosition>>(keys::displayDockPositionMapping(), compare);
    onChange<QMap<QString, QString>>(keys::displayProfileMapping(), compare);
    onChange<QMap<QString, bool>>(keys::displayDockEnabledMapping(), compare);
    onChange<bool>(keys::hideInFullscreen(), compare);
}

void GeneralSettingsPage::observeChanges() {
    onChange<bool>(keys::showMenuBarIcon(), [this](bool, bool on) {
        if (!appActions_) return;
        if (on) appActions_->installStatusItem();
        else if (appActions_->hasStatusBarItem()) appActions_->removeStatusItem();
    });
    onChange<bool>(keys::avoidDockOverlap(), [this](bool, bool on) {
        if (appActions_) appActions_->setDockOverlapAvoidanceEnabled(on);
    });
    onChange<bool>(keys::avoidDockOverlapFlush(), [this](bool, bool) {
        if (appActions_) appActions_->varoMintService().dockOverlap().update();
    });
    onChange<QSet<QString>>(keys::overlapAvoidanceExcludedApps(),
                            [this](const QSet<QString>& oldApps, const QSet<QString>& newApps) {
                                // Only a removed app has windows left to correct.
                                if (appActions_ && !(oldApps - newApps).isEmpty())
                                    appActions_->varoMintService().dockOverlap().update();
                            });
}

void GeneralSettingsPage::rebuildDockWindows() { varomint::rebuildDockWindows(appActions_); }

void GeneralSettingsPage::showEvent(QShowEvent* event) {
    corvalle::SettingsScrollablePage::showEvent(event);
    if (event->spontaneous()) return;
    permissions_.refresh();
    if (nativeDock_) nativeDock_->syncNativeDockState();
}

}  // namespace varomint
