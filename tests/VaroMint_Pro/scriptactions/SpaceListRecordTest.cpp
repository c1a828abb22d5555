#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/SpaceScriptCommands.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using quellarix::ManagedDisplay;
using quellarix::ManagedSpace;

// One display of two spaces, the second current; the first has no UUID.
TEST(SpaceListRecord, DisplaysAndSpacesKeepTheirOrderWithSortedKeysAndANullUUID) {
    const ManagedDisplay display{u"37D8832A-2D66-02CA-B9F7-8F30A301B230"_s, 7,
                                 {ManagedSpace{3, u"37D8832A-2D66-02CA-B9F7-8F30A301B230"_s, std::nullopt, 0, false},
                                  ManagedSpace{7, u"37D8832A-2D66-02CA-B9F7-8F30A301B230"_s, u"A/B"_s, 4, true}}};
    const varomint::ScriptAnswer text = varomint::encodeAutomationJson(varomint::spaceListRecord({display}, 7));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, u"{\"currentSpace\":7,\"displays\":[{\"currentSpace\":7,"
                     "\"displayIdentifier\":\"37D8832A-2D66-02CA-B9F7-8F30A301B230\",\"spaces\":["
                     "{\"id\":3,\"isCurrent\":false,\"type\":0,\"uuid\":null},"
                     "{\"id\":7,\"isCurrent\":true,\"type\":4,\"uuid\":\"A\\/B\"}]}]}"_s);
}

TEST(SpaceListRecord, NoDisplaysAndLargeIds) {
    EXPECT_EQ(varomint::encodeAutomationJson(varomint::spaceListRecord({}, 1)), u"{\"currentSpace\":1,\"displays\":[]}"_s);
    const quint64 large = 9007199254740993ull;  // 2^53 + 1: not a double
    const QJsonObject record = varomint::spaceListRecord({ManagedDisplay{u"1"_s, large, {}}}, large);
    EXPECT_EQ(varomint::encodeAutomationJson(record),
              u"{\"currentSpace\":9007199254740993,\"displays\":[{\"currentSpace\":9007199254740993,"
              "\"displayIdentifier\":\"1\",\"spaces\":[]}]}"_s);
}

}  // namespace
