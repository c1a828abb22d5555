#include "VaroMint_Pro/previews/layout/PreviewSelectionScrollTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace previewlayout_test {
namespace {

using varomint::PreviewSelectionScrollTracker;
using varomint::WindowPreview;
using Scroll = PreviewSelectionScrollTracker::Scroll;

QList<WindowPreview> previewsOf(const QList<qint64>& windowIds) {
    QList<WindowPreview> previews;
    for (qint64 windowId : windowIds) {
        WindowPreview preview;
        preview.windowId = windowId;
        preview.id = WindowPreview::makeID(QStringLiteral("com.example.app"), windowId);
        previews.append(preview);
    }
    return previews;
}

struct Step {
    QList<qint64> windowIds;
    std::optional<int> selected;
    std::optional<qint64> hoveredWindowId;
    Scroll expected;
};

TEST(PreviewSelectionScrollTracker, ScrollsAtOnceForNewWindowsAndWithTheSpringForAMovedSelection) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"the first update only records",
         {{{1, 2, 3}, 1, std::nullopt, Scroll::none}, {{1, 2, 3}, 1, std::nullopt, Scroll::none}}},
        {"a moved selection animates, a repeated one does nothing",
         {{{1, 2, 3}, 0, std::nullopt, Scroll::none},
          {{1, 2, 3}, 2, std::nullopt, Scroll::animated},
          {{1, 2, 3}, 2, std::nullopt, Scroll::none}}},
        {"a move to none scrolls nothing, the move back does",
         {{{1, 2}, 0, std::nullopt, Scroll::none},
          {{1, 2}, std::nullopt, std::nullopt, Scroll::none},
          {{1, 2}, 0, std::nullopt, Scroll::animated}}},
        {"other windows scroll at once, even with the selection moved or hovered",
         {{{1, 2, 3}, 0, std::nullopt, Scroll::none},
          {{1, 3}, 0, std::nullopt, Scroll::atOnce},
          {{3, 1}, 1, 1, Scroll::atOnce},
          {{3, 1}, std::nullopt, std::nullopt, Scroll::none},
          {{3}, std::nullopt, std::nullopt, Scroll::atOnce}}},
        {"a selection of the hovered preview stays put, one beside it moves",
         {{{1, 2, 3}, 0, std::nullopt, Scroll::none},
          {{1, 2, 3}, 1, 2, Scroll::none},
          {{1, 2, 3}, 2, 2, Scroll::animated}}},
        {"a selection past the previews is not the hovered one",
         {{{1, 2}, 0, std::nullopt, Scroll::none}, {{1, 2}, 5, 2, Scroll::animated}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewSelectionScrollTracker tracker;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            const QList<WindowPreview> previews = previewsOf(step.windowIds);
            std::optional<QString> hovered;
            if (step.hoveredWindowId)
                hovered = WindowPreview::makeID(QStringLiteral("com.example.app"), *step.hoveredWindowId);
            EXPECT_EQ(tracker.update(previews, step.selected, hovered), step.expected);
        }
    }
}

}  // namespace
}  // namespace previewlayout_test
