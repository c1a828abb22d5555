#include "Quellarix/windowserver/WindowServerBridge.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"

#include <QtEndian>

namespace quellarix {

namespace {

platform::WindowServer& windowServer() { return platform::Platform::current().windowServer(); }
platform::SkyLight& skyLight() { return platform::Platform::current().skyLight(); }

// Numbers of a raw list, read as unsigned; entries that are no number are skipped.
template <typename Id>
QList<Id> numbersOf(const platform::Value& list) {
    QList<Id> out;
    if (!list.isList()) return out;
    for (const platform::Value& v : list.list()) {
        if (!v.isNumber()) continue;
        if (const auto i = v.toInteger()) out.append(static_cast<Id>(*i));
        else if (const auto d = v.toDouble()) out.append(static_cast<Id>(static_cast<qint64>(*d)));
    }
    return out;
}

// The window list, when it is a list of dictionaries; else nothing at all.
std::optional<platform::ValueList> windowList(quint32 options, quint32 relativeTo) {
    const platform::Value info = windowServer().copyWindowInfo(options, relativeTo);
    if (!info.isList()) return std::nullopt;
    for (const platform::Value& entry : info.list())
        if (!entry.isMap()) return std::nullopt;
    return info.list();
}

QList<CGWindowDescriptor> layerZeroDescriptors(quint32 options, std::optional<qint32> owner) {
    QList<CGWindowDescriptor> out;
    const auto list = windowList(options, 0);
    if (!list) return out;
    for (const platform::Value& entry : *list) {
        const auto d = CGWindowDescriptor::fromInfo(entry);
        if (!d || d->layer != 0) continue;
        if (owner && d->ownerPID != *owner) continue;
        out.append(*d);
    }
    return out;
}

}  // namespace

QList<CGWindowDescriptor> windowDescriptors(qint32 pid) {
    return layerZeroDescriptors(platform::kCGWindowListExcludeDesktopElements, pid);
}

QList<CGWindowDescriptor> onScreenWindowDescriptors() {
    return layerZeroDescriptors(platform::kCGWindowListOptionOnScreenOnly | platform::kCGWindowListExcludeDesktopElements,
                                std::nullopt);
}

QList<CGWindowDescriptor> allWindowDescriptors() {
    return layerZeroDescriptors(platform::kCGWindowListExcludeDesktopElements, std::nullopt);
}

std::optional<CGWindowDescriptor> windowDescriptorForID(quint32 windowID) {
    const auto list = windowList(platform::kCGWindowListOptionIncludingWindow, windowID);
    if (!list) return std::nullopt;
    for (const platform::Value& entry : *list) {
        const auto d = CGWindowDescriptor::fromInfo(entry);
        if (d && d->windowID == windowID) return d;
    }
    return std::nullopt;
}

qint32 mainConnectionID() { return windowServer().mainConnectionID(); }

QList<quint64> spacesForWindow(qint32 connection, quint32 windowID) {
    return numbersOf<quint64>(windowServer().copySpacesForWindows(connection, platform::kCGSAllSpacesMask, {windowID}));
}

QHash<quint32, QList<quint64>> spacesByWindow(qint32 connection, const QList<quint64>& spaceIDs,
                                              const QSet<quint32>& windowIDs) {
    QHash<quint32, QList<quint64>> out;
    if (windowIDs.isEmpty()) return out;
    loadSkyLightSymbols();
    if (!SkyLightSymbols::current().SLSCopyWindowsWithOptionsAndTags) return out;
    for (const quint64 space : spaceIDs) {
        quint64 setTags = 0;
        quint64 clearTags = 0;
        const platform::Value windows =
            skyLight().SLSCopyWindowsWithOptionsAndTags(connection, 0, {space}, 2, setTags, clearTags);
        for (const quint32 window : numbersOf<quint32>(windows))
            if (windowIDs.contains(window)) out[window].append(space);
    }
    return out;
}

QSet<quint64> visibleSpaceIDs() {
    if (const auto displays = WindowSpaces::managedDisplays()) {
        QSet<quint64> current;
        for (const ManagedDisplay& display : *displays) current.insert(display.currentSpaceID);
        if (!current.isEmpty()) return current;
    }

    const platform::Value info = windowServer().copyWindowInfo(platform::kCGWindowListExcludeDesktopElements, 0);
    QList<quint32> onScreen;
    for (const platform::Value& entry : info.list()) {
        const platform::Value layer = entry[platform::kCGWindowLayer];
        const platform::Value visible = entry[platform::kCGWindowIsOnscreen];
        if (!layer.isNumber() || layer.toDouble() != 0.0) continue;
        if (!visible.isNumber() || visible.toDouble().value_or(0) == 0) continue;
        if (const auto number = numbersOf<quint32>(platform::ValueList{entry[platform::kCGWindowNumber]});
            !number.isEmpty())
            onScreen.append(number.first());
    }
    if (onScreen.isEmpty()) return {};
    const QList<quint64> spaces = numbersOf<quint64>(
        windowServer().copySpacesForWindows(mainConnectionID(), platform::kCGSAllSpacesMask, onScreen));
    return QSet<quint64>(spaces.begin(), spaces.end());
}

qint32 windowServerLevel(qint32 connection, quint32 windowID) {
    return windowServer().getWindowLevel(connection, windowID).second;
}

std::optional<QString> windowServerTitle(qint32 connection, quint32 windowID) {
    const auto [error, value] = windowServer().copyWindowProperty(connection, windowID, platform::kCGSWindowTitle);
    if (error != platform::CGError::success) return std::nullopt;
    return value.toString();
}

std::optional<QList<QImage>> captureWindowImages(qint32 connection, const QList<quint32>& windowIDs,
                                                 CaptureOptions options) {
    if (windowIDs.isEmpty()) return std::nullopt;
    return windowServer().hwCaptureWindowList(connection, windowIDs, options.rawValue);
}

std::optional<quint32> windowIDForElement(const platform::AXElement& element) {
    const auto window = platform::Platform::current().ax().getWindow(element);
    if (!window || *window == 0) return std::nullopt;
    return *window;
}

QByteArray remoteToken(qint32 pid, quint64 elementID) {
    QByteArray token(platform::kAXRemoteTokenSize, '\0');
    char* bytes = token.data();
    qToLittleEndian<qint32>(pid, bytes);
    qToLittleEndian<quint32>(0, bytes + 4);
    qToLittleEndian<quint32>(platform::kAXRemoteTokenMarker, bytes + 8);
    qToLittleEndian<quint64>(elementID, bytes + 12);
    return token;
}

std::optional<platform::AXElement> elementForRemoteToken(qint32 pid, quint64 elementID) {
    return platform::Platform::current().ax().createWithRemoteToken(remoteToken(pid, elementID));
}

void showSpaces(qint32 connection, const QList<quint64>& spaceIDs) {
    loadSkyLightSymbols();
    if (SkyLightSymbols::current().SLSShowSpaces) skyLight().SLSShowSpaces(connection, spaceIDs);
}

void moveWindowsToSpace(qint32 connection, quint64 spaceID, const QList<quint32>& windowIDs) {
    loadSkyLightSymbols();
    if (SkyLightSymbols::current().SLSSpaceAddWindowsAndRemoveFromSpaces)
        skyLight().SLSSpaceAddWindowsAndRemoveFromSpaces(connection, spaceID, windowIDs, 7);
}

}  // namespace quellarix
