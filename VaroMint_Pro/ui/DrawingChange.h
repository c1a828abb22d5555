#pragma once

class QEvent;
class QObject;
class QWidget;

namespace varomint {

// What keeps a picture of the views inside it from frame to frame (the dock's magnification
// layer host, a tile's look effect): it draws its picture again only when a view under it says
// its drawing changed.
class DrawingChangeListener {
public:
    virtual ~DrawingChangeListener() = default;
    virtual void drawingChanged() = 0;
    // Whether the views under this listener say when their drawing changes now, so that another
    // picture of some of them may be kept as well.
    virtual bool viewsReportDrawingChanges() const { return false; }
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
// The same for the views under `root`, whatever `root` draws itself.
bool everyViewUnderReportsDrawingChanges(const QWidget& root);

// The listener nearest to `view` (the view itself or an ancestor), or none.
DrawingChangeListener* drawingChangeListenerOf(const QWidget& view);

// Tells the listener nearest to `view` (the view itself or an ancestor) that the view's drawing
// changed, and the listening effects of the widgets on the way up to it.
void reportDrawingChange(QWidget& view);
// Draws `view` again as QWidget::update() does, and tells its listener.
void redraw(QWidget& view);

// Puts `filter` on `root` and every widget under it (once: Qt drops a repeated filter), so that
// it sees what nothing reports.
void watchViewTree(QWidget& root, QObject& filter);
// For a filter that watchViewTree put on a view tree: whether Qt draws `watched` anew on its own
// for `event` (it comes, goes, moves or changes its size, stacking, enabled state, palette, font
// or style; a hover-aware one as the pointer comes or goes; a child, an effect say, joins or
// leaves it). A widget that joins is watched from then on too.
bool drawsAnewInWatchedTree(QObject& filter, const QObject& watched, const QEvent& event);

}  // namespace varomint
