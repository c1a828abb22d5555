#pragma once

#include "Quellarix/Quellarix.h"
#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/view/root/KeyboardEntryTarget.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/windows/OwnWindows.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <memory>

namespace dockview_test {

using namespace std::chrono_literals;
using namespace varomint;
namespace K = varomint::SettingsKeys;

// Where pictures of the rendered dock go when set.
inline constexpr const char* kPictureVariable = "VAROMINT_DOCK_PICTURES";

inline DockItem app(const QString& bundle, const QString& name) {
    return DockItem(DockItem::App{.bundleIdentifier = bundle, .name = name});
}

// The desk's dock window as the screen coordinator builds it, showing the dock view.
class DockRootViewTest : public docklaunch_test::DockDeskTest {
protected:
    DockRootViewTest() { startTracking(); }
    ~DockRootViewTest() override {
        window.reset();
        profiles.setProfiles({DockProfile::defaultProfile()});
    }

    void pin(const QList<DockItem>& items) {
        DockProfile profile(QStringLiteral("test"), QStringLiteral("Test"), DockConfiguration{items});
        profiles.setProfiles({profile});
        profiles.setActiveProfile(profile.id);
        settle();
    }

    // A window of `frame` on the main display, the dock at `edge`.
    DockRootView& show(QRectF frame = QRectF(0, 0, 1512, 204), DockPosition edge = DockPosition::bottom,
                       DockUpdateStatus* updateStatus = nullptr) {
        defaults().set(K::dockPosition(), edge);
        const platform::Screen screen = platform::Platform::current().screens().screens().first();
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        auto* tracker = new WindowMouseTracker(window.get(), &windowLibrary());
        DockContainerServices services{.screen = screen,
                                       .screenIdentifier = QStringLiteral("main"),
                                       .displayKey = DisplayKey(QStringLiteral("main")),
                                       .expansionController = &expansion,
                                       .varoMintService = &previews,
                                       .dockNavController = &nav,
                                       .updateStatus = updateStatus,
                                       .panelCoordinator = &panel,
                                       .profiles = &profiles};
        container = new DockContainerView(
            std::move(services), DockSettings::current(),
            [this](QWidget* parent) {
                return new DockRootView(facade(), platform::Platform::current(), screenMemory, profiles, marketplace, parent);
            },
            {}, tracker);
        platform::Platform::current().ownWindows().setFrame(window.get(), frame);
        tracker->setGeometry(window->rect());
        container->setGeometry(tracker->rect());
        window->show();
        settle();
        sim.processQtEvents();
        return *static_cast<DockRootView*>(container->dockView());
    }

    static QStringList runningIds(const DockRootView& view) {
        QStringList ids;
        for (const DockAppState& s : view.iconLists().lists().running) ids.append(s.id);
        return ids;
    }

    void picture(const QString& name) {
        const QString folder = qEnvironmentVariable(kPictureVariable);
        if (folder.isEmpty()) return;
        sim.processQtEvents();
        QDir().mkpath(folder);
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
        // And in the dark.
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(30, 30, 32));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        sim.processQtEvents();
        window->grab().save(QDir(folder).filePath(name + QStringLiteral("-dark.png")));
        QApplication::setPalette(light);
    }

    DockProfileManager profiles{Defaults::standard()};
    WidgetMarketplace marketplace{Defaults::standard()};
    varomint::ScreenFunctionsState screenMemory;
    PreviewService previews{windowLibrary(), screenMemory};
    PanelCoordinator panel{screenMemory};
    DockExpansionController expansion;
    KeyboardInputRouter router;
    DockNavController nav{&router};
    std::unique_ptr<QWidget> window;
    DockContainerView* container = nullptr;
};

}  // namespace dockview_test
