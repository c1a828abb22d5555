#include "VaroMint_Pro/ui/LoopedScene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

int loopedFrameIndex(int frameCount, int fps, double phase, double elapsed) {
    if (frameCount <= 0) return 0;
    const double duration = double(frameCount) / std::max(fps, 1);
    if (duration <= 0) return 0;
    double t = std::fmod(phase, duration);
    if (t < 0) t += duration;
    t = std::fmod(t + std::max(elapsed, 0.0), duration);
    return int(t / duration * frameCount) % frameCount;
}

}  // namespace varomint
