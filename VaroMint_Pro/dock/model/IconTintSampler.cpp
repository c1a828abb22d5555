#include "VaroMint_Pro/dock/model/IconTintSampler.h"

#include <QList>

#include <algorithm>

namespace varomint {

namespace {

// One hue bucket of the sample: how many pixels fell in it and the first one met.
struct HueBucket {
    int hue = 0;
    int count = 0;
    QColor first;
};

}  // namespace

QList<QColor> sampleDominantColors(const QImage& image, int count) {
    if (image.isNull() || count <= 0) return {};
    const QImage sample =
        image.convertToFormat(QImage::Format_ARGB32).scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // In the order first met, row by row, so equally frequent hues rank the same on every run.
    QList<HueBucket> buckets;
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x) {
            const QColor c = QColor::fromRgba(sample.pixel(x, y));
            if (c.alpha() < 128 || c.hsvSaturation() < 40 || c.value() < 40) continue;
            const int hue = c.hsvHue() / 30;
            const auto known = std::find_if(buckets.begin(), buckets.end(), [hue](const HueBucket& b) { return b.hue == hue; });
            if (known != buckets.end()) ++known->count;
            else buckets.append({hue, 1, c});
        }
    std::stable_sort(buckets.begin(), buckets.end(), [](const HueBucket& a, const HueBucket& b) { return a.count > b.count; });
    QList<QColor> colors;
    for (const HueBucket& bucket : buckets) {
        if (colors.size() == count) break;
        colors.push_back(bucket.first);
    }
    if (colors.isEmpty()) colors.push_back(QColor(128, 128, 128));
    while (colors.size() < count) colors.push_back(colors.front().darker(100 + 20 * int(colors.size())));
    return colors;
}

}  // namespace varomint
