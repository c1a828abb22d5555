#include "VaroMint_Pro/ui/LoopedScene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace varomint {

double loopedSceneScale(const LoopedSceneSource& source, double width, double height, double screenScale) {
    const double longer = std::max(width, height);
    if (longer > 0 && screenScale * longer > source.maxPixelDimension()) return source.maxPixelDimension() / longer;
    return screenScale;
}

int loopedSceneFrameCount(const LoopedSceneSource& source) {
    const int fps = std::max(source.fps(), 1);
    return std::max(int(std::ceil(source.loopDuration() * fps)), 1);
}

QList<QImage> renderLoopedFrames(const LoopedSceneSource& source, double width, double height, double screenScale,
                                 const std::function<bool()>& cancelled) {
    if (width <= 0 || height <= 0) return {};
    const double scale = loopedSceneScale(source, width, height, screenScale);
    const int fps = std::max(source.fps(), 1);
    const int count = loopedSceneFrameCount(source);
    const int pixelWidth = int(width * scale);
    const int pixelHeight = int(height * scale);
    QList<QImage> frames;
    for (int i = 0; i < count; ++i) {
        if (cancelled && cancelled()) return {};
        if (pixelWidth <= 0 || pixelHeight <= 0) continue;
        QImage frame(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
        if (frame.isNull()) continue;
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        source.drawFrame(painter, width, height, kLoopedSceneFirstFrameTime + double(i) / fps, double(i) / count);
        painter.end();
        frames.append(frame);
    }
    return frames;
}

namespace {

int wrapped(int frame, int count) { return (frame % count + count) % count; }

QRect changedArea(const QImage& from, const QImage& to) {
    if (from.size() != to.size() || from.format() != to.format()) return to.rect();
    const qsizetype lineBytes = qsizetype(to.width()) * to.depth() / 8;
    const int bytesPerPixel = std::max(to.depth() / 8, 1);
    int top = to.height(), bottom = -1, left = to.width(), right = -1;
    for (int y = 0; y < to.height(); ++y) {
        const uchar* a = from.constScanLine(y);
        const uchar* b = to.constScanLine(y);
        if (std::memcmp(a, b, size_t(lineBytes)) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int first = 0, last = to.width() - 1;
        while (first < left && std::memcmp(a + first * bytesPerPixel, b + first * bytesPerPixel, size_t(bytesPerPixel)) == 0)
            ++first;
        while (last > right && std::memcmp(a + last * bytesPerPixel, b + last * bytesPerPixel, size_t(bytesPerPixel)) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QList<QRect> loopedFrameChanges(const QList<QImage>& frames) {
    QList<QRect> changes;
    changes.reserve(frames.size());
    for (qsizetype i = 0; i < frames.size(); ++i)
        changes.append(changedArea(frames.at((i + frames.size() - 1) % frames.size()), frames.at(i)));
    return changes;
}

int loopedFramesUntilChange(const QList<QRect>& changes, int frame) {
    const int count = int(changes.size());
    for (int step = 1; step <= count; ++step)
        if (!changes.at(wrapped(frame + step, count)).isEmpty()) return step;
    return 0;
}

QRect loopedChangesBetween(const QList<QRect>& changes, int from, int to) {
    const int count = int(changes.size());
    if (count == 0) return {};
    const int last = wrapped(to, count);
    QRect changed;
    for (int frame = wrapped(from, count); frame != last;) {
        frame = (frame + 1) % count;
        changed |= changes.at(frame);
    }
    return changed;
}

int loopedFrameIndex(int frameCount, int fps, double phase, double elapsed) {
    if (frameCount <= 0) return 0;
    const double duration = double(frameCount) / std::max(fps, 1);
    if (duration <= 0) return 0;
    double t = std::fmod(phase, duration);
    if (t < 0) t += duration;
    t = std::fmod(t + std::max(elapsed, 0.0), duration);
    return int(t / duration * frameCount) % frameCount;
}

LoopedFrameStep loopedFrameStep(const QList<QRect>& changes, int fps, double phase, double elapsed) {
    // Timers may fire a little early: waking this much after a frame's start finds it shown.
    constexpr double kFrameWakeSlack = 0.002;
    // No more often than the display can show.
    constexpr double kShortestWait = 0.016;
    fps = std::max(fps, 1);
    const int frame = loopedFrameIndex(int(changes.size()), fps, phase, elapsed);
    const int steps = changes.size() < 2 ? 0 : loopedFramesUntilChange(changes, frame);
    if (steps == 0) return {frame, 0};
    // Frames last 1 / fps each, counted from the phase; frames that change nothing are slept through.
    const double position = (phase + std::max(elapsed, 0.0)) * fps;
    return {frame, std::max((std::floor(position) + steps - position) / fps + kFrameWakeSlack, kShortestWait)};
}

}  // namespace varomint
