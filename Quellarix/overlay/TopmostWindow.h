#pragma once

#include "Platform/windows/Constants.h"

#include <QPoint>
#include <QWidget>

#include <memory>

namespace quellarix {

// A borderless, transparent window above everything else that hosts one content widget and
// can be dragged by its background. It joins every space and is left out of window cycling.
class TopmostWindow : public QWidget {
    Q_OBJECT

public:
    // Just below the largest window level; join all spaces, ignored by cycling, full-screen
    // auxiliary.
    static constexpr int kWindowLevel = platform::kOverlayWindowLevel;
    static constexpr quint64 kCollectionBehavior = platform::kOverlayCollectionBehavior;

    // `frame` in screen coordinates (bottom-left origin).
    explicit TopmostWindow(const QRectF& frame);
    ~TopmostWindow() override;

    void setContent(std::unique_ptr<QWidget> content);
    // Shows a view its owner keeps; returnContent() hands it back before the window goes.
    void borrowContent(QWidget* view);
    void returnContent();
    void clearContent();
    QWidget* content() const { return content_; }

    // Whether the user may drag the window by its background.
    bool isMovable() const { return movable_; }
    void setMovable(bool movable) { movable_ = movable; }

    // The frame in screen coordinates.
    QRectF screenFrame() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_ = nullptr;  // child of this window
    bool borrowed_ = false;
    bool movable_ = true;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace quellarix
