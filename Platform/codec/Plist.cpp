#include "Platform/codec/Plist.h"

#include "Platform/codec/BinaryPlistReader.h"
#include "Platform/codec/PlistRules.h"
#include "Platform/codec/XmlPlistReader.h"

#include <plist/plist.h>

#include <memory>
#include <optional>

namespace platform::plist {

namespace {

using namespace detail;

constexpr QByteArrayView kBinaryMagic{"bplist00"};

struct NodeDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// --- Writing

Result<Node> dateNode(const QDateTime& date) {
    const auto msecs = storedDateMSecs(msecsSince2001(date));
    if (!msecs)
        return std::unexpected(writeError(
            QStringLiteral("The date %1 is outside 1932-2069 and cannot be written.").arg(date.toString(Qt::ISODate))));
    const qint64 seconds = *msecs / 1000;  // exact before 2001, which keeps whole seconds
    const qint64 micros = (*msecs - seconds * 1000) * 1000;
    return Node(plist_new_date(qint32(seconds), qint32(micros)));
}

// The library takes C strings: an embedded NUL would cut the text short, and text that is no
// Unicode would come back changed.
Result<QByteArray> checkedUtf8(const QString& text) {
    if (const auto problem = textProblem(text))
        return std::unexpected(writeError(QStringLiteral("A property-list string cannot contain %1.").arg(*problem)));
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
        auto utf8 = checkedUtf8(*value.toString());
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
            auto key = checkedUtf8(it.key());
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

Result<void> checkText(const QString& text) {
    if (const auto problem = textProblem(text))
        return std::unexpected(writeError(QStringLiteral("A property-list string cannot contain %1.").arg(*problem)));
    return {};
}

Result<void> checkNode(const Value& value, int depth) {
    switch (value.type()) {
    case Value::Type::absent:
        return std::unexpected(writeError(QStringLiteral("An absent value has no property-list form.")));
    case Value::Type::string: return checkText(*value.toString());
    case Value::Type::date:
        if (!storedDateMSecs(msecsSince2001(*value.toDate())))
            return std::unexpected(writeError(QStringLiteral("The date %1 is outside 1932-2069 and cannot be written.")
                                                  .arg(value.toDate()->toString(Qt::ISODate))));
        return {};
    case Value::Type::list:
        if (depth >= kMaxDepth) return std::unexpected(writeError(QStringLiteral("The value nests too deeply.")));
        for (const Value& item : value.list())
            if (auto checked = checkNode(item, depth + 1); !checked) return checked;
        return {};
    case Value::Type::map: {
        if (depth >= kMaxDepth) return std::unexpected(writeError(QStringLiteral("The value nests too deeply.")));
        const ValueMap& map = value.map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value().isValid()) continue;
            if (auto checked = checkText(it.key()); !checked) return checked;
            if (auto checked = checkNode(it.value(), depth + 1); !checked) return checked;
        }
        return {};
    }
    default: return {};
    }
}

// XML 1.0 holds no control character but tab, line feed and carriage return, not even as a
// character reference, nor U+FFFE and U+FFFF: written raw, the text would make the whole list
// unreadable.
std::optional<char16_t> characterXmlCannotHold(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF) return u;
    }
    return std::nullopt;
}

Result<void> checkXmlText(const QString& text) {
    if (const auto c = characterXmlCannotHold(text))
        return std::unexpected(writeError(
            QStringLiteral("An XML property-list string cannot contain U+%1.")
                .arg(QString::number(uint(*c), 16).rightJustified(4, u'0').toUpper())));
    return {};
}

// Depth is bounded by toNode, which runs first.
Result<void> checkXmlNode(const Value& value) {
    switch (value.type()) {
    case Value::Type::string: return checkXmlText(*value.toString());
    case Value::Type::list:
        for (const Value& item : value.list())
            if (auto checked = checkXmlNode(item); !checked) return checked;
        return {};
    case Value::Type::map: {
        const ValueMap& map = value.map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value().isValid()) continue;
            if (auto checked = checkXmlText(it.key()); !checked) return checked;
            if (auto checked = checkXmlNode(it.value()); !checked) return checked;
        }
        return {};
    }
    default: return {};
    }
}

}  // namespace

Result<Value> parse(const QByteArray& data) {
    if (data.size() > kMaxInputBytes)
        return std::unexpected(readError(QStringLiteral("The property list is larger than 64 MiB.")));
    if (QByteArrayView(data).startsWith(kBinaryMagic)) return BinaryPlistReader(data).read();
    return XmlPlistReader(data).read();
}

Result<void> checkWritable(const Value& value) { return checkNode(value, 0); }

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
    if (auto checked = checkXmlNode(value); !checked) return std::unexpected(checked.error());
    char* text = nullptr;
    uint32_t length = 0;
    plist_to_xml(root->get(), &text, &length);
    if (!text) return std::unexpected(writeError(QStringLiteral("The property list could not be encoded.")));
    QByteArray out(text, qsizetype(length));
    plist_to_xml_free(text);
    // A reader turns a raw carriage return into a line feed; written as a reference it stays. The
    // library lays out the list with line feeds only, so every CR here belongs to a string or key.
    out.replace("\r", "&#13;");
    return out;
}

}  // namespace platform::plist
