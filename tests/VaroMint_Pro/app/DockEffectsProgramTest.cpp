#include "AppShellFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/modifiers/HostedContentGrowIn.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

// Two displays; Mail in front, Safari running.
platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return platform::sim::Scenario::parse(file.readAll()).value_or(platform::sim::Scenario{});
}

// The whole program on the desk: what its docks draw, found from its windows.
class DockEffectsProgramTest : public AppShellTest {
protected:
    DockEffectsProgramTest() : AppShellTest(deskScenario()) { set(K::hasCompletedOnboarding(), true); }
    ~DockEffectsProgramTest() override {
        if (delegate) sim.platform().application().terminate();
    }

    void advance(platform::Duration d) {
        for (auto t = platform::Duration(0); t < d; t += 20ms) {
            sim.exec().advance(20ms);
            sim.processQtEvents();
        }
    }
    static QList<varomint::DockRootView*> docks() {
        QList<varomint::DockRootView*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) out += w->findChildren<varomint::DockRootView*>();
        return out;
    }
    static varomint::DockRootView* dock() {
        const auto all = docks();
        return all.isEmpty() ? nullptr : all.first();
    }
    template <typename T>
    static QList<T*> shown(QWidget* in) {
        QList<T*> out;
        for (T* w : in->findChildren<T*>())
            if (w->isVisible()) out.append(w);
        return out;
    }
    // The tile containers whose slot id names `bundle`.
    static QList<varomint::MagnificationContainer*> tilesOf(QWidget* in, const QString& bundle) {
        QList<varomint::MagnificationContainer*> out;
        for (auto* c : shown<varomint::MagnificationContainer>(in))
            if (c->config().id.contains(bundle)) out.append(c);
        return out;
    }
    // A piece's grow-in: on the piece, or on the container it is shown in.
    static const varomint::HostedContentGrowIn* growInOf(const QWidget* piece) {
        for (const QWidget* w = piece; w; w = w->parentWidget())
            if (const auto* growIn = varomint::HostedContentGrowIn::of(*w)) return growIn;
        return nullptr;
    }
    static void save(QWidget* w, const QString& name) { varomint::test::keepPicture(*w, name); }
};

// The profile button and the dock-end trash grow in from 70 % and fade in once, as the dock
// first shows.
TEST_F(DockEffectsProgramTest, TheProfileButtonAndTheTrashGrowInOnceWhenTheDockFirstShows) {
    launch();
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    // The settings button shows only while the settings window is open.
    QList<QWidget*> pieces;
    for (auto* b : shown<varomint::DockProfileButton>(view)) pieces.append(b);
    ASSERT_EQ(pieces.size(), 1) << "the profile button";
    QWidget* trash = view->row()->tile(QStringLiteral("default-trash"));
    ASSERT_NE(trash, nullptr);
    pieces.append(trash);

    for (QWidget* piece : pieces) {
        const varomint::HostedContentGrowIn* growIn = growInOf(piece);
        ASSERT_NE(growIn, nullptr) << piece->metaObject()->className();
        EXPECT_TRUE(growIn->appear().appeared());
    }
    advance(1s);
    for (QWidget* piece : pieces) {
        EXPECT_DOUBLE_EQ(growInOf(piece)->progress(), 1);
        const QWidget* drawn = varomint::MagnificationContainer::contentOf(piece);
        const auto* effect = qobject_cast<const varomint::DockTileLookEffect*>(drawn->graphicsEffect());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->layer(varomint::DockTileLookEffect::Layer::growIn), varomint::DockTileLook{});
    }
}

// Caught mid-way, the piece stands scaled down and faded; it never starts over.
TEST_F(DockEffectsProgramTest, AGrowInIsCaughtMidWayAndNeverStartsOver) {
    launch();
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    QWidget* trash = view->row()->tile(QStringLiteral("default-trash"));
    ASSERT_NE(trash, nullptr);
    const varomint::HostedContentGrowIn* growIn = growInOf(trash);
    ASSERT_NE(growIn, nullptr);
    const auto* effect = qobject_cast<const varomint::DockTileLookEffect*>(
        varomint::MagnificationContainer::contentOf(trash)->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    // A frame or two into the spring.
    sim.exec().advance(50ms);
    sim.processQtEvents();
    const varomint::DockTileLook mid = effect->layer(varomint::DockTileLookEffect::Layer::growIn);
    EXPECT_GT(mid.scale, 0.7);
    EXPECT_LT(mid.scale, 1);
    EXPECT_GT(mid.opacity, 0);
    EXPECT_LT(mid.opacity, 1);
    advance(1s);
    trash->hide();
    trash->show();
    sim.processQtEvents();
    EXPECT_DOUBLE_EQ(growIn->progress(), 1);
}

// A tile launching from outside pulses its running indicator (the dot style's strip) until the
// launch ends.
TEST_F(DockEffectsProgramTest, ALaunchingApplicationsIndicatorPulsesUntilItHasLaunched) {
    set(K::runningAppIndicatorStyle(), varomint::RunningAppIndicatorStyle::dot);
    launch();
    advance(1s);
    platform::sim::ApplicationState notes;
    notes.pid = 5151;
    notes.bundleIdentifier = QStringLiteral("com.example.Notes");
    notes.name = QStringLiteral("Notes");
    notes.launchDelay = 3s;
    ASSERT_TRUE(sim.desktop().launchApplication(notes));
    advance(500ms);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    const auto indicators = [&] {
        QList<varomint::DockIconHoverIndicator*> out;
        for (auto* tile : tilesOf(view, notes.bundleIdentifier))
            out += shown<varomint::DockIconHoverIndicator>(tile);
        return out;
    };
    ASSERT_FALSE(indicators().isEmpty()) << "a launching tile with its indicator";
    double lowest = 1;
    for (int i = 0; i < 40; ++i) {
        advance(20ms);
        for (auto* indicator : indicators()) lowest = std::min(lowest, indicator->pulseOpacity());
    }
    EXPECT_LT(lowest, 0.4) << "the strip fades toward a quarter";

    advance(8s);
    for (auto* indicator : indicators()) {
        EXPECT_FALSE(indicator->isPulsing());
        EXPECT_DOUBLE_EQ(indicator->pulseOpacity(), 1);
    }
}

// Minimizing an application's last window dims its tile over a quarter second, and bringing a
// window back brightens it the same way.
TEST_F(DockEffectsProgramTest, MinimizingTheLastWindowDimsTheTileGradually) {
    set(K::dimMinimizedIcons(), true);
    set(K::minimizedIconDimOpacity(), 0.4);
    launch();
    advance(1s);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    const auto opacity = [&] {
        double lowest = 1;
        for (auto* tile : tilesOf(view, QStringLiteral("com.apple.Terminal")))
            for (auto* icon : tile->findChildren<varomint::DockIcon*>())
                lowest = std::min(lowest, varomint::DockTileLookEffect::of(*icon).layer(varomint::DockTileLookEffect::Layer::dim).opacity);
        return lowest;
    };
    ASSERT_FALSE(tilesOf(view, QStringLiteral("com.apple.Terminal")).isEmpty());
    EXPECT_EQ(opacity(), 1);

    for (const bool minimized : {true, false}) {
        SCOPED_TRACE(minimized ? "minimized" : "brought back");
        ASSERT_TRUE(sim.desktop().setWindowMinimized(1401, minimized));
        std::vector<double> seen;
        for (int i = 0; i < 50; ++i) {
            advance(20ms);
            seen.push_back(opacity());
        }
        EXPECT_NEAR(seen.back(), minimized ? 0.4 : 1, 1e-6);
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](double o) { return o > 0.45 && o < 0.95; }))
            << "partway at some frame";
    }
}

// With the reflective shelf on, each icon is mirrored on the floor below it: the band the dock
// keeps for the shelf shows the icons' colours instead of staying empty.
TEST_F(DockEffectsProgramTest, TheReflectiveShelfMirrorsTheIconsInTheBandItReserves) {
    set(K::dockReflectiveShelf(), true);
    set(K::enableMagnification(), true);
    launch();
    advance(1s);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    const QList<varomint::MagnificationContainer*> safari = tilesOf(view, QStringLiteral("com.apple.Safari"));
    ASSERT_FALSE(safari.isEmpty());
    varomint::MagnificationLayerHost* host = safari.first()->layerHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->reflectionGeometry().has_value());

    QWidget* window = view->window();
    save(window, QStringLiteral("reflective-shelf"));
    // The band just below the tile, across its middle: drawn with the copy and without it.
    const QRect tile(host->mapTo(window, QPoint(0, 0)), host->size());
    const auto band = [&] {
        const QImage picture = window->grab().toImage();
        const double dpr = picture.devicePixelRatio();
        QList<QColor> colours;
        for (int x = tile.left() + tile.width() / 4; x < tile.right() - tile.width() / 4; ++x)
            for (int y = tile.bottom() + 3; y < tile.bottom() + 12; ++y)
                colours.append(picture.pixelColor(QPointF(x * dpr, y * dpr).toPoint()));
        return colours;
    };
    const QList<QColor> mirrored = band();
    host->setReflection(std::nullopt, varomint::DockPosition::bottom, 0);
    sim.processQtEvents();
    const QList<QColor> plain = band();
    ASSERT_EQ(mirrored.size(), plain.size());
    int differing = 0;
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (mirrored[i] != plain[i]) ++differing;
    EXPECT_GT(differing, plain.size() / 4) << "the copy shows below the icon";
}

}  // namespace
