#include "VaroMint_Pro/previews/cards/AreaScaledImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace varomint {

namespace {

constexpr quint32 kEvenChannels = 0x00ff00ff;  // red and blue, or alpha and green shifted down

// Each 2×2 block averaged, two channels at a time in one word.
QImage halved(const QImage& source) {
    const int width = source.width() / 2;
    const int height = source.height() / 2;
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    constexpr quint32 kHalf = 0x00020002;  // rounds the quarter
    for (int y = 0; y < height; ++y) {
        const auto* upper = reinterpret_cast<const quint32*>(source.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const quint32*>(source.constScanLine(2 * y + 1));
        auto* target = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
            const quint32 rb = ((a & kEvenChannels) + (b & kEvenChannels) + (c & kEvenChannels) + (d & kEvenChannels) + kHalf) >> 2;
            const quint32 ag = (((a >> 8) & kEvenChannels) + ((b >> 8) & kEvenChannels) + ((c >> 8) & kEvenChannels) + ((d >> 8) & kEvenChannels) + kHalf) >> 2;
            target[x] = (rb & kEvenChannels) | ((ag & kEvenChannels) << 8);
        }
    }
    return out;
}

constexpr int kWhole = 256;  // the weights of one target pixel sum to this

// The source pixels one target pixel covers along one direction, with the share of each.
struct Footprint {
    int first = 0;
    std::vector<quint32> weights;
};

std::vector<Footprint> footprints(int from, int to) {
    std::vector<Footprint> out(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = std::min(double(from), (i + 1) * step);
        Footprint& f = out[std::size_t(i)];
        f.first = int(std::floor(start));
        int total = 0;
        for (int s = f.first; s < from && s < end; ++s) {
            const int weight = int(std::lround(kWhole * (std::min(end, s + 1.0) - std::max(start, double(s))) / step));
            f.weights.push_back(quint32(weight));
            total += weight;
        }
        // What rounding lost or added goes to the largest share, so that a plain area stays plain.
        auto largest = std::max_element(f.weights.begin(), f.weights.end());
        *largest = quint32(int(*largest) + kWhole - total);
    }
    return out;
}

// Two channels of 16 bits in a word spread to 32 bits each.
quint64 spread(quint32 pair) { return (quint64(pair & 0xffff0000u) << 16) | (pair & 0xffffu); }

// Area average of a premultiplied image shrunk in both directions, two channels at a time in
// fixed point: rows first (each channel times 256 in 16 bits), then columns (times 65536 in 32).
QImage averaged(const QImage& source, QSize size) {
    const int width = size.width();
    const std::vector<Footprint> across = footprints(source.width(), width);
    const std::vector<Footprint> down = footprints(source.height(), size.height());
    const std::size_t rowLength = std::size_t(width);
    std::vector<quint64> redBlue(std::size_t(source.height()) * rowLength);
    std::vector<quint64> alphaGreen(redBlue.size());
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(y));
        quint64* rb = redBlue.data() + std::size_t(y) * rowLength;
        quint64* ag = alphaGreen.data() + std::size_t(y) * rowLength;
        for (std::size_t x = 0; x < rowLength; ++x) {
            const Footprint& f = across[x];
            quint32 evens = 0;
            quint32 odds = 0;
            for (std::size_t k = 0; k < f.weights.size(); ++k) {
                const quint32 pixel = in[std::size_t(f.first) + k];
                evens += f.weights[k] * (pixel & kEvenChannels);
                odds += f.weights[k] * ((pixel >> 8) & kEvenChannels);
            }
            rb[x] = spread(evens);
            ag[x] = spread(odds);
        }
    }
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    const auto channel = [](quint64 sum, int shift) { return int(((sum >> shift) + 0x8000) >> 16 & 0xff); };
    for (int y = 0; y < size.height(); ++y) {
        const Footprint& f = down[std::size_t(y)];
        const std::size_t first = std::size_t(f.first) * rowLength;
        auto* target = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (std::size_t x = 0; x < rowLength; ++x) {
            quint64 rb = 0;
            quint64 ag = 0;
            for (std::size_t k = 0; k < f.weights.size(); ++k) {
                rb += f.weights[k] * redBlue[first + k * rowLength + x];
                ag += f.weights[k] * alphaGreen[first + k * rowLength + x];
            }
            const int alpha = channel(ag, 32);
            // Rounded apart, a colour may not pass its alpha.
            target[x] = qRgba(std::min(alpha, channel(rb, 32)), std::min(alpha, channel(ag, 0)),
                              std::min(alpha, channel(rb, 0)), alpha);
        }
    }
    return result;
}

}  // namespace

QImage areaScaledImage(const QImage& source, QSize size) {
    if (source.isNull() || size.isEmpty()) return {};
    if (size.width() > source.width() || size.height() > source.height())
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
                       ? source
                       : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    while (image.width() >= 2 * size.width() && image.height() >= 2 * size.height()) image = halved(image);
    if (image.size() == size) return image;
    return averaged(image, size);
}

}  // namespace varomint
