#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/ui/ModalUI.h"

#include <QApplication>
#include <QWidget>

namespace varomint {

namespace {

const QString kAlphaAppIcon = QStringLiteral("AlphaAppIcon");

bool isSheet(const QWidget& window) {
    return window.windowModality() == Qt::WindowModal && window.parentWidget() != nullptr;
}

bool showsSheet(const QWidget& window) {
    const auto tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(), [&window](const QWidget* other) {
        return other != &window && other->isVisible() && isSheet(*other) && other->parentWidget()->window() == &window;
    });
}

bool isSuitableHost(const QWidget* window) {
    // A window the window manager does not manage (the tray's icon, embedded in the panel) has no
    // frame to carry a sheet: one opened on it would stand in the panel's corner.
    return window && window->isWindow() && window->isVisible() &&
           !window->windowFlags().testFlag(Qt::BypassWindowManagerHint) &&
           !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
           !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && !isSheet(*window) &&
           !window->property(kFloatingPanelProperty).toBool() && !showsSheet(*window);
}

void bringForward(QWidget& host) {
    host.raise();
    host.activateWindow();
}

}  // namespace

QWidget* alertHostWindow() {
    if (QWidget* key = QApplication::activeWindow(); isSuitableHost(key)) return key;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isSuitableHost(window)) return window;
    return nullptr;
}

int presentAlertModally(platform::Platform& platform, platform::Alert alert) {
    if (Defaults(platform.defaults().standard()).get(SettingsKeys::appIconSelection()) == AppIconSelection::alpha) {
        const QImage alpha = platform.application().imageNamed(kAlphaAppIcon);
        if (!alpha.isNull()) alert.icon = alpha;
    }
    platform.application().activate(true);
    if (QWidget* host = alertHostWindow()) {
        bringForward(*host);
        return platform.modalUI().runSheet(*host, alert);
    }
    return platform.modalUI().runModal(alert, platform::kModalPanelWindowLevel);
}

int presentAlertModally(platform::Alert alert) {
    return presentAlertModally(platform::Platform::current(), std::move(alert));
}

namespace {

// A panel as a sheet on the host window, else floating at the modal panel level.
template <typename Result, typename Options>
Result presentPanel(platform::Platform& platform, const Options& options,
                    Result (platform::ModalUI::*sheet)(QWidget&, const Options&),
                    Result (platform::ModalUI::*floating)(const Options&, int)) {
    platform.application().activate(true);
    if (QWidget* host = alertHostWindow()) {
        bringForward(*host);
        return (platform.modalUI().*sheet)(*host, options);
    }
    return (platform.modalUI().*floating)(options, platform::kModalPanelWindowLevel);
}

}  // namespace

platform::SavePanelResult presentPanelModally(platform::Platform& platform, const platform::SavePanelOptions& options) {
    return presentPanel(platform, options, &platform::ModalUI::runSavePanelSheet, &platform::ModalUI::runSavePanel);
}

platform::OpenPanelResult presentPanelModally(platform::Platform& platform, const platform::OpenPanelOptions& options) {
    return presentPanel(platform, options, &platform::ModalUI::runOpenPanelSheet, &platform::ModalUI::runOpenPanel);
}

void completePanelSelection(platform::Platform& platform, int response, std::optional<QString> chosenPath,
                            std::function<void(std::optional<QString>)> completion) {
    platform.executor().main().post([response, path = std::move(chosenPath), completion = std::move(completion)] {
        completion(response == platform::kModalResponseOK ? path : std::nullopt);
    });
}

}  // namespace varomint
