#pragma once

#include "Platform/atspi/AtspiConstants.h"
#include "Platform/atspi/AtspiObject.h"

#include <QList>
#include <QString>

namespace platform::atspi {

// What one read tells of an accessible object. Only the parts asked for are filled in.
struct AtspiNode {
    quint32 role = quint32(Role::invalid);
    QString name;
    quint64 states = 0;  // bit n is AtspiStateType n
    QString keyBinding;  // of its first action
    QList<AtspiObject> children;

    Role roleKind() const { return Role(role); }
    bool has(State state) const { return (states >> quint32(state)) & 1u; }
};

}  // namespace platform::atspi
