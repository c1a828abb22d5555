#include "Quellarix/model/WindowNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowNumber, OnlyNumbersOfWindowsBecomeWindowIds) {
    struct Case {
        qint64 value;
        std::optional<quint32> expected;
    };
    const Case cases[] = {
        {1, 1u},
        {812, 812u},
        {4294967295LL, 4294967295u},
        {0, std::nullopt},             // the null window
        {-1, std::nullopt},            // names a process
        {4294967296LL, std::nullopt},  // would wrap to 0
        {4294967297LL, std::nullopt},  // would wrap to window 1
        {std::numeric_limits<qint64>::min(), std::nullopt},
        {std::numeric_limits<qint64>::max(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(quellarix::windowNumber(c.value), c.expected) << c.value;
}

TEST(WindowNumber, OnlyNegatedProcessIdsNameAProcess) {
    struct Case {
        qint64 value;
        std::optional<qint32> expected;
    };
    const Case cases[] = {
        {-1, 1},
        {-412, 412},
        {-2147483647LL, 2147483647},
        {0, std::nullopt},
        {812, std::nullopt},            // a window
        {-2147483648LL, std::nullopt},  // its negation is no 32-bit id
        {std::numeric_limits<qint64>::min(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(quellarix::processOfEntry(c.value), c.expected) << c.value;
}

}  // namespace
