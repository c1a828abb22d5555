#include "VaroMint_Pro/dock/model/IconTintSampler.h"

#include <QHash>
#include <QPair>

#include <algorithm>

namespace varomint {

QList<QColor> sampleDominantColors(const QImage& image, int count) {
    if (image.isNull() || count <= 0) return {};
    const QImage sample =
        image.convertToFormat(QImage::Format_ARGB32).scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QHash<int, QPair<int, QColor>> hues;  // hue bucket -> (count, first colour)
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x) {
            const QColor c = QColor::fromRgba(sample.pixel(x, y));
            if (c.alpha() < 128 || c.hsvSaturation() < 40 || c.value() < 40) continue;
            auto& bucket = hues[c.hsvHue() / 30];
            if (bucket.first++ == 0) bucket.second = c;
        }
    QList<QPair<int, QColor>> ranked = hues.values();
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<QColor> colors;
    for (const auto& entry : ranked) {
        if (colors.size() == count) break;
        colors.push_back(entry.second);
    }
    if (colors.isEmpty()) colors.push_back(QColor(128, 128, 128));
    while (colors.size() < count) colors.push_back(colors.front().darker(100 + 20 * int(colors.size())));
    return colors;
}

}  // namespace varomint
