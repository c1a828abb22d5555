#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>

namespace quellarix {

// The error of every desktop-space operation.
struct WindowSpaceError {
    enum class Kind { operationUnavailable, invalidSpace, currentSpaceUnavailable };

    Kind kind = Kind::operationUnavailable;
    QString name;      // operationUnavailable: the missing function, class or method
    quint64 space = 0; // invalidSpace: the space id

    static WindowSpaceError operationUnavailable(QString name) { return {Kind::operationUnavailable, std::move(name), 0}; }
    static WindowSpaceError invalidSpace(quint64 space) { return {Kind::invalidSpace, {}, space}; }
    static WindowSpaceError currentSpaceUnavailable() { return {Kind::currentSpaceUnavailable, {}, 0}; }

    // The user-readable description.
    QString description() const;

    bool operator==(const WindowSpaceError&) const = default;
};

}  // namespace quellarix
