#pragma once

#include <QString>

namespace varomint {

// Why importing the system Dock left a profile as it was; `text` is what the user is told.
struct SystemDockImportError {
    enum class Kind { unreadable, empty, noSuchProfile };
    Kind kind = Kind::unreadable;
    QString text;
};

}  // namespace varomint
