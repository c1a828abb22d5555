#pragma once

#include <QString>

#include <variant>

namespace varomint {

// One value for a placeholder of a formatted text: an integer, a real number or a text.
// Formatting reads it by its own type, so a placeholder of another kind never misreads it.
class FormatArgument {
public:
    using Storage = std::variant<qint64, double, QString>;

    FormatArgument(int value) : value_(qint64(value)) {}
    FormatArgument(unsigned value) : value_(qint64(value)) {}
    FormatArgument(long value) : value_(qint64(value)) {}
    FormatArgument(long long value) : value_(qint64(value)) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(QString value) : value_(std::move(value)) {}
    FormatArgument(const char* value) : value_(QString::fromUtf8(value)) {}

    const Storage& value() const { return value_; }

private:
    Storage value_;
};

}  // namespace varomint
