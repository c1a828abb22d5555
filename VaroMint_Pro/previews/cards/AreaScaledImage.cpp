#include "VaroMint_Pro/previews/cards/AreaScaledImage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace varomint {

namespace {

constexpr quint32 kEvenChannels = 0x00ff00ff;  // red and blue, or alpha and green shifted down

constexpr int kWhole = 256;  // the weights of one target pixel sum to this
constexpr int kLargestBox = 16;

// The source pixels each target pixel covers along one direction, with the share of each, kept
// flat: target pixel i weighs taps from first[i] on by weights[start[i]] to weights[start[i + 1]].
struct Footprints {
    std::vector<int> first;
    std::vector<std::size_t> start;
    std::vector<quint32> weights;
};

Footprints footprints(int from, int to) {
    Footprints out;
    out.first.reserve(std::size_t(to));
    out.start.reserve(std::size_t(to) + 1);
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = std::min(double(from), (i + 1) * step);
        out.first.push_back(int(std::floor(start)));
        out.start.push_back(out.weights.size());
        int total = 0;
        for (int s = out.first.back(); s < from && s < end; ++s) {
            const int weight = int(std::lround(kWhole * (std::min(end, s + 1.0) - std::max(start, double(s))) / step));
            out.weights.push_back(quint32(weight));
            total += weight;
        }
        // What rounding lost or added goes to the largest share, so that a plain area stays plain.
        const auto largest = std::max_element(out.weights.begin() + std::ptrdiff_t(out.start.back()), out.weights.end());
        *largest = quint32(int(*largest) + kWhole - total);
    }
    out.start.push_back(out.weights.size());
    return out;
}

// Two channels of 16 bits in a word spread to 32 bits each.
quint64 spread(quint32 pair) { return (quint64(pair & 0xffff0000u) << 16) | (pair & 0xffffu); }

// Area average of a premultiplied image shrunk in both directions, two channels at a time in
// fixed point, row by row so that nothing larger than a row is kept: each source row first
// reduced by `box` (the mean of box × box blocks), then shrunk along (each channel times 256 in
// 16 bits), then summed into its target row (times 65536 in 32).
QImage averaged(const QImage& source, int box, QSize size) {
    const std::size_t width = std::size_t(size.width());
    const int reducedWidth = source.width() / box;
    const Footprints across = footprints(reducedWidth, size.width());
    const Footprints down = footprints(source.height() / box, size.height());
    const int shift = 2 * int(std::countr_zero(unsigned(box)));
    const quint32 half = box > 1 ? (1u << (shift - 1)) * 0x00010001u : 0;
    std::vector<quint32> reduced(static_cast<std::size_t>(reducedWidth));
    std::vector<quint32> evenSums(reduced.size()), oddSums(reduced.size());
    std::vector<quint64> rowRedBlue(width), rowAlphaGreen(width), sumRedBlue(width), sumAlphaGreen(width);
    int rowHeld = -1;
    const auto shrinkRow = [&](int row) {
        const quint32* in = reinterpret_cast<const quint32*>(source.constScanLine(row * box));
        if (box == 2) {
            // The common case, each block summed at once.
            const auto* upper = in;
            const auto* lower = reinterpret_cast<const quint32*>(source.constScanLine(row * box + 1));
            for (std::size_t x = 0; x < reduced.size(); ++x) {
                const quint32 a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
                const quint32 evens = (a & kEvenChannels) + (b & kEvenChannels) + (c & kEvenChannels) + (d & kEvenChannels);
                const quint32 odds = ((a >> 8) & kEvenChannels) + ((b >> 8) & kEvenChannels) + ((c >> 8) & kEvenChannels) +
                                     ((d >> 8) & kEvenChannels);
                reduced[x] = (((evens + half) >> 2) & kEvenChannels) | ((((odds + half) >> 2) & kEvenChannels) << 8);
            }
            in = reduced.data();
        } else if (box > 1) {
            // Up to 16 × 16 channels of 255 fit the 16 bits each has.
            std::fill(evenSums.begin(), evenSums.end(), 0);
            std::fill(oddSums.begin(), oddSums.end(), 0);
            for (int dy = 0; dy < box; ++dy) {
                const auto* line = reinterpret_cast<const quint32*>(source.constScanLine(row * box + dy));
                for (int x = 0; x < reducedWidth; ++x) {
                    for (int dx = 0; dx < box; ++dx) {
                        evenSums[std::size_t(x)] += line[x * box + dx] & kEvenChannels;
                        oddSums[std::size_t(x)] += (line[x * box + dx] >> 8) & kEvenChannels;
                    }
                }
            }
            for (std::size_t x = 0; x < reduced.size(); ++x)
                reduced[x] = (((evenSums[x] + half) >> shift) & kEvenChannels) |
                             ((((oddSums[x] + half) >> shift) & kEvenChannels) << 8);
            in = reduced.data();
        }
        for (std::size_t x = 0; x < width; ++x) {
            const quint32* pixel = in + across.first[x];
            quint32 evens = 0;
            quint32 odds = 0;
            for (std::size_t k = across.start[x]; k < across.start[x + 1]; ++k, ++pixel) {
                evens += across.weights[k] * (*pixel & kEvenChannels);
                odds += across.weights[k] * ((*pixel >> 8) & kEvenChannels);
            }
            rowRedBlue[x] = spread(evens);
            rowAlphaGreen[x] = spread(odds);
        }
        rowHeld = row;
    };
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    const auto channel = [](quint64 sum, int at) { return int(((sum >> at) + 0x8000) >> 16 & 0xff); };
    for (std::size_t y = 0; y < std::size_t(size.height()); ++y) {
        std::fill(sumRedBlue.begin(), sumRedBlue.end(), 0);
        std::fill(sumAlphaGreen.begin(), sumAlphaGreen.end(), 0);
        for (std::size_t k = down.start[y]; k < down.start[y + 1]; ++k) {
            // A row shared by two target rows is shrunk once.
            const int row = down.first[y] + int(k - down.start[y]);
            if (row != rowHeld) shrinkRow(row);
            const quint64 weight = down.weights[k];
            for (std::size_t x = 0; x < width; ++x) {
                sumRedBlue[x] += weight * rowRedBlue[x];
                sumAlphaGreen[x] += weight * rowAlphaGreen[x];
            }
        }
        auto* target = reinterpret_cast<QRgb*>(result.scanLine(int(y)));
        for (std::size_t x = 0; x < width; ++x) {
            const int alpha = channel(sumAlphaGreen[x], 32);
            // Rounded apart, a colour may not pass its alpha.
            target[x] = qRgba(std::min(alpha, channel(sumRedBlue[x], 32)), std::min(alpha, channel(sumAlphaGreen[x], 0)),
                              std::min(alpha, channel(sumRedBlue[x], 0)), alpha);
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
    int box = 1;
    while (box < kLargestBox && image.width() >= 2 * box * size.width() && image.height() >= 2 * box * size.height())
        box *= 2;
    if (box == 1 && image.size() == size) return image;
    return averaged(image, box, size);
}

}  // namespace varomint
