#pragma once

#include <QScrollArea>

namespace varomint {

// The scroll view of the preview arrangements: one axis, no scroll indicators, transparent,
// content placed at the top leading corner. The wheel and the trackpad move the content along
// that axis only; the other axis stays at its origin. [main]
class PreviewScrollView : public QScrollArea {
    Q_OBJECT

public:
    PreviewScrollView(Qt::Orientation axis, QWidget* parent = nullptr);

    Qt::Orientation axis() const { return axis_; }
    void setAxis(Qt::Orientation axis);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    Qt::Orientation axis_;
};

}  // namespace varomint
