#include "Quellarix/store/StackingInteractionTimes.h"


#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The ids by their times, latest first: the order the store lists windows in.
QList<quint32> byRecency(const QHash<quint32, QDateTime>& times) {
    QList<quint32> ids = times.keys();
    std::sort(ids.begin(), ids.end(), [&](quint32 a, quint32 b) { return times[a] > times[b]; });
    return ids;
}

TEST(StackingInteractionTimes, TheActiveWindowComesFirstThenTheStackingTopmostFirst) {
    const QDateTime scan = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const struct {
        const char* name;
        QList<quint32> frontToBack;
        std::optional<quint32> active;
        QList<quint32> expected;
    } cases[] = {
        {"active on top", {7, 5, 3}, 7u, {7, 5, 3}},
        {"active below a window kept above", {9, 7, 5}, 7u, {7, 9, 5}},
        {"no active window", {4, 2}, std::nullopt, {4, 2}},
        {"active window not in the list", {4, 2}, 8u, {4, 2}},
        {"listed twice keeps its higher place", {4, 2, 4}, std::nullopt, {4, 2}},
        {"id 0 is none", {0, 3}, 0u, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QHash<quint32, QDateTime> times = quellarix::stackingInteractionTimes(c.frontToBack, c.active, scan);
        EXPECT_EQ(byRecency(times), c.expected);
        // All before the scan: any window used after it is more recent than every one of them.
        for (const QDateTime& t : times) EXPECT_LT(t, scan);
    }
}

}  // namespace
