#include "VaroMint_Pro/dock/icons/PreviewSelectionTarget.h"

#include <gtest/gtest.h>

#include <limits>

namespace dockclicks_test {
namespace {

using varomint::PreviewSelectionTarget;

TEST(PreviewSelectionTarget, TakesWindowIdsAndNegatedPidsAndRefusesTheRest) {
    constexpr qint64 kMaxWindow = std::numeric_limits<quint32>::max();
    constexpr qint64 kMaxPid = std::numeric_limits<qint32>::max();
    struct Case {
        qint64 id;
        std::optional<PreviewSelectionTarget> expected;
    };
    const Case cases[] = {
        {901, PreviewSelectionTarget{.windowID = 901}},
        {kMaxWindow, PreviewSelectionTarget{.windowID = quint32(kMaxWindow)}},
        {kMaxWindow + 1, std::nullopt},  // would wrap to window 0
        {kMaxWindow + 902, std::nullopt},  // would wrap to window 901
        {-412, PreviewSelectionTarget{.pid = 412}},
        {-kMaxPid, PreviewSelectionTarget{.pid = qint32(kMaxPid)}},
        {-kMaxPid - 1, std::nullopt},  // its negation is no 32-bit pid
        {-(qint64(1) << 32) - 412, std::nullopt},  // would narrow to pid 412
        {std::numeric_limits<qint64>::min(), std::nullopt},  // has no negation
        {0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PreviewSelectionTarget::fromPreviewId(c.id), c.expected) << c.id;
}

}  // namespace
}  // namespace dockclicks_test
