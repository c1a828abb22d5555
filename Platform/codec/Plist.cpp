#include "Platform/codec/Plist.h"

#include "Platform/exec/Clock.h"

#include <QXmlStreamReader>

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace platform::plist {

namespace {

constexpr QByteArrayView kBinaryMagic{"bplist00"};
constexpr qsizetype kBinaryHeaderSize = 8;
constexpr qsizetype kBinaryTrailerSize = 32;
// The library keeps a date in seconds since 2001 as int32; it reports a date it cannot hold
// as INT32_MIN, so that value is refused both ways.
constexpr qint64 kMinDateSeconds = qint64(std::numeric_limits<qint32>::min()) + 1;
constexpr qint64 kMaxDateSeconds = std::numeric_limits<qint32>::max();
// The library truncates a date's microseconds, which can lose one against our milliseconds.
constexpr qint64 kDateTruncationSlackMicros = 1;

Error readError(const QString& text) {
    return {QString(kCocoaErrorDomain), kPropertyListReadCorruptError, text};
}
Error writeError(const QString& text) {
    return {QString(kCocoaErrorDomain), kPropertyListWriteInvalidError, text};
}
Error notAPropertyList() { return readError(QStringLiteral("The data is not a property list.")); }
Error tooDeep() {
    return readError(QStringLiteral("The property list nests containers deeper than %1 levels.").arg(kMaxDepth));
}

qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct NodeDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// --- Shape checks: the library recurses per nesting level and copies shared objects, so deep
// or self-multiplying input would exhaust the stack or memory before it could fail.

class BinaryShapeCheck {
public:
    explicit BinaryShapeCheck(QByteArrayView data) : data_(data) {}

    Result<void> run() {
        if (data_.size() < kBinaryHeaderSize + kBinaryTrailerSize) return std::unexpected(notAPropertyList());
        const qsizetype trailer = data_.size() - kBinaryTrailerSize;
        offsetSize_ = int(byteAt(trailer + 6));
        refSize_ = int(byteAt(trailer + 7));
        objectCount_ = readBigEndian(trailer + 8, 8);
        const quint64 top = readBigEndian(trailer + 16, 8);
        tableOffset_ = readBigEndian(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || top >= objectCount_ ||
            tableOffset_ < quint64(kBinaryHeaderSize) || tableOffset_ > quint64(trailer) ||
            objectCount_ > (quint64(trailer) - tableOffset_) / quint64(offsetSize_))
            return std::unexpected(notAPropertyList());
        return walk(top);
    }

private:
    struct Refs {
        quint64 next = 0;  // byte position of the next reference
        quint64 end = 0;
    };
    struct Entry {
        bool container = false;
        Refs refs;
    };

    uchar byteAt(quint64 pos) const { return uchar(data_[qsizetype(pos)]); }
    quint64 readBigEndian(quint64 pos, int bytes) const {
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | byteAt(pos + quint64(i));
        return v;
    }

    // Where object `index`'s references lie (none for a scalar); nothing when malformed.
    std::optional<Entry> entryOf(quint64 index) const {
        const quint64 offset = readBigEndian(tableOffset_ + index * quint64(offsetSize_), offsetSize_);
        const quint64 limit = quint64(data_.size() - kBinaryTrailerSize);
        if (offset < quint64(kBinaryHeaderSize) || offset >= limit) return std::nullopt;
        const uchar marker = byteAt(offset);
        const int kind = marker >> 4;
        const bool isDict = kind == 0xD;
        if (kind != 0xA && kind != 0xC && !isDict) return Entry{};
        quint64 count = marker & 0x0F;
        quint64 start = offset + 1;
        if (count == 0x0F) {
            if (start >= limit) return std::nullopt;
            const uchar intMarker = byteAt(start);
            const int width = 1 << (intMarker & 0x0F);
            if ((intMarker >> 4) != 0x1 || width > 8 || start + 1 + quint64(width) > limit) return std::nullopt;
            count = readBigEndian(start + 1, width);
            start += 1 + quint64(width);
        }
        const quint64 perEntry = quint64(refSize_) * (isDict ? 2 : 1);
        if (count > (limit - start) / perEntry) return std::nullopt;
        return Entry{true, {start, start + count * perEntry}};
    }

    // Depth-first over the expanded tree, bounded by the depth and value limits; a cycle
    // shows up as unbounded depth.
    Result<void> walk(quint64 top) {
        std::vector<Refs> path;
        qint64 values = 0;
        auto enter = [&](quint64 index) -> Result<void> {
            if (++values > kMaxExpandedValues)
                return std::unexpected(readError(
                    QStringLiteral("The property list expands to more than %1 values.").arg(kMaxExpandedValues)));
            const auto entry = entryOf(index);
            if (!entry) return std::unexpected(notAPropertyList());
            if (!entry->container) return {};
            if (qsizetype(path.size()) >= kMaxDepth) return std::unexpected(tooDeep());
            path.push_back(entry->refs);
            return {};
        };
        if (auto r = enter(top); !r) return r;
        while (!path.empty()) {
            Refs& refs = path.back();
            if (refs.next == refs.end) {
                path.pop_back();
                continue;
            }
            const quint64 child = readBigEndian(refs.next, refSize_);
            refs.next += quint64(refSize_);
            if (child >= objectCount_) return std::unexpected(notAPropertyList());
            if (auto r = enter(child); !r) return r;
        }
        return {};
    }

    QByteArrayView data_;
    int offsetSize_ = 0;
    int refSize_ = 0;
    quint64 objectCount_ = 0;
    quint64 tableOffset_ = 0;
};

// The library's XML reader accepts some malformed text; a well-formed document is required so
// that its element nesting is the tree the library builds.
Result<void> checkXmlShape(const QByteArray& data) {
    QXmlStreamReader reader(data);
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const bool container = reader.name() == QLatin1String("array") || reader.name() == QLatin1String("dict");
        if (token == QXmlStreamReader::StartElement && container) {
            if (++depth > kMaxDepth) return std::unexpected(tooDeep());
        } else if (token == QXmlStreamReader::EndElement && container) {
            --depth;
        }
    }
    if (reader.hasError()) return std::unexpected(notAPropertyList());
    return {};
}

// --- Reading

qint64 referenceMSecs() { return referenceDate().toMSecsSinceEpoch(); }

Result<Value> dateFromNode(plist_t node) {
    qint32 seconds = 0;
    qint32 micros = 0;
    plist_get_date_val(node, &seconds, &micros);
    if (seconds < kMinDateSeconds)
        return std::unexpected(readError(QStringLiteral("The property list holds a date outside 1932-2069.")));
    qint64 msecs = 0;
    if (seconds < 0) {
        // The library truncates towards zero and drops the fraction's sign; before 2001 only
        // whole seconds are kept anyway.
        const qint64 total = qint64(seconds) * 1'000'000 - micros;
        msecs = floorDiv(total + 500'000, 1'000'000) * 1000;
    } else {
        msecs = qint64(seconds) * 1000 + (micros + kDateTruncationSlackMicros) / 1000;
    }
    return Value(QDateTime::fromMSecsSinceEpoch(referenceMSecs() + msecs, Qt::UTC));
}

Result<Value> fromNode(plist_t node, int depth) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return Value(qint64(u));  // the library has no signed integers: same bits
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        return Value(QString::fromUtf8(text, qsizetype(length)));
    }
    case PLIST_DATE: return dateFromNode(node);
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        return Value(QByteArray(bytes, qsizetype(length)));
    }
    case PLIST_ARRAY: {
        if (depth >= kMaxDepth) return std::unexpected(tooDeep());
        ValueList list;
        const uint32_t size = plist_array_get_size(node);
        list.reserve(size);
        for (uint32_t i = 0; i < size; ++i) {
            auto item = fromNode(plist_array_get_item(node, i), depth + 1);
            if (!item) return item;
            list.append(std::move(*item));
        }
        return Value(std::move(list));
    }
    case PLIST_DICT: {
        if (depth >= kMaxDepth) return std::unexpected(tooDeep());
        ValueMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        const std::unique_ptr<void, decltype(&std::free)> iterGuard(it, &std::free);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            const std::unique_ptr<char, decltype(&std::free)> keyGuard(key, &std::free);
            if (!item) break;
            auto value = fromNode(item, depth + 1);
            if (!value) return value;
            map.insert(QString::fromUtf8(key), std::move(*value));
        }
        return Value(std::move(map));
    }
    case PLIST_KEY:
    case PLIST_UID:
    case PLIST_NONE: break;
    }
    return std::unexpected(readError(QStringLiteral("The property list holds a value of an unsupported kind.")));
}

// --- Writing

Result<Node> dateNode(const QDateTime& date) {
    qint64 msecs = date.toMSecsSinceEpoch() - referenceMSecs();
    if (msecs < 0) msecs = floorDiv(msecs + 500, 1000) * 1000;  // whole seconds before 2001
    const qint64 seconds = floorDiv(msecs, 1000);
    if (seconds < kMinDateSeconds || seconds > kMaxDateSeconds)
        return std::unexpected(writeError(
            QStringLiteral("The date %1 is outside 1932-2069 and cannot be written.").arg(date.toString(Qt::ISODate))));
    const qint64 micros = (msecs - seconds * 1000) * 1000;
    return Node(plist_new_date(qint32(seconds), qint32(micros)));
}

Result<QByteArray> utf8WithoutNul(const QString& text) {
    // The library takes C strings; an embedded NUL would cut the text short.
    if (text.contains(QChar(u'\0')))
        return std::unexpected(writeError(QStringLiteral("A property-list string cannot contain a NUL character.")));
    return text.toUtf8();
}

Result<Node> toNode(const Value& value, int depth) {
    switch (value.type()) {
    case Value::Type::absent:
        return std::unexpected(writeError(QStringLiteral("An absent value has no property-list form.")));
    case Value::Type::boolean: return Node(plist_new_bool(*value.toBool() ? 1 : 0));
    case Value::Type::integer: return Node(plist_new_uint(uint64_t(*value.toInteger())));
    case Value::Type::real: return Node(plist_new_real(*value.toDouble()));
    case Value::Type::string: {
        auto utf8 = utf8WithoutNul(*value.toString());
        if (!utf8) return std::unexpected(utf8.error());
        return Node(plist_new_string(utf8->constData()));
    }
    case Value::Type::date: return dateNode(*value.toDate());
    case Value::Type::data: {
        const QByteArray bytes = *value.toData();
        return Node(plist_new_data(bytes.constData(), uint64_t(bytes.size())));
    }
    case Value::Type::list: {
        if (depth >= kMaxDepth) return std::unexpected(writeError(QStringLiteral("The value nests too deeply.")));
        Node array(plist_new_array());
        for (const Value& item : value.list()) {
            auto child = toNode(item, depth + 1);
            if (!child) return child;
            plist_array_append_item(array.get(), child->release());
        }
        return array;
    }
    case Value::Type::map: {
        if (depth >= kMaxDepth) return std::unexpected(writeError(QStringLiteral("The value nests too deeply.")));
        Node dict(plist_new_dict());
        const ValueMap& map = value.map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value().isValid()) continue;  // an absent member is no entry
            auto key = utf8WithoutNul(it.key());
            if (!key) return std::unexpected(key.error());
            auto child = toNode(it.value(), depth + 1);
            if (!child) return child;
            plist_dict_set_item(dict.get(), key->constData(), child->release());
        }
        return dict;
    }
    }
    return std::unexpected(writeError(QStringLiteral("The value has no property-list form.")));
}

}  // namespace

Result<Value> parse(const QByteArray& data) {
    if (data.size() > kMaxInputBytes)
        return std::unexpected(readError(QStringLiteral("The property list is larger than 64 MiB.")));
    const bool binary = QByteArrayView(data).startsWith(kBinaryMagic);
    if (auto shape = binary ? BinaryShapeCheck(data).run() : checkXmlShape(data); !shape)
        return std::unexpected(shape.error());
    plist_t raw = nullptr;
    if (binary)
        plist_from_bin(data.constData(), uint32_t(data.size()), &raw);
    else
        plist_from_xml(data.constData(), uint32_t(data.size()), &raw);
    const Node root(raw);
    if (!root) return std::unexpected(notAPropertyList());
    return fromNode(root.get(), 0);
}

Result<QByteArray> writeBinary(const Value& value) {
    auto root = toNode(value, 0);
    if (!root) return std::unexpected(root.error());
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root->get(), &bytes, &length);
    if (!bytes) return std::unexpected(writeError(QStringLiteral("The property list could not be encoded.")));
    QByteArray out(bytes, qsizetype(length));
    plist_to_bin_free(bytes);
    return out;
}

Result<QByteArray> writeXml(const Value& value) {
    auto root = toNode(value, 0);
    if (!root) return std::unexpected(root.error());
    char* text = nullptr;
    uint32_t length = 0;
    plist_to_xml(root->get(), &text, &length);
    if (!text) return std::unexpected(writeError(QStringLiteral("The property list could not be encoded.")));
    QByteArray out(text, qsizetype(length));
    plist_to_xml_free(text);
    return out;
}

}  // namespace platform::plist
