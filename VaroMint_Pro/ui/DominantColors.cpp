#include "VaroMint_Pro/ui/DominantColors.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace varomint {

namespace {

constexpr int kSampleSide = 12;
constexpr double kMinimumOpacity = 0.14;
constexpr int kBucketCount = 24;
constexpr double kMinimumBrightness = 0.1;
constexpr double kMinimumSaturation = 0.08;
constexpr double kSaturationSpan = 0.92;
constexpr double kFullWeightBrightness = 0.66;
constexpr double kMinimumBrightnessFactor = 0.25;
constexpr double kMinimumHueDistance = 0.07;
constexpr double kNoOpacityLuminance = 0.55;

struct Bucket {
    double red = 0, green = 0, blue = 0, score = 0;
};
struct Candidate {
    double hue = 0, saturation = 0, brightness = 0, score = 0;
};
struct Hsv {
    double hue = 0, saturation = 0, value = 0;
};

double clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

double fractionalHue(double h) {
    double f = h - std::trunc(h);
    if (f < 0) f += 1;
    return f;
}

Hsv hsv(double r, double g, double b) {
    const double v = std::max({r, g, b});
    const double m = std::min({r, g, b});
    const double d = v - m;
    Hsv out{0, v == 0 ? 0 : d / v, v};
    if (d == 0) return out;
    if (v == r) out.hue = fractionalHue((g - b) / d / 6);
    else if (v == g) out.hue = ((b - r) / d + 2) / 6;
    else out.hue = ((r - g) / d + 4) / 6;
    return out;
}

QList<QColor> greys(double luminance, int count) {
    const double c = clamp(1.1 * luminance, 0.34, 0.88);
    const std::array<double, 4> levels{c, std::min(c + 0.18, 0.94), std::max(c - 0.16, 0.22), clamp(c + 0.06, 0.30, 0.86)};
    QList<QColor> out;
    for (int i = 0; i < std::min(count, 4); ++i) out.append(QColor::fromRgbF(levels[i], levels[i], levels[i]));
    return out;
}

}  // namespace

QList<QColor> dominantColors(const QImage& image, int count) {
    if (image.isNull() || count < 1) return {};
    // Red, green, blue, alpha bytes per pixel, premultiplied.
    QImage sample(kSampleSide, kSampleSide, QImage::Format_RGBA8888_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter painter(&sample);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(0, 0, kSampleSide, kSampleSide), image);
    }

    std::array<Bucket, kBucketCount> buckets{};
    double luminanceSum = 0, opacitySum = 0;
    for (int y = 0; y < kSampleSide; ++y) {
        const uchar* row = sample.constScanLine(y);
        for (int x = 0; x < kSampleSide; ++x) {
            const uchar* p = row + 4 * x;
            const double a = p[3] / 255.0;
            if (a <= kMinimumOpacity) continue;
            const double r = std::min(p[0] / 255.0 / a, 1.0);
            const double g = std::min(p[1] / 255.0 / a, 1.0);
            const double b = std::min(p[2] / 255.0 / a, 1.0);
            luminanceSum += (0.2126 * r + 0.7152 * g + 0.0722 * b) * a;
            opacitySum += a;
            const Hsv c = hsv(r, g, b);
            if (c.value == 0) continue;
            if (c.value <= kMinimumBrightness || c.saturation <= kMinimumSaturation) continue;
            const int index = std::min(int(std::floor(kBucketCount * c.hue)), kBucketCount - 1);
            const double w = std::max(1 - std::abs(c.value - kFullWeightBrightness), kMinimumBrightnessFactor) * a *
                             (c.saturation - kMinimumSaturation) / kSaturationSpan;
            buckets[index].red += r * w;
            buckets[index].green += g * w;
            buckets[index].blue += b * w;
            buckets[index].score += w;
        }
    }

    QList<Candidate> candidates;
    for (const Bucket& bucket : buckets) {
        if (bucket.score <= 0) continue;
        const Hsv mean = hsv(bucket.red / bucket.score, bucket.green / bucket.score, bucket.blue / bucket.score);
        candidates.append({mean.hue, clamp(1.18 * mean.saturation, 0.22, 0.88), clamp(1.06 * mean.value, 0.5, 0.94),
                           bucket.score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    QList<Candidate> kept;
    for (const Candidate& c : candidates) {
        if (kept.size() >= count) break;
        const bool tooClose = std::any_of(kept.begin(), kept.end(), [&c](const Candidate& k) {
            const double d = std::abs(c.hue - k.hue);
            return std::min(d, 1 - d) < kMinimumHueDistance;
        });
        if (!tooClose) kept.append(c);
    }
    if (kept.isEmpty()) return greys(opacitySum > 0 ? luminanceSum / opacitySum : kNoOpacityLuminance, count);

    const Candidate first = kept.first();
    const std::array<Candidate, 3> variants{{
        {fractionalHue(first.hue), clamp(0.7 * first.saturation, 0.14, 1), clamp(1.16 * first.brightness, 0.46, 0.97), first.score / 2},
        {fractionalHue(first.hue), clamp(1.18 * first.saturation, 0.14, 1), clamp(0.78 * first.brightness, 0.46, 0.97), first.score / 2},
        {fractionalHue(first.hue + 0.04), clamp(0.88 * first.saturation, 0.14, 1), clamp(1.05 * first.brightness, 0.46, 0.97), first.score / 2},
    }};
    for (const Candidate& v : variants)
        if (kept.size() < count) kept.append(v);

    QList<QColor> out;
    for (const Candidate& c : kept.mid(0, count)) out.append(QColor::fromHsvF(c.hue, c.saturation, c.brightness, 1.0));
    return out;
}

}  // namespace varomint
