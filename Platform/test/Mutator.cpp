#include "Platform/test/Mutator.h"

#include <array>

namespace platform::test {

namespace {

// Values that sit on the edges parsers check: sizes, markers, signs, text delimiters.
constexpr std::array<uchar, 16> kBoundaryBytes{0x00, 0x01, 0x0F, 0x10, 0x1F, 0x20, 0x22, 0x3C,
                                               0x5C, 0x7F, 0x80, 0xAF, 0xD0, 0xDF, 0xFE, 0xFF};
constexpr qsizetype kMaxRun = 32;

}  // namespace

Mutator::Mutator(QList<QByteArray> corpus, quint64 seed) : corpus_(std::move(corpus)), random_(seed) {}

qsizetype Mutator::below(qsizetype n) {
    return n <= 0 ? 0 : qsizetype(std::uniform_int_distribution<quint64>(0, quint64(n) - 1)(random_));
}

QByteArray Mutator::next() {
    QByteArray data = corpus_.at(below(corpus_.size()));
    const qsizetype edits = 1 + below(4);
    for (qsizetype i = 0; i < edits; ++i) mutateOnce(data);
    return data;
}

void Mutator::mutateOnce(QByteArray& data) {
    if (data.isEmpty()) {
        data.append(char(kBoundaryBytes[size_t(below(qsizetype(kBoundaryBytes.size())))]));
        return;
    }
    const qsizetype at = below(data.size());
    switch (below(7)) {
    case 0: data[at] = char(uchar(data[at]) ^ uchar(1u << below(8))); break;
    case 1: data[at] = char(kBoundaryBytes[size_t(below(qsizetype(kBoundaryBytes.size())))]); break;
    case 2: data[at] = char(below(256)); break;
    case 3: data.insert(at, char(below(256))); break;
    case 4: data.remove(at, 1 + below(qMin(kMaxRun, data.size() - at))); break;
    case 5: {
        // Repeats a run in place, as shared or nested structure would.
        const QByteArray run = data.mid(at, 1 + below(kMaxRun));
        data.insert(below(data.size() + 1), run);
        break;
    }
    default: {
        const QByteArray& other = corpus_.at(below(corpus_.size()));
        if (other.isEmpty()) break;
        const qsizetype from = below(other.size());
        data.replace(at, 1 + below(kMaxRun), other.mid(from, 1 + below(kMaxRun)));
        break;
    }
    }
}

}  // namespace platform::test
