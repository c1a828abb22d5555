#pragma once

class QPainter;
class QPixmap;
class QRegion;
class QWidget;

namespace varomint {

// A view that can draw its own look (not its children's) into a painter it is handed, the same
// drawing its paintEvent does, so that a picture of a tree of such views is drawn without Qt's
// render pass, which first visits every widget of the whole window.
class SelfDrawingView {
public:
    virtual ~SelfDrawingView() = default;
    // Whether drawSelf stands for everything the view draws now.
    virtual bool drawsSelf() const { return true; }
    // The painter is set up as the one a paint event opens on the view: at the view's origin,
    // clipped to the area drawn. Its device is the picture's, not the view's.
    virtual void drawSelf(QPainter& painter) = 0;
};

// Renders `root` and the views under it into `picture` within `area` (root's coordinates, which
// are the picture's), as QWidget::render(&picture, area's top left, area, DrawChildren) does.
// A visible tree of self-drawing views and plain containers is drawn directly; any other (an
// effect, a view from elsewhere, a filled background) goes through QWidget::render.
void renderViewTree(QWidget& root, QPixmap& picture, const QRegion& area);
// Whether renderViewTree draws `root` directly.
bool drawsViewTreeDirectly(const QWidget& root);

}  // namespace varomint
