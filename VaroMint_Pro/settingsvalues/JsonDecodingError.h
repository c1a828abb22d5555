#pragma once

#include <QString>
#include <QStringList>

#include <expected>

namespace varomint {

// Why a JSON value did not read as a record: the kind of failure, where it happened (object
// keys and "Index N" for array elements, outermost first) and a readable description.
struct JsonDecodingError {
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    Kind kind = Kind::dataCorrupted;
    QStringList codingPath;
    QString description;

    bool operator==(const JsonDecodingError&) const = default;

    // The same error seen from the enclosing value, which held the failing one under `component`.
    JsonDecodingError under(const QString& component) && {
        codingPath.prepend(component);
        return std::move(*this);
    }
};

template <typename T>
using JsonDecoded = std::expected<T, JsonDecodingError>;

}  // namespace varomint
