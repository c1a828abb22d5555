#pragma once

class QWidget;

namespace varomint {

// What keeps a picture of the views inside it from frame to frame (the dock's magnification
// layer host): it draws its picture again only when a view under it says its drawing changed.
class DrawingChangeListener {
public:
    virtual ~DrawingChangeListener() = default;
    virtual void drawingChanged() = 0;
};

// A view class that tells every change of its drawing through redraw() or reportDrawingChange()
// (what Qt draws anew on its own as a view comes, goes, moves or changes its size aside).
class ReportsDrawingChanges {
public:
    virtual ~ReportsDrawingChanges() = default;
};

// Whether every view from `root` down says when its drawing changes: a view of such a class, or
// a plain container that draws nothing of its own.
bool everyViewReportsDrawingChanges(const QWidget& root);

// Tells the listener nearest to `view` (the view itself or an ancestor) that the view's drawing
// changed; nothing when there is none.
void reportDrawingChange(QWidget& view);
// Draws `view` again as QWidget::update() does, and tells its listener.
void redraw(QWidget& view);

}  // namespace varomint
