#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace varomint {

// The dragged card as it follows the pointer: its snapshot stretched to the view, or without
// one a material card with the "macwindow" symbol; both clipped to the card's corner radius.
class WindowDragPreviewView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kPlaceholderCornerRadius = 12;

    WindowDragPreviewView(std::optional<QImage> image, double cornerRadius, QWidget* parent = nullptr);

    const std::optional<QImage>& image() const { return image_; }
    double cornerRadius() const { return cornerRadius_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> image_;
    double cornerRadius_;
};

}  // namespace varomint
