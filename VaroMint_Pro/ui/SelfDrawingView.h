#pragma once

class QPainter;
class QPaintDevice;
class QPixmap;
class QPoint;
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
    // Whether drawSelf also draws the views under this one, in place of an effect of the view's
    // own that draws them: they are not drawn again after it.
    virtual bool drawsViewsUnder() const { return false; }
    // The painter is set up as the one a paint event opens on the view: at the view's origin,
    // clipped to `area` (the view's coordinates, a paint event's region). Its device is the
    // picture's, not the view's.
    virtual void drawSelf(QPainter& painter, const QRegion& area) = 0;
};

// Renders `root` and the views under it into `picture` within `area` (root's coordinates, which
// are the picture's), as QWidget::render(&picture, area's top left, area, DrawChildren) does.
// A visible tree of self-drawing views and plain containers is drawn directly; any other (an
// effect, a view from elsewhere, a filled background) goes through QWidget::render.
void renderViewTree(QWidget& root, QPaintDevice& picture, const QRegion& area);
// The same with `area`'s top left at `offset` in the picture.
void renderViewTree(QWidget& root, QPaintDevice& picture, const QPoint& offset, const QRegion& area);
// Whether renderViewTree draws `root` directly.
bool drawsViewTreeDirectly(const QWidget& root);
// A picture of the views under `root` (root's rectangle, at `devicePixelRatio`) drawn directly,
// as Qt's render pass draws `root` when it draws nothing of its own: for an effect on `root`,
// whose source they are. None where they are not drawn directly.
QPixmap pictureOfViewsUnder(QWidget& root, double devicePixelRatio);

}  // namespace varomint
