#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>

#include <optional>

class QWidget;

namespace varomint {

// Brings a view in with a fade while it moves down from above its top edge, and takes it out the
// same way. The view keeps its place in its layout throughout. A leaving view takes no input and
// is deleted once it has gone; deleting it meanwhile ends the transition with it. Without a
// spring, or off screen, the change is at once. [main]
class EdgeMoveTransition : public QObject {
    Q_OBJECT

public:
    // Shows `view`; a view on its way out turns back from where it is.
    static void enter(QWidget* view, std::optional<SpringCurve> spring);
    // Takes `view` out and deletes it; the caller forgets it.
    static void leave(QWidget* view, std::optional<SpringCurve> spring);

    // The children of `parent` still on their way out go at once, so that a new view takes
    // their place.
    static void endLeaving(QWidget* parent);

    // How far `view` shows, 0 to 1: 1 for a view that has no transition under way.
    static double amount(const QWidget* view);
    static bool isLeaving(const QWidget* view);

private:
    explicit EdgeMoveTransition(QWidget* view);
    // The view's transition, if it has one; `of` makes one when it has none.
    static EdgeMoveTransition* find(const QWidget* view);
    static EdgeMoveTransition* of(QWidget* view);
    void run(double target, std::optional<SpringCurve> spring);
    void apply();
    void finish();

    QWidget* view_;
    double amount_ = 1;
    double target_ = 1;
    Animation motion_;
};

}  // namespace varomint
