#pragma once

#include "Platform/atspi/AtspiClient.h"
#include "Platform/atspi/AtspiMenus.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/x11/X11AX.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/atspi/AccessibleDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace atspi_test {

using namespace std::chrono_literals;
using platform::AXElement;
using platform::AXError;
using platform::AXValue;

// A private X server and accessibility bus, the X11 accessibility reading menus over that bus,
// and the menu test application started on them.
class AtspiDesk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.error().isEmpty()) << qPrintable(desk.error());
        executor = std::make_unique<platform::RealExecutor>(clock);
        auto opened = platform::x11::X11Session::open(desk.x().display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        session = *opened;
        ax = makeAX(desk.bus().sessionConnectionName());
    }
    void TearDown() override {
        ax.reset();
        if (executor) executor->shutdown();
    }

    std::unique_ptr<platform::x11::X11AX> makeAX(const QString& sessionConnection) {
        return std::make_unique<platform::x11::X11AX>(
            session, *executor,
            std::make_unique<platform::atspi::AtspiMenus>(std::make_unique<platform::atspi::AtspiClient>(sessionConnection)));
    }

    // The application on this desk, accessible unless told otherwise; it is up once its window is.
    std::unique_ptr<varomint::test::MenuTestAppProcess> startApp(const QStringList& arguments = {},
                                                                 bool accessible = true) {
        auto app = desk.startApp(arguments, accessible);
        const qint32 pid = app->processId();
        EXPECT_TRUE(session->waitFor([&] { return !session->clients().windowIdsOf(pid).empty(); }, 10s))
            << "the test application shows no window";
        return app;
    }

    bool waitForRegistration(qint32 pid) { return desk.waitForRegistration(pid); }

    // Its menu bar, once it answers.
    std::optional<AXElement> waitForMenuBar(qint32 pid) {
        std::optional<AXElement> found;
        poll([&] {
            const auto value = ax->copyAttributeValue(ax->createApplication(pid), QStringLiteral("AXMenuBar"));
            if (value) found = value->toElement();
            return found.has_value();
        });
        return found;
    }

    static bool poll(const std::function<bool()>& done) { return varomint::test::AccessibleDesktop::poll(done); }

    varomint::test::AccessibleDesktop desk;
    platform::RealClock clock;
    std::unique_ptr<platform::RealExecutor> executor;
    std::shared_ptr<platform::x11::X11Session> session;
    std::unique_ptr<platform::x11::X11AX> ax;
};

}  // namespace atspi_test
