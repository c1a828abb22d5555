#include "Platform/input/DragStartGesture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::DragStartGesture;
using Coordinates = DragStartGesture::Coordinates;

// The widget sits here on the screen unless a step says otherwise.
const QPointF kWidgetOrigin(200, 300);

struct Step {
    QEvent::Type type;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held = Qt::NoButton;
    QPointF at;  // in the widget
    QPointF origin = kWidgetOrigin;
    bool starts = false;  // what the gesture should answer
};

Step pressed(Qt::MouseButton button, QPointF at, Qt::MouseButtons held = {}) {
    return {QEvent::MouseButtonPress, button, !held ? Qt::MouseButtons(button) : held, at};
}
Step movedTo(Qt::MouseButtons held, QPointF at, bool starts = false, QPointF origin = kWidgetOrigin) {
    return {QEvent::MouseMove, Qt::NoButton, held, at, origin, starts};
}
Step released(Qt::MouseButton button, QPointF at) { return {QEvent::MouseButtonRelease, button, Qt::NoButton, at}; }
Step entered(QPointF at) { return {QEvent::Enter, Qt::NoButton, Qt::NoButton, at}; }

std::unique_ptr<QEvent> eventFor(const Step& step) {
    const QPointF global = step.origin + step.at;
    if (step.type == QEvent::Enter) return std::make_unique<QEnterEvent>(step.at, step.at, global);
    return std::make_unique<QMouseEvent>(step.type, step.at, global, step.button, step.held, Qt::NoModifier);
}

struct Case {
    const char* name;
    Coordinates coordinates;
    std::vector<Step> steps;
};

TEST(DragStartGestureTest, AHeldLeftPressStartsOneDragOnceItHasMovedTheDragDistance) {
    const double d = QApplication::startDragDistance();
    ASSERT_GE(d, 2);
    const QPointF p(10, 10);
    const Qt::MouseButtons left = Qt::LeftButton;
    const std::vector<Case> cases = {
        {"the drag distance starts it", Coordinates::widget, {pressed(Qt::LeftButton, p), movedTo(left, p + QPointF(d, 0), true)}},
        {"short of the distance it waits", Coordinates::widget,
         {pressed(Qt::LeftButton, p), movedTo(left, p + QPointF(d - 1, 0)), movedTo(left, p + QPointF(0, d), true)}},
        {"the distance is measured along the axes", Coordinates::widget,
         {pressed(Qt::LeftButton, p), movedTo(left, p + QPointF(d / 2, d - d / 2), true)}},
        {"a press starts one drag", Coordinates::widget,
         {pressed(Qt::LeftButton, p), movedTo(left, p + QPointF(d, 0), true), movedTo(left, p + QPointF(3 * d, 0))}},
        {"another button starts none", Coordinates::widget,
         {pressed(Qt::RightButton, p), movedTo(left | Qt::RightButton, p + QPointF(d, 0))}},
        {"another press meanwhile ends the wait", Coordinates::widget,
         {pressed(Qt::LeftButton, p), pressed(Qt::RightButton, p, left | Qt::RightButton),
          movedTo(left | Qt::RightButton, p + QPointF(d, 0))}},
        {"a release ends the wait", Coordinates::widget,
         {pressed(Qt::LeftButton, p), released(Qt::LeftButton, p), movedTo(left, p + QPointF(d, 0))}},
        {"a move without the button held starts none", Coordinates::widget,
         {pressed(Qt::LeftButton, p), movedTo(Qt::NoButton, p + QPointF(d, 0))}},
        {"a new press waits anew", Coordinates::widget,
         {pressed(Qt::LeftButton, p), movedTo(left, p + QPointF(d, 0), true), released(Qt::LeftButton, p + QPointF(d, 0)),
          pressed(Qt::LeftButton, QPointF(50, 50)), movedTo(left, QPointF(50, 50 - d), true)}},
        {"other events pass", Coordinates::widget,
         {pressed(Qt::LeftButton, p), entered(p + QPointF(d, d)), movedTo(left, p + QPointF(d, 0), true)}},
        {"in its own coordinates a widget carried along with the pointer sees no movement", Coordinates::widget,
         {pressed(Qt::LeftButton, p), movedTo(left, p, false, kWidgetOrigin + QPointF(d, 0))}},
        {"on the screen the same movement starts the drag", Coordinates::screen,
         {pressed(Qt::LeftButton, p), movedTo(left, p, true, kWidgetOrigin + QPointF(d, 0))}},
    };
    for (const Case& c : cases) {
        DragStartGesture gesture(c.coordinates);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const std::unique_ptr<QEvent> event = eventFor(c.steps[i]);
            EXPECT_EQ(gesture.follow(*event), c.steps[i].starts) << c.name << ", step " << i;
        }
    }
}

}  // namespace
