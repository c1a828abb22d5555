#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/ui/LoopedScene.h"

#include <QRegion>
#include <QWidget>

#include <atomic>
#include <memory>

class QTimer;

namespace platform {
class Platform;
}

namespace varomint {

class FrameLayerPlayback;

// Shows a looped scene: its frames are rendered in the background for the widget's whole-point
// size and the screen's scale, then played from the scene's phase; `placeholder` is drawn
// beneath, and alone until frames exist. A new size or scene renders anew; the old frames stay
// until the new ones replace them, and frames of a superseded render are never shown. Only the
// pixels a new frame changes are drawn again, when it is due, and nothing while hidden. Once
// nothing else has drawn where the scene shows for a few of its frames, its finished pixels are
// handed to the window system to play, where it can (where it cannot, it waits longer before it
// asks again), until anything draws there again. It says when its drawing changes. [main]
class LoopedSceneView : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    using Placeholder = std::function<void(QPainter&, const QRectF&)>;

    LoopedSceneView(std::shared_ptr<const LoopedSceneSource> source, Placeholder placeholder = {},
                    QWidget* parent = nullptr, platform::Platform* platform = nullptr);
    ~LoopedSceneView() override;

    void setSource(std::shared_ptr<const LoopedSceneSource> source);
    qsizetype frameCount() const { return frames_.size(); }
    int currentFrame() const;
    // The scene drawn at this opacity, 0 to 1 (1 at first): drawn so, not through an effect, so
    // that it draws inside views that have effects of their own.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }
    // Where the scene shows, in the view's points; all of it when empty. The drawing is clipped
    // to it rather than the view masked, so a frame's repaint stays the rectangle it changed.
    void setOutline(const QRegion& outline);
    const QRegion& outline() const { return outline_; }
    // Whether the window system plays the frames now, and the window draws none of them.
    bool isPlayedByWindowSystem() const;
    // How long the scene must draw alone before it is handed to the window system next, in seconds.
    double handOverWait() const { return quietNeeded_; }

    // SelfDrawingView: what paintEvent draws.
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // How long the scene must have drawn alone, a frame at least, before its finished pixels are
    // handed over: long enough that what drew there last (a tile springing back, a fade) has ended,
    // rather than be taken back at once.
    static constexpr double kQuietSeconds = 0.5;

    void renderIfNeeded();
    // Waits until a frame that changes what is shown is due, when there are frames to play and
    // the view is shown.
    void scheduleNextFrame();
    void nextFrame();
    // A frame's pixels in the view's points.
    QRect viewArea(const QRect& pixels, const QImage& frame) const;
    double elapsed() const;
    // Hands the loop's finished pixels to the window system; false when it cannot take them.
    bool handOver();
    void takeBackFromWindowSystem();
    // The window draws the frames again, from the one due.
    void takenBack();

    platform::Platform& platform_;
    std::shared_ptr<const LoopedSceneSource> source_;
    Placeholder placeholder_;
    QList<QImage> frames_;
    // Where each frame differs from the one before it, in its pixels.
    QList<QRect> changes_;
    double phase_ = 0;
    double opacity_ = 1;
    QRegion outline_;
    int fps_ = 1;
    std::chrono::nanoseconds playStart_{};
    // The key of the frames asked for last: integer width and height with the source.
    QSize renderedSize_;
    std::shared_ptr<std::atomic<bool>> currentRender_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The frame last drawn; -1 before the first.
    int shownFrame_ = -1;
    QTimer* repaint_ = nullptr;
    FrameLayerPlayback* playback_ = nullptr;
    // Frames in a row drawn for the scene alone, with nothing else drawing where it shows.
    qsizetype quietFrames_ = 0;
    double quietSince_ = 0;  // elapsed() at the first of them
    double quietNeeded_ = kQuietSeconds;  // how long a quiet run lasts before a hand-over is asked
    double playedSince_ = 0;  // elapsed() when the window system last began to play the frames
    int paintedFrame_ = -1;  // the frame the last paint drew
    // While the finished pixels are taken: the frame drawn, in place of the one due.
    int drawnFrame_ = -1;
};

}  // namespace varomint
