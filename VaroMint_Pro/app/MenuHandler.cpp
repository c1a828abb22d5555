#include "VaroMint_Pro/app/MenuHandler.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/app/Restart.h"
#include "VaroMint_Pro/app/UpdateServiceProtocol.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace varomint {

MenuHandler::MenuHandler(platform::Platform& platform, AppDelegate* delegate) : platform_(platform), delegate_(delegate) {}

void MenuHandler::setToggleMenuBarIcon(std::function<void()> action) {
    toggleMenuBarIcon_ = std::move(action);
    emit toggleMenuBarIconChanged();
}

void MenuHandler::setShowMenuBarIcon(std::function<void()> action) {
    showMenuBarIcon_ = std::move(action);
    emit showMenuBarIconChanged();
}

std::unique_ptr<QMenu> MenuHandler::makeMenu() {
    const auto& l = platform_.localizer();
    auto menu = std::make_unique<QMenu>();

    QAction* settings = menu->addAction(l.localized(QStringLiteral("Settings..."), QStringLiteral("Menu item to open settings")));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(settings, &QAction::triggered, this, &MenuHandler::showSettings);

    QAction* updates = menu->addAction(
        l.localized(QStringLiteral("Check for Updates..."), QStringLiteral("Menu item to check for updates")));
    connect(updates, &QAction::triggered, this, &MenuHandler::checkForUpdates);

    menu->addSeparator();

    const QString restartTitle = l.localized(QStringLiteral("Restart"), QStringLiteral("Menu item to restart the app"));
    QAction* restart = menu->addAction(restartTitle);
    const QString restartSymbol = QStringLiteral("arrow.clockwise");
    if (platform_.symbols().exists(restartSymbol)) {
        const platform::SymbolConfiguration look{14, menu->palette().color(QPalette::Text), menu->devicePixelRatioF()};
        QPixmap pixmap = QPixmap::fromImage(platform_.symbols().image(restartSymbol, look));
        pixmap.setDevicePixelRatio(look.scale);
        restart->setIcon(QIcon(pixmap));
    }
    restart->setToolTip(restartTitle);
    connect(restart, &QAction::triggered, this, &MenuHandler::restartApp);

    QAction* quit = menu->addAction(l.localized(QStringLiteral("Quit VaroMint Pro"), QStringLiteral("Menu item to quit")));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &MenuHandler::quitApp);
    return menu;
}

void MenuHandler::quitApp() { platform_.application().terminate(); }

void MenuHandler::toggleMenuBarIconAction() {
    if (toggleMenuBarIcon_) toggleMenuBarIcon_();
}

void MenuHandler::showMenuBarIconAction() {
    if (showMenuBarIcon_) showMenuBarIcon_();
}

void MenuHandler::showSettings() {
    if (delegate_) delegate_->openSettingsWindow(std::nullopt, false);
}

void MenuHandler::checkForUpdates() {
    if (!delegate_) return;
    UpdateServiceProtocol& updates = delegate_->container().updateService;
    // Where the program does not update itself, say how it is updated instead of doing nothing.
    if (const std::optional<QString> reason = updates.unavailableReason()) {
        const auto& l = platform_.localizer();
        presentAlertModally(platform_, {l.localized(QStringLiteral("VaroMint Pro Does Not Update Itself"),
                                                    QStringLiteral("Alert title when the app does not update itself")),
                                        *reason,
                                        platform::Alert::Style::informational,
                                        {},
                                        {}});
        return;
    }
    updates.checkForUpdates();
}

void MenuHandler::restartApp() { restartApplication(platform_); }

}  // namespace varomint
