#pragma once

#include "AppShellFixture.h"

#include "fixtures/TestPictures.h"

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimSkyLight.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QWindow>

// The whole program on a desk of two displays (the main one 1440 x 900, Mail, Safari and
// Terminal running), onboarded, with the dock's containers found as the program made them.
class DockProgramTest : public AppShellTest {
protected:
    DockProgramTest() : AppShellTest(deskScenario()) { set(varomint::SettingsKeys::hasCompletedOnboarding(), true); }
    // The desk with options of the test's own (say, the media players of a private bus).
    explicit DockProgramTest(const platform::sim::SimPlatform::Options& options) : AppShellTest(deskScenario(), options) {
        set(varomint::SettingsKeys::hasCompletedOnboarding(), true);
    }
    ~DockProgramTest() override {
        if (delegate) sim.platform().application().terminate();
    }

    static platform::sim::Scenario deskScenario() {
        QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return platform::sim::Scenario::parse(file.readAll()).value_or(platform::sim::Scenario{});
    }

    void settle() { sim.exec().runUntilIdle(); }

    // The level of the dock's overlay space, the only private space the program makes.
    std::optional<qint32> overlaySpaceLevel() { return sim.skyLight().spaceLevel(1000001); }

    // The pointer comes to rest on a widget stack's tile, where the dock's frame registry has it.
    void restPointerOn(varomint::WidgetStackView& view) {
        varomint::DockContainerView* c = container(mainKey());
        ASSERT_TRUE(c);
        const std::optional<QRectF> frame = c->frameRegistry().screenFrame(view.tileID());
        ASSERT_TRUE(frame);
        sim.input().moveTo(frame->center());
        const QPointF at = QRectF(view.rect()).center();
        pointer::enter(view, at);
    }

    // The main dock's shown tile of the widget stack `stackId`.
    varomint::WidgetStackView* stackTile(const QString& stackId) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == stackId && view->isVisible()) return view;
        return nullptr;
    }
    // The pointer comes to rest on the stack's tile, then one notch of a plain wheel there.
    void turnWheelOver(varomint::WidgetStackView& view, int angle) {
        restPointerOn(view);
        settle();
        const QPointF at = view.mapTo(view.window(), QRectF(view.rect()).center());
        pointer::wheelInWindow(*view.window(), at, QPoint(0, angle));
        settle();
    }

    // `widget` at twice its size over dark grey, as <name>.png among the test pictures.
    static void savePicture(QWidget& widget, const QString& name) {
        if (varomint::test::pictureFolder().isEmpty()) return;
        varomint::test::keepPicture(varomint::test::enlargedTestPicture(widget, 2, Qt::darkGray), name);
    }

    QString mainKey() {
        varomint::ScreenFunctionsState memory;
        varomint::ScreenFunctions functions(sim.platform().screens(), memory);
        return functions.stableIdentifier(functions.screens().at(0));
    }

    varomint::DockContainerView* container(const QString& screenIdentifier) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (auto* c : top->findChildren<varomint::DockContainerView*>())
                if (c->services().screenIdentifier == screenIdentifier) return c;
        }
        return nullptr;
    }

    // Sends a pointer event to the container's window as the window system hands it to Qt
    // (window points, top-left origin).
    static void send(varomint::DockContainerView& c, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
                     Qt::MouseButtons held = {}) {
        pointer::sendToWindow(*c.window(), type, at, button, held);
    }

    static varomint::DockItem app(const char* bundleIdentifier, const char* name) {
        return varomint::DockItem(varomint::DockItem::App{QString::fromLatin1(bundleIdentifier), QString::fromLatin1(name)});
    }
    static varomint::DockProfile profile(const char* id, QList<varomint::DockItem> pinned = {}) {
        varomint::DockConfiguration configuration;
        configuration.pinnedItems = std::move(pinned);
        return varomint::DockProfile(QString::fromLatin1(id), QString::fromLatin1(id), configuration);
    }
};
