#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/QtPointer.h"
#include "Platform/screens/Screens.h"
#include "Platform/test/SimScope.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::NSEventData;

// Counts the presses that reach it, past the local monitors.
class CountingWindow : public QWindow {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

bool sendPress(QObject* target, QPointF global, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), global, button, button, Qt::NoModifier);
    return QCoreApplication::sendEvent(target, &press);
}

// The real pointer's local monitors: the program's own windows' presses as Qt delivers them.
TEST(QtPointerTest, LocalMonitorsSeeOurWindowsPressesInOrderAndMaySwallowThem) {
    platform::test::SimScope sim;
    platform::QtPointer pointer(sim.platform().screens());
    CountingWindow window;
    window.create();

    std::vector<NSEventData> first;
    std::vector<int> calls;
    bool swallow = true;
    auto swallowing = pointer.addLocalMonitor(platform::kMouseButtonEventMask,
                                              [&](const NSEventData& e) -> std::optional<NSEventData> {
                                                  calls.push_back(1);
                                                  first.push_back(e);
                                                  if (swallow) return std::nullopt;
                                                  return e;
                                              });
    auto passing = pointer.addLocalMonitor(platform::kMouseButtonEventMask,
                                           [&](const NSEventData& e) -> std::optional<NSEventData> {
                                               calls.push_back(2);
                                               return e;
                                           });
    auto keysOnly = pointer.addLocalMonitor(platform::eventMaskFor(platform::kNSEventTypeKeyDown),
                                            [&](const NSEventData& e) -> std::optional<NSEventData> {
                                                calls.push_back(3);
                                                return e;
                                            });

    sendPress(&window, QPointF(40, 50), Qt::RightButton);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(window.presses, 0) << "swallowed before it reached the window";
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, platform::kNSEventTypeRightMouseDown);
    EXPECT_EQ(first[0].buttonNumber, 1);
    EXPECT_EQ(first[0].windowNumber, quint32(window.winId()));
    const double mainHeight = sim.platform().screens().screens().first().frame.height();
    EXPECT_EQ(first[0].locationInScreen, QPointF(40, mainHeight - 50)) << "bottom-left origin";

    swallow = false;
    sendPress(&window, QPointF(40, 50));
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(window.presses, 1);

    // A cancelled monitor hears nothing more; a widget's own copy of a press is not seen again.
    swallowing.cancel();
    sendPress(&window, QPointF(40, 50));
    QWidget widget;
    sendPress(&widget, QPointF(40, 50));
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(window.presses, 2);
}

}  // namespace
