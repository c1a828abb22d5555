#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace platform {

class Value;
using ValueList = QList<Value>;
using ValueMap = QMap<QString, Value>;

// A property-list value: bool, integer, real, string, date (UTC, ms), data, list or map.
// The invalid (default) Value means "absent". Containers are shared and immutable, so a
// Value is cheap to copy and safe to hand to another thread.
class Value {
public:
    enum class Type { absent, boolean, integer, real, string, date, data, list, map };

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(qint64(v)) {}
    Value(unsigned v) : v_(qint64(v)) {}
    Value(qint64 v) : v_(v) {}
    Value(long v) : v_(qint64(v)) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}
    Value(QString v) : v_(std::move(v)) {}
    Value(QLatin1StringView v) : v_(QString(v)) {}
    Value(QDateTime v);
    Value(QByteArray v) : v_(std::move(v)) {}
    Value(ValueList v) : v_(std::make_shared<const ValueList>(std::move(v))) {}
    Value(ValueMap v) : v_(std::make_shared<const ValueMap>(std::move(v))) {}

    Type type() const { return Type(v_.index()); }
    bool isValid() const { return type() != Type::absent; }
    // Bool counts as a number, as "is a number" tests in the system do.
    bool isNumber() const;

    bool isBool() const { return type() == Type::boolean; }
    bool isInteger() const { return type() == Type::integer; }
    bool isReal() const { return type() == Type::real; }
    bool isString() const { return type() == Type::string; }
    bool isDate() const { return type() == Type::date; }
    bool isData() const { return type() == Type::data; }
    bool isList() const { return type() == Type::list; }
    bool isMap() const { return type() == Type::map; }

    // Typed reads: a number converts only when it is exactly representable (bool: 0 or 1).
    std::optional<bool> toBool() const;
    std::optional<qint64> toInteger() const;
    std::optional<double> toDouble() const;
    std::optional<QString> toString() const;
    std::optional<QDateTime> toDate() const;
    std::optional<QByteArray> toData() const;

    // Empty when the value is not of that kind. A temporary value hands out a copy, so that a
    // loop over `f().list()` never reads a value that has already gone.
    const ValueList& list() const&;
    const ValueMap& map() const&;
    ValueList list() && { return std::as_const(*this).list(); }
    ValueMap map() && { return std::as_const(*this).map(); }
    // Map member, absent when missing or not a map.
    Value operator[](const QString& key) const;

    // Deep equality: true != 1 != 1.0.
    bool operator==(const Value& other) const;

    static QString typeName(Type t);
    QString debugText() const;

private:
    std::variant<std::monostate, bool, qint64, double, QString, QDateTime, QByteArray,
                 std::shared_ptr<const ValueList>, std::shared_ptr<const ValueMap>>
        v_;
};

bool deepEqual(const Value& a, const Value& b);

}  // namespace platform
