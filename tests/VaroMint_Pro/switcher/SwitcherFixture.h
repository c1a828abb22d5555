#pragma once

#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimKeyboard.h"
#include "VaroMint_Pro/previews/PreviewServiceFixture.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/SwitcherSearchPanel.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include <QRectF>

#include <memory>
#include <vector>

namespace switcher_test {

using namespace previews_test;
using varomint::WindowSwitcherController;

constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kLeftOption = 58;
constexpr std::uint16_t kRightOption = 61;
constexpr std::uint16_t kLeftShift = 56;
constexpr std::uint16_t kRightShift = 60;
constexpr std::uint16_t kReturn = 36;
constexpr std::uint16_t kEscape = 53;
constexpr std::uint16_t kSlash = 44;
constexpr std::uint16_t kDelete = 51;
constexpr std::uint16_t kLeft = 123, kRight = 124, kDown = 125, kUp = 126;

// How often a signal was emitted since the counter was made.
template <typename Sender, typename Signal>
std::shared_ptr<int> countEmissions(Sender* sender, Signal signal) {
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, sender, [count] { ++*count; });
    return count;
}

// The shared panel as the switcher sees it: shows and hides are counted; a hide runs the shown
// content's dismissal callback, as the real one does.
class FakePanelHost : public varomint::SwitcherPanelHost {
public:
    std::optional<QString> currentlyDisplayedID() const override { return displayed; }
    void show(varomint::SwitcherPanelRequest request) override {
        if (displayed == request.id) {
            ++repeatedShows;
            return;
        }
        ++shows;
        displayed = request.id;
        shown = std::move(request);
    }
    void hide(bool animated, bool skipDismissal) override {
        ++hides;
        lastHideAnimated = animated;
        if (!displayed) return;
        displayed.reset();
        const auto dismissed = shown ? shown->onDismissed : std::function<void()>();
        if (!skipDismissal && dismissed) dismissed();
    }
    std::optional<QRectF> panelFrame() const override {
        return displayed ? std::optional(frame) : std::nullopt;
    }
    std::optional<QRectF> visibleChildPanelsFrame() const override { return childFrame; }
    platform::Subscription observeFrameChanges(std::function<void()> changed) override {
        auto token = std::make_shared<platform::Subscription::Token>();
        frameObservers.push_back({token, std::move(changed)});
        return platform::Subscription(token);
    }
    void moveFrame(const QRectF& to) {
        frame = to;
        for (auto& [token, callback] : std::vector(frameObservers))
            if (token->isActive()) callback();
    }

    std::optional<QString> displayed;
    std::optional<varomint::SwitcherPanelRequest> shown;
    int shows = 0, repeatedShows = 0, hides = 0;
    bool lastHideAnimated = false;
    QRectF frame{400, 300, 600, 200};
    std::optional<QRectF> childFrame;
    std::vector<std::pair<std::shared_ptr<platform::Subscription::Token>, std::function<void()>>> frameObservers;
};

// The search panel without a window: editing is what the test says.
class FakeSearchPanel : public varomint::SwitcherSearchPanel {
public:
    explicit FakeSearchPanel(QueryChange onChange) : onQueryChange(std::move(onChange)) {}
    bool isVisible() const override { return visible; }
    bool isKeyWindow() const override { return key; }
    bool isEditing() const override { return editing; }
    QRectF frame() const override { return panelFrame; }
    QString text() const override { return fieldText; }
    void setText(const QString& text) override { fieldText = text; }
    void updatePlaceholder() override { ++placeholderUpdates; }
    void positionNear(varomint::SwitcherPanelHost& host) override {
        visible = true;
        ++placements;
        if (const auto f = host.panelFrame()) panelFrame = QRectF(f->center().x() - 150, f->bottom() + 8, 300, 40);
    }
    void makeKeyAndOrderFront() override { visible = key = true; }
    void focusField() override { editing = true; }
    void endEditing() override { editing = false; }
    void orderOut() override { visible = key = editing = false; }

    // The user typing into the field: the whole text after the edit.
    void type(const QString& text) {
        fieldText = text;
        onQueryChange(text);
    }

    QueryChange onQueryChange;
    bool visible = false, key = false, editing = false;
    QString fieldText;
    QRectF panelFrame;
    int placeholderUpdates = 0, placements = 0;
};

// Captures the test answers itself.
class FakeCaptures : public varomint::SwitcherCaptureRequests {
public:
    void scheduleCapture(const QList<quint32>& ids, Completion completion) override {
        for (const quint32 id : ids) requested.append(id);
        completions.push_back(std::move(completion));
    }
    void cancelAll() override { ++cancels; }
    void answer(quint32 id, QSize size = {160, 100}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        for (const auto& completion : std::vector(completions)) completion(id, image);
    }
    QList<quint32> requested;
    std::vector<Completion> completions;
    int cancels = 0;
};

// The fixture desk with tracking started, the switcher switched on, its controller started with
// a fake panel, a fake search panel and fake captures; keys typed on the simulated keyboard.
class SwitcherTest : public PreviewServiceTest {
protected:
    SwitcherTest() {
        set(K::enableAltTabWindowSwitcher(), true);
        varomint::ShortcutNames::registerAll(sim.platform().shortcuts());
        startSettled();
        router = std::make_unique<varomint::KeyboardInputRouter>(sim.platform());
        varomint::SwitcherEnvironment environment;
        environment.pointer = {[this] { return pointer; }, [this] { return buttons; }};
        environment.addGlobalMouseDownMonitor =
            varomint::SwitcherEnvironment::fromPlatform(sim.platform()).addGlobalMouseDownMonitor;
        environment.holdKeyboard = varomint::SwitcherEnvironment::fromPlatform(sim.platform()).holdKeyboard;
        environment.playHaptic = [this] { ++haptics; };
        controller = std::make_unique<WindowSwitcherController>(svc(), *router, panel, environment);
        controller->setCaptureRequests(&captures);
        controller->setSearchPanelFactory([this](varomint::SwitcherSearchPanel::QueryChange onChange) {
            auto made = std::make_unique<FakeSearchPanel>(std::move(onChange));
            search = made.get();
            return made;
        });
        controller->start();
    }
    ~SwitcherTest() override {
        controller.reset();
        router.reset();
    }

    WindowSwitcherController& c() { return *controller; }
    platform::sim::SimKeyboard& keys() { return sim.keyboard(); }

    // Option down, Tab pressed: the session's fetch then runs to its end.
    void optionTab(std::uint16_t option = kLeftOption) {
        keys().pressModifier(option);
        keys().key(kTab);
        settle();
    }
    void releaseOption(std::uint16_t option = kLeftOption) {
        keys().releaseModifier(option);
        settle();
    }
    // The window the simulated desktop has in front: the frontmost application's focused one.
    quint32 focusedOnDesktop() {
        const qint64 pid = sim.desktop().frontmostPid();
        return sim.desktop().focusedWindow(pid);
    }
    // Key presses that reached the frontmost application (key-ups and modifier changes always do).
    int delivered() {
        int presses = 0;
        for (const auto& entry : sim.journal().entries(QStringLiteral("input.keyDelivered")))
            if (entry.fields.value(QStringLiteral("type")).toInteger() == qint64(platform::kCGEventKeyDown)) ++presses;
        return presses;
    }
    // A click at a point (screen coordinates) that goes to another application.
    void clickOutside(QPointF at) {
        pointer = at;
        sim.input().moveTo(at);
        sim.input().click();
        settle();
    }
    QList<qint64> expectedList(bool frontmostOnly = false) { return idsOf(await(svc().fetchSwitcherPreviews(frontmostOnly))); }

    std::unique_ptr<varomint::KeyboardInputRouter> router;
    FakePanelHost panel;
    FakeCaptures captures;
    FakeSearchPanel* search = nullptr;
    std::unique_ptr<WindowSwitcherController> controller;
    int haptics = 0;
};

}  // namespace switcher_test
