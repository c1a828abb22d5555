#include "VaroMint_Pro/settingspages/setup/SetupSettingsPage.h"

#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SettingsSheetWindowConfigurator.h"
#include "VaroMint_Pro/settingspages/setup/NativeDockClone.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"
#include "VaroMint_Pro/settingspages/setup/PermissionsOverview.h"
#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStepRow.h"
#include "VaroMint_Pro/settingspages/setup/SetupHeroView.h"

#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

namespace K = SettingsKeys;
using settingsrows::localized;

constexpr QSizeF kPreflightMinimumSize(620, 500);

QString stepTitle(const char* english) { return localized(english, "Setup directory step title"); }
QString stepDescription(const char* english) { return localized(english, "Setup directory step description"); }
QString stepDestination(const char* english) { return localized(english, "Setup directory destination"); }

SetupDirectoryStep step(const char* id, const char* icon, const char* title, const char* description,
                        const char* destination, int page, const char* target) {
    return {.id = QString::fromLatin1(id), .icon = QString::fromLatin1(icon), .title = stepTitle(title),
            .description = stepDescription(description), .destination = stepDestination(destination),
            .page = page, .target = QString::fromLatin1(target), .action = {}};
}

}  // namespace

SetupSettingsPage::SetupSettingsPage(bool presentsPermissionPreflightOnAppear,
                                     std::function<void()> onPermissionPreflightEnded, DockProfileManager& profiles,
                                     quellarix::SystemPermissions& permissions, QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent),
      presentsPermissionPreflightOnAppear_(presentsPermissionPreflightOnAppear),
      onPermissionPreflightEnded_(std::move(onPermissionPreflightEnded)), profiles_(profiles),
      permissions_(permissions) {
    hero_ = settingsrows::marked(new SetupHeroView([this] { reviewPermissions(); }), QStringLiteral("setup.welcome"));
    addRow(hero_);
    overview_ = settingsrows::marked(new PermissionsOverview(permissions_), QStringLiteral("setup.permissions"));
    addRow(overview_);

    auto* section = new corvalle::SettingsSection(localized("Setup", "Setup settings section title"));
    const QList<SetupDirectoryStep> steps = directorySteps();
    for (int i = 0; i < steps.size(); ++i) {
        auto* row = settingsrows::marked(new SetupDirectoryStepRow(steps[i], i), QStringLiteral("setup.") + steps[i].id);
        rows_.append(row);
        section->addRow(row);
    }
    addRow(section);
}

SetupSettingsPage::~SetupSettingsPage() {
    // The sheet lives on the settings window, which outlives this page; its finish calls back here.
    delete sheet_.data();
}

QList<SetupDirectoryStep> SetupSettingsPage::directorySteps() {
    // Without the system Dock there is no Dock to hide, and the clone reads the desktop's own dock.
    const bool nativeDock = NativeDockPreferences(platform::Platform::current()).isAvailable();
    QList<SetupDirectoryStep> steps{
        nativeDock ? step("cloneNativeDock", "square.on.square.dashed", "Clone your native Dock",
                          "Copy the apps, folders, and files from your native Dock into your active profile so "
                          "VaroMint Pro feels familiar right away.",
                          "Clone", 0, "")
                   : step("cloneNativeDock", "square.on.square.dashed", "Clone your desktop’s dock",
                          "Copy the launchers pinned in your dock or panel (Plank, KDE Plasma, or GNOME Shell) into "
                          "your active profile so VaroMint Pro feels familiar right away.",
                          "Clone", 0, ""),
        step("replaceDock", "dock.rectangle", "Decide how VaroMint Pro fits",
             "Hide the native Dock only when you are ready to replace it. This changes Dock preferences and restarts "
             "the Dock process.",
             "Native Dock", 4, "general.hideNativeDock"),
        step("displays", "display.2", "Choose your displays",
             "With several displays, each display can show or hide VaroMint Pro and use its own edge and profile.",
             "Displays", 4, "general.displays"),
        step("apps", "square.grid.2x2", "Build the dock",
             "Add pinned apps, create app groups, and make profiles for different work modes.", "Pinned Items", 0,
             "dock.pinnedItems"),
        step("fileTray", "tray.and.arrow.down", "Use File Tray",
             "Drop files onto the dock to stage them, then scroll over the dock to open the tray and choose what "
             "clicks do.",
             "File Tray", 3, "fileTray.scrollToOpen"),
        step("widgets", "square.grid.3x3.fill", "Add widgets and tools",
             "Enable widget stacks to keep tools beside your apps, then add Trash, clocks, weather, and marketplace "
             "widgets.",
             "Widget Stacks", 1, "widgets.showWidgets"),
        step("appearance", "paintbrush", "Choose the dock style",
             "Start with floating or taskbar style, then continue through Appearance for size, indicators, and "
             "background.",
             "Dock Style", 5, "appearance.dockStyle"),
        step("previews", "macwindow.on.rectangle", "Preview app windows",
             "Hover or long-press a running app to see its windows. Screen Recording enables live thumbnails.",
             "Window Previews", 6, "previews.enableWindowPreviews"),
        step("windowSwitcher", "rectangle.grid.2x2", "Switch windows from the keyboard",
             "Use the window switcher shortcut to open previews without touching the dock.", "Window Switcher", 10,
             "previews.altTabWindowSwitcher"),
        step("externalDrop", "arrow.down.doc", "Edit the dock directly",
             "Drag dock items anytime to rearrange them. Choose what dropping a file from your file manager does.",
             "Dropping Files on the Dock", 7, "interactions.externalDropBehavior"),
    };
    if (!nativeDock) steps.removeIf([](const SetupDirectoryStep& s) { return s.id == u"replaceDock"; });
    steps.first().action = [this, nativeDock] { confirmCloneNativeDock(nativeDock); };
    return steps;
}

void SetupSettingsPage::showEvent(QShowEvent* event) {
    corvalle::SettingsScrollablePage::showEvent(event);
    if (didAutoPresentPreflight_) return;
    if (!presentsPermissionPreflightOnAppear_ && settingsrows::stored(K::hasCompletedOnboarding())) return;
    didAutoPresentPreflight_ = true;
    // Opened on the next turn, once the window that carries it is on screen.
    platform::Platform::current().executor().main().post([self = QPointer(this)] {
        if (self) self->reviewPermissions();
    });
}

void SetupSettingsPage::reviewPermissions() {
    step_->setValue(0);
    presentPreflight();
}

void SetupSettingsPage::presentPreflight() {
    if (!sheet_) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        preflight_ = new PermissionPreflightSheet(step_, [this] { finishPreflight(); }, permissions_, content);
        column->addWidget(preflight_);
        column->addWidget(new SettingsSheetWindowConfigurator(kPreflightMinimumSize, content));
        sheet_ = new corvalle::SettingsSheet(isPresented_,
                                             localized("Before Your Desktop Asks", "Setup permission preflight sheet title"),
                                             content, this);
        // A window can be sent away where a sheet could not: its close button, Escape or the
        // window manager end the explanation as well, and the program must start all the same.
        connect(sheet_, &QDialog::finished, this, [this] {
            if (onPermissionPreflightEnded_) onPermissionPreflightEnded_();
        });
    }
    isPresented_->setValue(true);
}

void SetupSettingsPage::finishPreflight() {
    Defaults::standard().set(K::hasCompletedOnboarding(), true);
    isPresented_->setValue(false);
}

void SetupSettingsPage::confirmCloneNativeDock(bool nativeDock) {
    // The dock's settings tool may take seconds to answer: one clone at a time, its button
    // turning meanwhile.
    if (cloning_) return;
    setCloning(true);
    const DockProfile profile = profiles_.activeProfile();
    platform::Platform& platform = platform::Platform::current();
    platform::Queue& main = platform.executor().main();
    // The count is read away from the main thread; the question follows on it.
    platform.executor().global(platform::QoS::userInitiated).post(
        [this, &platform, &main, &profiles = profiles_, alive = std::weak_ptr<bool>(alive_), id = profile.id,
         name = profile.name, nativeDock] {
            const nativedockclone::DockReading reading = nativedockclone::read(platform, nativeDock);
            main.post([this, &platform, &profiles, alive, reading, id, name] {
                if (!alive.lock()) return;
                nativedockclone::askAndClone(platform, profiles, reading, id, name, [this, alive] {
                    if (alive.lock()) setCloning(false);
                });
            });
        });
}

void SetupSettingsPage::setCloning(bool cloning) {
    cloning_ = cloning;
    for (SetupDirectoryStepRow* row : rows_)
        if (row->step().id == u"cloneNativeDock") row->button()->setLoading(cloning);
}

}  // namespace varomint
