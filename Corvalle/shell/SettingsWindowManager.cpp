#include "Corvalle/shell/SettingsWindowManager.h"

#include "Corvalle/shell/SettingsWindowPlacement.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/input/Input.h"
#include "Platform/screens/Screens.h"
#include "Platform/windows/OwnWindows.h"

namespace corvalle {

SettingsWindowManager::SettingsWindowManager(QString title, bool resizable, SettingsWindow::ViewBuilder contentBuilder,
                                             QSizeF windowSize, QSizeF minWindowSize, platform::Platform& platform,
                                             QObject* parent)
    : QObject(parent),
      title_(std::move(title)),
      resizable_(resizable),
      contentBuilder_(std::move(contentBuilder)),
      windowSize_(windowSize),
      minWindowSize_(minWindowSize),
      platform_(platform) {}

SettingsWindowManager::~SettingsWindowManager() = default;

void SettingsWindowManager::show() {
    const std::optional<platform::Screen> screen = settingsWindowScreen(
        platform_.screens().screens(), platform_.input().mouseLocation(), platform_.screens().mainScreen());
    if (!screen) return;
    if (window_) {
        if (!window_->hasContent()) window_->presentContent(screen, windowSize_);
        platform_.ownWindows().orderFront(window_.get());
        platform_.ownWindows().makeKey(window_.get());
    } else {
        window_ = std::make_unique<SettingsWindow>(title_, contentBuilder_, windowSize_, minWindowSize_, resizable_,
                                                   platform_);
        connect(window_.get(), &SettingsWindow::willClose, this, &SettingsWindowManager::windowWillClose);
        window_->presentContent(screen, windowSize_);
    }
    platform_.application().activate(true);
}

void SettingsWindowManager::close() {
    if (window_) window_->close();
}

bool SettingsWindowManager::isVisible() const { return window_ && platform_.ownWindows().isVisible(window_.get()); }

}  // namespace corvalle
