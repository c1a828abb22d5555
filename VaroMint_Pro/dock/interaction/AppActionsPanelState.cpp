#include "VaroMint_Pro/dock/interaction/AppActionsPanelState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/menubar/MenuCommandRunner.h"
#include "VaroMint_Pro/previews/PanelKeyboardCommandPipeline.h"

#include <QPointer>

namespace varomint {

AppActionsPanelState::AppActionsPanelState(DockAppState state, Services services, std::function<void()> onDismiss,
                                           QObject* parent)
    : QObject(parent), state_(std::move(state)), services_(std::move(services)), onDismiss_(std::move(onDismiss)) {}

AppActionsPanelState::~AppActionsPanelState() { disappear(); }

QString AppActionsPanelState::bundleIdentifier() const {
    return state_.runningApp ? state_.runningApp->bundleIdentifier().value_or(QString()) : QString();
}

void AppActionsPanelState::appear() {
    if (state_.pid && services_.menuBar) {
        services_.menuBar->prefetchSnapshotForProcess(*state_.pid);
        loadSnapshot();
    }
    registerKeyHandler();
}

void AppActionsPanelState::disappear() {
    snapshotTask_.cancel();
    snapshotTask_ = {};
    cancelKeyRegistration();
    hoveredWindowId_.reset();
    keyBoxes_->hoveredWindowId.reset();
    keyBoxes_->snapshot.reset();
}

void AppActionsPanelState::loadSnapshot() {
    snapshotTask_.cancel();
    if (std::optional<MenuBarSnapshot> cached = services_.menuBar->cachedSnapshot(*state_.pid)) {
        applySnapshot(std::move(cached));
        return;
    }
    snapshotTask_ = platform::spawn(
        platform::Platform::current().executor().main(),
        [](QPointer<AppActionsPanelState> self, MenuBarCommands* menuBar, qint32 pid) -> platform::Task<void> {
            std::optional<MenuBarSnapshot> snapshot = co_await menuBar->loadSnapshot(pid);
            if (co_await platform::isCancelled() || !self) co_return;
            self->applySnapshot(std::move(snapshot));
        }(this, services_.menuBar, *state_.pid));
}

void AppActionsPanelState::applySnapshot(std::optional<MenuBarSnapshot> snapshot) {
    snapshot_ = snapshot;
    keyBoxes_->snapshot = std::move(snapshot);
    if (snapshot_) fillCommands();
}

void AppActionsPanelState::fillCommands() {
    const QString id = bundleIdentifier();
    QList<ResolvedMenuCommand> pinned = services_.menuBar->pinnedCommands(id, *snapshot_);
    displayedCommandsArePinned_ = !pinned.isEmpty();
    displayedCommands_ = displayedCommandsArePinned_ ? std::move(pinned)
                                                     : services_.menuBar->recentCommands(id, *snapshot_, kRecentCommandLimit);
    emit commandsChanged();
}

void AppActionsPanelState::setHoveredWindowId(std::optional<quint32> id) {
    hoveredWindowId_ = id;
    keyBoxes_->hoveredWindowId = id;
}

bool AppActionsPanelState::isCommandPinned(const ResolvedMenuCommand& command) const {
    return services_.menuBar &&
           services_.menuBar->isCommandPinned(command.item.title, command.menuTitle, bundleIdentifier());
}

void AppActionsPanelState::togglePin(const ResolvedMenuCommand& command) {
    if (!services_.menuBar) return;
    services_.menuBar->togglePinnedCommand(command.item.title, command.menuTitle, bundleIdentifier());
    ++pinRevision_;
    emit commandsChanged();
}

void AppActionsPanelState::runCommand(const ResolvedMenuCommand& command) { run(command, bundleIdentifier()); }

void AppActionsPanelState::run(const ResolvedMenuCommand& command, const QString& usageBundleIdentifier) {
    if (services_.menuBar)
        runMenuCommand(*services_.menuBar, command.item, command.menuTitle, usageBundleIdentifier, state_.runningApp);
    if (onDismiss_) onDismiss_();
}

void AppActionsPanelState::registerKeyHandler() {
    cancelKeyRegistration();
    if (!services_.router) return;
    PanelKeyboardCommandPipeline<quint32> pipeline{
        .previewKeyboardConfig = services_.keyboardConfig ? services_.keyboardConfig() : WindowPreviewKeyboardConfig{},
        .previewActionTarget = [boxes = std::weak_ptr<KeyBoxes>(keyBoxes_)]() -> std::optional<quint32> {
            const auto b = boxes.lock();
            return b ? b->hoveredWindowId : std::nullopt;
        },
        .performPreviewAction = services_.performPreviewAction,
        .fallbackHandler = [this, usageId = bundleIdentifier()](const platform::KeyEvent& event) {
            // Escape alone closes the panel, as it closes the program's other panels.
            if (event.isKeyDown() && event.keyCode == kEscapeKeyCode &&
                (event.modifierFlags & KeyboardInputRouter::kGatingMask) == 0) {
                if (onDismiss_) onDismiss_();
                return true;
            }
            const std::optional<MenuBarSnapshot>& snapshot = keyBoxes_->snapshot;
            if (!snapshot || !state_.runningApp || !services_.menuBar) return false;
            const std::optional<ResolvedMenuCommand> match =
                services_.menuBar->matchShortcut(event, *snapshot, state_.runningApp);
            if (!match) return false;
            run(*match, usageId);
            return true;
        }};
    keyRegistration_ = services_.router->registerHandler(
        KeyboardInputRouter::Priority::panel, true,
        [pipeline = std::move(pipeline)](const platform::KeyEvent& event) { return pipeline.handle(event); });
}

void AppActionsPanelState::cancelKeyRegistration() { keyRegistration_.cancel(); }

}  // namespace varomint
