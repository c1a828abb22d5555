#include "Platform/codec/BinaryPlistReader.h"

#include "Platform/codec/Plist.h"
#include "Platform/codec/PlistRules.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::plist {

namespace {

using namespace detail;

constexpr qsizetype kHeaderSize = 8;
constexpr qsizetype kTrailerSize = 32;

enum Kind : int {
    kSimple = 0x0,
    kInteger = 0x1,
    kReal = 0x2,
    kDate = 0x3,
    kData = 0x4,
    kAsciiString = 0x5,
    kUtf16String = 0x6,
    kUid = 0x8,
    kArray = 0xA,
    kSet = 0xC,
    kDict = 0xD,
};
constexpr uchar kFalse = 0x08;
constexpr uchar kTrue = 0x09;
constexpr uchar kDateMarker = 0x33;
constexpr int kCountFollows = 0x0F;

template <typename T>
std::unexpected<Error> fail(T error) {
    return std::unexpected(std::move(error));
}

Error badText(const QString& problem) {
    return readError(QStringLiteral("The property list holds a string with %1.").arg(problem));
}

}  // namespace

BinaryPlistReader::BinaryPlistReader(QByteArrayView data) : data_(data), budget_(data.size()) {}

quint64 BinaryPlistReader::readBigEndian(quint64 pos, int bytes) const {
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | uchar(data_[qsizetype(pos) + i]);
    return v;
}

Result<Value> BinaryPlistReader::read() {
    if (data_.size() < kHeaderSize + kTrailerSize || !data_.startsWith(QByteArrayView("bplist00")))
        return fail(notAPropertyList());
    const quint64 trailer = quint64(data_.size() - kTrailerSize);
    offsetSize_ = int(uchar(data_[qsizetype(trailer) + 6]));
    refSize_ = int(uchar(data_[qsizetype(trailer) + 7]));
    objectCount_ = readBigEndian(trailer + 8, 8);
    top_ = readBigEndian(trailer + 16, 8);
    tableOffset_ = readBigEndian(trailer + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || top_ >= objectCount_ ||
        tableOffset_ < quint64(kHeaderSize) || tableOffset_ > trailer ||
        objectCount_ > (trailer - tableOffset_) / quint64(offsetSize_))
        return fail(notAPropertyList());
    objectsEnd_ = tableOffset_;
    auto top = object(top_, 0);
    if (!top) return fail(top.error());
    return std::move(top->value);
}

Result<quint64> BinaryPlistReader::offsetOf(quint64 index) const {
    if (index >= objectCount_) return fail(notAPropertyList());
    const quint64 offset = readBigEndian(tableOffset_ + index * quint64(offsetSize_), offsetSize_);
    if (offset < quint64(kHeaderSize) || offset >= objectsEnd_) return fail(notAPropertyList());
    return offset;
}

// The element count of a counted object and where its elements begin; the elements
// (`unitBytes` each) must lie before the offset table.
Result<BinaryPlistReader::Span> BinaryPlistReader::countedSpan(uchar marker, quint64 at, quint64 unitBytes) const {
    quint64 count = marker & 0x0F;
    quint64 start = at + 1;
    if (count == kCountFollows) {
        if (start >= objectsEnd_) return fail(notAPropertyList());
        const uchar intMarker = uchar(data_[qsizetype(start)]);
        const int width = 1 << (intMarker & 0x0F);
        if ((intMarker >> 4) != kInteger || width > 8 || start + 1 + quint64(width) > objectsEnd_)
            return fail(notAPropertyList());
        count = readBigEndian(start + 1, width);
        start += 1 + quint64(width);
    }
    if (start > objectsEnd_ || count > (objectsEnd_ - start) / unitBytes) return fail(notAPropertyList());
    return Span{start, count};
}

Result<QString> BinaryPlistReader::text(uchar marker, quint64 at) const {
    const int kind = marker >> 4;
    QString out;
    if (kind == kAsciiString) {
        auto span = countedSpan(marker, at, 1);
        if (!span) return fail(span.error());
        const QByteArrayView bytes = data_.sliced(qsizetype(span->start), qsizetype(span->count));
        for (const char c : bytes)
            if (uchar(c) >= 0x80) return fail(badText(QStringLiteral("a byte outside ASCII")));
        out = QString::fromLatin1(bytes);
    } else if (kind == kUtf16String) {
        auto span = countedSpan(marker, at, 2);
        if (!span) return fail(span.error());
        out.resize(qsizetype(span->count));
        char16_t* units = reinterpret_cast<char16_t*>(out.data());
        for (quint64 i = 0; i < span->count; ++i) units[i] = char16_t(readBigEndian(span->start + 2 * i, 2));
    } else {
        return fail(notAPropertyList());
    }
    if (const auto problem = textProblem(out)) return fail(badText(*problem));
    return out;
}

Result<BinaryPlistReader::Built> BinaryPlistReader::key(quint64 index, int depth) {
    auto offset = offsetOf(index);
    if (!offset) return fail(offset.error());
    const int kind = uchar(data_[qsizetype(*offset)]) >> 4;
    if (kind != kAsciiString && kind != kUtf16String)
        return fail(readError(QStringLiteral("The property list holds a dictionary key that is not a string.")));
    return object(index, depth);
}

Result<Value> BinaryPlistReader::scalar(uchar marker, quint64 at) {
    const int kind = marker >> 4;
    const int low = marker & 0x0F;
    switch (kind) {
    case kSimple:
        if (marker == kFalse) return Value(false);
        if (marker == kTrue) return Value(true);
        break;
    case kInteger: {
        // 1, 2 and 4 bytes are unsigned, 8 bytes the integer's own bits; of 16 bytes (a large
        // unsigned number) the low 8 are kept, as the writer stores them.
        if (low > 4) break;
        const quint64 width = quint64(1) << low;
        if (at + 1 + width > objectsEnd_) break;
        return Value(qint64(readBigEndian(at + 1 + (width > 8 ? width - 8 : 0), int(qMin<quint64>(width, 8)))));
    }
    case kReal: {
        if (low == 2 && at + 5 <= objectsEnd_)
            return Value(double(std::bit_cast<float>(quint32(readBigEndian(at + 1, 4)))));
        if (low == 3 && at + 9 <= objectsEnd_) return Value(std::bit_cast<double>(readBigEndian(at + 1, 8)));
        break;
    }
    case kDate: {
        if (marker != kDateMarker || at + 9 > objectsEnd_) break;
        const auto msecs = storedDateMSecs(std::bit_cast<double>(readBigEndian(at + 1, 8)));
        if (!msecs) return fail(dateOutOfRange());
        return Value(dateFromMSecsSince2001(*msecs));
    }
    case kData: {
        auto span = countedSpan(marker, at, 1);
        if (!span) return fail(span.error());
        return Value(data_.sliced(qsizetype(span->start), qsizetype(span->count)).toByteArray());
    }
    case kAsciiString:
    case kUtf16String: {
        auto t = text(marker, at);
        if (!t) return fail(t.error());
        return Value(std::move(*t));
    }
    case kUid:
        return fail(readError(QStringLiteral("The property list holds a value of an unsupported kind.")));
    default: break;
    }
    return fail(notAPropertyList());
}

Result<void> BinaryPlistReader::charge(qint64 values, qint64 bytes) {
    if (!budget_.take(values)) return fail(tooManyValues(budget_.limit()));
    if (!budget_.takeBytes(bytes)) return fail(tooManyBytes(budget_.byteLimit()));
    return {};
}

// Later references share what the first one decoded; an object still being decoded is not
// there yet, so a cycle goes on until the depth limit refuses it.
Result<BinaryPlistReader::Built> BinaryPlistReader::object(quint64 index, int depth) {
    if (const auto it = built_.constFind(index); it != built_.cend()) {
        if (depth + it->height > kMaxDepth) return fail(tooDeep());
        if (auto charged = charge(it->values, it->bytes); !charged) return fail(charged.error());
        return *it;
    }
    auto built = decode(index, depth);
    if (built) built_.insert(index, *built);
    return built;
}

Result<BinaryPlistReader::Built> BinaryPlistReader::decode(quint64 index, int depth) {
    if (auto charged = charge(1, 0); !charged) return fail(charged.error());
    auto offset = offsetOf(index);
    if (!offset) return fail(offset.error());
    const uchar marker = uchar(data_[qsizetype(*offset)]);
    const int kind = marker >> 4;
    if (kind != kArray && kind != kSet && kind != kDict) {
        auto value = scalar(marker, *offset);
        if (!value) return fail(value.error());
        qint64 bytes = 0;
        if (value->isString()) bytes = value->toString()->size() * qint64(sizeof(char16_t));
        else if (value->isData()) bytes = value->toData()->size();
        if (auto charged = charge(0, bytes); !charged) return fail(charged.error());
        return Built{std::move(*value), 1, bytes, 0};
    }

    if (depth >= kMaxDepth) return fail(tooDeep());
    const bool isDict = kind == kDict;
    auto span = countedSpan(marker, *offset, quint64(refSize_) * (isDict ? 2 : 1));
    if (!span) return fail(span.error());
    Built built{Value(), 1, 0, 0};
    const auto hold = [&built](const Built& part) {
        built.values += part.values;
        built.bytes += part.bytes;
        built.height = std::max(built.height, part.height);
    };
    if (!isDict) {
        // A set has no Value of its own; its members read as a list.
        ValueList list;
        for (quint64 i = 0; i < span->count; ++i) {
            auto item = object(reference(span->start + i * quint64(refSize_)), depth + 1);
            if (!item) return item;
            hold(*item);
            list.append(item->value);
        }
        built.value = Value(std::move(list));
    } else {
        ValueMap map;
        const quint64 valuesStart = span->start + span->count * quint64(refSize_);
        for (quint64 i = 0; i < span->count; ++i) {
            auto name = key(reference(span->start + i * quint64(refSize_)), depth + 1);
            if (!name) return name;
            auto item = object(reference(valuesStart + i * quint64(refSize_)), depth + 1);
            if (!item) return item;
            hold(*name);
            hold(*item);
            map.insert(*name->value.toString(), item->value);
        }
        built.value = Value(std::move(map));
    }
    built.height += 1;
    return built;
}

}  // namespace platform::plist
