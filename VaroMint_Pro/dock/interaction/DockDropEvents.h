#pragma once

#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"

#include <QObject>

#include <functional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

namespace varomint {

// Hands Qt's drag events over one widget to that widget's DockDropDelegate, so the tiles and
// zones that take drops share one way of answering them: a drag is taken when it carries one
// of the delegate's types (or, where the widget says so, an item dragged out of a file tray),
// the delegate proposes the operation, and an accepted drop is reported to its source as a
// copy, because what a drop hands over is moved or shared by the dock itself. [main]
class DockDropEvents : public QObject {
public:
    struct Target {
        // Made for each event; given the drag's data, which its drop action may read.
        std::function<DockDropDelegate(const QMimeData*)> delegate;
        // A drag of a tray item is taken whatever it carries.
        bool acceptsTrayItem = false;
        // Whether the widget takes what a drag carries; none: whatever reads as the delegate's types.
        std::function<bool(const QMimeData*)> takes;
        // Runs a drop in place of the delegate's own, answering whether it was taken.
        std::function<bool(const QMimeData*)> performDrop;
    };

    // Takes the widget's drag events from now on; lives as the widget's child.
    static DockDropEvents* install(QWidget* widget, Target target);

    bool accepts(const QMimeData* mime) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DockDropEvents(QWidget* widget, Target target);

    void enter(QDragEnterEvent* event) const;
    void move(QDragMoveEvent* event) const;
    void leave() const;
    void drop(QDropEvent* event) const;

    Target target_;
};

}  // namespace varomint
