#include "Platform/workspace/DesktopFamily.h"

#include <QList>

namespace platform {

std::optional<DesktopFamily> knownDesktop(QStringView currentDesktop) {
    for (const QStringView name : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        if (name.compare(u"GNOME", Qt::CaseInsensitive) == 0) return DesktopFamily::gnome;
        if (name.compare(u"KDE", Qt::CaseInsensitive) == 0) return DesktopFamily::kde;
        if (name.compare(u"XFCE", Qt::CaseInsensitive) == 0) return DesktopFamily::xfce;
    }
    return std::nullopt;
}

}  // namespace platform
