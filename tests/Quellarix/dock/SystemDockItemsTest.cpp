#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/dock/SystemDockItems.h"
#include "Quellarix/store/WindowRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

enum class Step { start, stop, switchOn, switchOff };

struct SwitchCase {
    const char* name;
    std::vector<Step> steps;
    bool listed;
};

class SystemDockItemsTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{"default"};
    const std::shared_ptr<quellarix::WindowRepository> repository =
        std::make_shared<quellarix::WindowRepository>(sim.platform());
};

TEST_F(SystemDockItemsTest, AReaderRunsWhileStartedAndSwitchedOn) {
    const SwitchCase cases[] = {
        {"started", {Step::start}, true},
        {"started with the switch off", {Step::switchOff, Step::start}, false},
        {"switched on while started", {Step::switchOff, Step::start, Step::switchOn}, true},
        {"switched on while not started", {Step::switchOff, Step::switchOn}, false},
        {"switched off while started", {Step::start, Step::switchOff}, false},
        {"stopped", {Step::start, Step::stop}, false},
        {"started again after a stop", {Step::start, Step::stop, Step::start}, true},
    };
    sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone"));
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        quellarix::SystemDockItems items(sim.platform(), repository);
        int announcements = 0;
        QObject::connect(&items, &quellarix::SystemDockItems::handoffItemsChanged, [&] { ++announcements; });
        for (const Step step : c.steps) {
            switch (step) {
            case Step::start: items.start(); break;
            case Step::stop: items.stop(); break;
            case Step::switchOn: items.setTracksHandoff(true); break;
            case Step::switchOff: items.setTracksHandoff(false); break;
            }
            sim.exec().runUntilIdle();
        }
        EXPECT_EQ(!items.handoffItems().isEmpty(), c.listed);
        if (c.listed) {
            EXPECT_GE(announcements, 1);  // the list reached the main thread
        }
    }
}

}  // namespace
