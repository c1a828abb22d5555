#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <gtest/gtest.h>

namespace {

using varomint::WidgetStackConfig;

// The symbols the profile button and the widget stacks' tiles ask for are in the set; a missing
// one draws as the placeholder.
TEST(DockSymbols, TheProfileAndWidgetStackSymbolsAreInTheSet) {
    platform::test::SimScope sim;
    const platform::Symbols& symbols = sim.platform().symbols();
    EXPECT_TRUE(symbols.exists(QString(varomint::kDefaultProfileIcon)));
    EXPECT_TRUE(symbols.exists(QString(varomint::kNewProfileIcon)));
    for (const WidgetStackConfig& stack : WidgetStackConfig::defaultStacks()) {
        EXPECT_TRUE(symbols.exists(stack.iconSymbol())) << stack.id.toStdString();
        // Each widget of the stack, as the first of a stack of its own.
        for (const auto& instance : stack.widgetInstances) {
            WidgetStackConfig alone = stack;
            alone.widgetInstances = {instance};
            EXPECT_TRUE(symbols.exists(alone.iconSymbol())) << instance.typeId.toStdString();
        }
    }
}

}  // namespace
