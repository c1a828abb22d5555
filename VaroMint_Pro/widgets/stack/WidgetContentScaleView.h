#pragma once

#include <QWidget>

namespace varomint {

// Draws its one content widget scaled about the view's centre, smaller or larger, as a widget's
// own content scale asks; the content is laid out at the view's size, which the scale leaves
// unchanged, and a larger drawing overhangs the view into its parent. The content is a shown
// child, so it runs as on screen, but it is only ever drawn scaled; input reaches this view
// only. [main]
class WidgetContentScaleView : public QWidget {
    Q_OBJECT

public:
    // `content` becomes a child of the view, shown with it.
    WidgetContentScaleView(double scale, QWidget* content, QWidget* parent = nullptr);
    ~WidgetContentScaleView() override;

    double scale() const { return scale_; }
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class ScaledDrawing;

    double scale_;
    QWidget* content_;  // child
};

}  // namespace varomint
