#include "Quellarix/discovery/WindowEnumerator.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quellarix {

namespace {

// The value of a read, a thrown error counting as none.
template <typename T>
std::optional<T> orNone(const AXRead<T>& read) {
    return read ? *read : std::nullopt;
}

bool isTrue(const AXRead<bool>& read) { return orNone(read).value_or(false); }

QString appName(const platform::RunningApplication& app) {
    return app.localizedName().value_or(QStringLiteral("?"));
}

QString spaceList(const QSet<quint64>& spaces) {
    QList<quint64> sorted(spaces.begin(), spaces.end());
    std::ranges::sort(sorted);
    QStringList parts;
    for (quint64 id : sorted) parts.append(QString::number(id));
    return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}

QSet<QString> wordSet(const QString& title) {
    const QStringList words = title.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(words.begin(), words.end());
}

}  // namespace

std::optional<WindowEnumerator::ResolvedWindowID> WindowEnumerator::resolveWindowID(
    const platform::AXElement& element, const QList<CGWindowDescriptor>& descriptors, const QSet<quint32>& claimed) {
    if (const auto id = orNone(windowID(element)); id && *id != 0) return ResolvedWindowID{*id, true};
    if (const auto matched = matchDescriptor(element, descriptors, claimed)) return ResolvedWindowID{*matched, false};
    return std::nullopt;
}

std::optional<quint32> WindowEnumerator::matchDescriptor(const platform::AXElement& element,
                                                         const QList<CGWindowDescriptor>& descriptors,
                                                         const QSet<quint32>& claimed) {
    const QString elementTitle = orNone(title(element)).value_or(QString()).trimmed();
    const std::optional<QPointF> origin = orNone(position(element));
    const std::optional<QSizeF> extent = orNone(size(element));

    QList<const CGWindowDescriptor*> candidates;
    for (const CGWindowDescriptor& descriptor : descriptors)
        if (!claimed.contains(descriptor.windowID)) candidates.append(&descriptor);

    if (!elementTitle.isEmpty()) {
        for (const CGWindowDescriptor* candidate : std::as_const(candidates))
            if (candidate->title.value_or(QString()).trimmed() == elementTitle) return candidate->windowID;
    }
    if (origin && extent && !(extent->width() == 0 && extent->height() == 0)) {
        for (const CGWindowDescriptor* candidate : std::as_const(candidates)) {
            const QRectF& b = candidate->bounds;
            if (std::abs(b.width() - extent->width()) <= kFrameTolerance &&
                std::abs(b.x() - origin->x()) <= kFrameTolerance && std::abs(b.y() - origin->y()) <= kFrameTolerance &&
                std::abs(b.height() - extent->height()) <= kFrameTolerance)
                return candidate->windowID;
        }
    }
    if (!elementTitle.isEmpty()) {
        const QString needle = elementTitle.toLower();
        for (const CGWindowDescriptor* candidate : std::as_const(candidates))
            if (candidate->title && candidate->title->toLower().contains(needle)) return candidate->windowID;
    }
    return std::nullopt;
}

bool WindowEnumerator::isAcceptableElement(const platform::AXElement& element) {
    if (orNone(role(element)) != QString(platform::kAXWindowRole)) return false;

    if (const auto sub = orNone(subrole(element))) {
        if (*sub != platform::kAXStandardWindowSubrole && *sub != platform::kAXDialogSubrole) return false;
        if (*sub == platform::kAXDialogSubrole && isRemoteHostedDialog(element)) {
            const qint32 owner = orNone(pid(element)).value_or(0);
            Logger::debug(QStringLiteral("Rejecting remote-hosted system dialog"),
                          QStringLiteral("pid=%1").arg(owner));
            return false;
        }
    }
    if (const auto extent = orNone(size(element));
        extent && (extent->width() < kMinimumWindowDimension || extent->height() < kMinimumWindowDimension))
        return false;
    if (const auto origin = orNone(position(element));
        origin && (!std::isfinite(origin->x()) || !std::isfinite(origin->y())))
        return false;
    return true;
}

bool WindowEnumerator::isRemoteHostedDialog(const platform::AXElement& element) {
    if (orNone(closeButton(element))) return false;
    if (const auto t = orNone(title(element)); t && !t->isEmpty()) return false;
    const auto kids = orNone(children(element));
    if (!kids) return false;
    for (const platform::AXElement& child : *kids) {
        const AXRead<QString> childSubrole = stringAttribute(child, platform::kAXSubroleAttribute);
        if (!childSubrole) continue;  // did not answer: skip it
        if (*childSubrole == QString(platform::kAXHostingViewSubrole)) return true;
    }
    return false;
}

bool WindowEnumerator::isAcceptableDescriptor(quint32 windowID, const CGWindowDescriptor& descriptor) {
    if (descriptor.bounds.width() < kMinimumWindowDimension || descriptor.bounds.height() < kMinimumWindowDimension ||
        descriptor.alpha <= kMinimumAlpha)
        return false;
    const qint32 level = windowServerLevel(mainConnectionID(), windowID);
    const qint32 normal =
        platform::Platform::current().windowServer().windowLevelForKey(platform::kCGNormalWindowLevelKey);
    return level >= normal;
}

bool WindowEnumerator::passesGhostCheck(const platform::AXElement& element, quint32 windowID, bool isAuthoritative,
                                        const CGWindowDescriptor& descriptor, const platform::RunningApplication& app,
                                        const QSet<quint64>& visibleSpaceIDs,
                                        const std::optional<QSet<quint64>>& windowSpaces) {
    const bool fullScreen = isTrue(isFullscreen(element));
    const bool minimized = isTrue(isMinimized(element));
    QSet<quint64> spaces;
    if (windowSpaces) {
        spaces = *windowSpaces;
    } else {
        const QList<quint64> listed = spacesForWindow(mainConnectionID(), windowID);
        spaces = QSet<quint64>(listed.begin(), listed.end());
    }
    const bool onScreen = descriptor.isOnScreen;
    const bool hidden = app.isHidden();
    const bool elsewhere = !spaces.isEmpty() && !spaces.intersects(visibleSpaceIDs);

    if (!spaces.isEmpty() && !minimized && !onScreen && !elsewhere && !fullScreen && !hidden) {
        Logger::debug(QStringLiteral("Rejecting ghost window"),
                      QStringLiteral("id=%1, app=%2").arg(windowID).arg(appName(app)));
        return false;
    }
    if (onScreen || isAuthoritative || hidden || fullScreen || minimized) return true;
    if (elsewhere) {
        Logger::debug(QStringLiteral("Rejecting ghost window with stale space ID"),
                      QStringLiteral("id=%1, app=%2").arg(windowID).arg(appName(app)));
        return false;
    }
    if (isTrue(isMain(element))) return true;
    Logger::debug(QStringLiteral("Window rejected by acceptance criteria"),
                  QStringLiteral("id=%1, onScreen=false, spaces=%2").arg(windowID).arg(spaceList(spaces)));
    return false;
}

bool WindowEnumerator::isValidElement(const platform::AXElement& element, bool exemptA, bool exemptB) {
    if (exemptA || exemptB) return true;

    const AXRead<QPointF> origin = position(element);
    if (!origin) return false;  // the application did not answer
    if (*origin) {
        const AXRead<QSizeF> extent = size(element);
        if (!extent) return false;
        if (*extent) return true;
    }

    const AXRead<qint32> owner = pid(element);
    if (!owner) {
        Logger::debug(QStringLiteral("isValidElement validation failed"), QStringLiteral("operationFailed"));
        return false;
    }
    if (!*owner) return false;
    const auto listed = orNone(windows(application(**owner)));
    if (!listed) return false;

    if (const auto id = orNone(windowID(element))) {
        for (const platform::AXElement& window : *listed)
            if (orNone(windowID(window)) == id) return true;
    }
    return listed->contains(element);
}

bool WindowEnumerator::titlesMatch(const QString& a, const QString& b) {
    const QSet<QString> wordsA = wordSet(a);
    const QSet<QString> wordsB = wordSet(b);
    if (wordsA.isEmpty() || wordsB.isEmpty()) return false;
    const qsizetype common = QSet<QString>(wordsA).intersect(wordsB).size();
    if (double(common) / double(std::max(wordsA.size(), wordsB.size())) >= kTitleWordOverlap) return true;
    const QString lowerA = a.toLower();
    const QString lowerB = b.toLower();
    return lowerA.contains(lowerB) || lowerB.contains(lowerA);
}

}  // namespace quellarix
