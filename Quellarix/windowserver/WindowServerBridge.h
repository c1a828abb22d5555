#pragma once

#include "Platform/ax/AXElement.h"
#include "Quellarix/windowserver/CGWindowDescriptor.h"
#include "Quellarix/windowserver/CaptureOptions.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The library's thin layer over the window server, through platform::Platform::current().
// Nothing here throws or logs: a failure gives an empty list, map or set, none, or 0.
namespace quellarix {

// The process's layer-0 windows, in window-list order.
QList<CGWindowDescriptor> windowDescriptors(qint32 pid);
// Every on-screen layer-0 window, in window-list order.
QList<CGWindowDescriptor> onScreenWindowDescriptors();
// Every layer-0 window, shown or not (on other desktops too), front to back.
QList<CGWindowDescriptor> allWindowDescriptors();
std::optional<CGWindowDescriptor> windowDescriptorForID(quint32 windowID);

qint32 mainConnectionID();
// The spaces holding the window (all spaces mask).
QList<quint64> spacesForWindow(qint32 connection, quint32 windowID);
// For each window of interest that a given space holds, those spaces in the order given.
QHash<quint32, QList<quint64>> spacesByWindow(qint32 connection, const QList<quint64>& spaceIDs,
                                              const QSet<quint32>& windowIDs);
// The spaces shown now: each display's current space, else those of the on-screen windows.
QSet<quint64> visibleSpaceIDs();
// 0 when the query fails.
qint32 windowServerLevel(qint32 connection, quint32 windowID);
std::optional<QString> windowServerTitle(qint32 connection, quint32 windowID);
// None for an empty id list (without a call) or when the window server gives nothing.
std::optional<QList<QImage>> captureWindowImages(qint32 connection, const QList<quint32>& windowIDs,
                                                 CaptureOptions options);

// None when the call fails or reports window 0.
std::optional<quint32> windowIDForElement(const platform::AXElement& element);
// The 20-byte little-endian token: pid, 0, the marker 0x636F636F, the element id.
QByteArray remoteToken(qint32 pid, quint64 elementID);
std::optional<platform::AXElement> elementForRemoteToken(qint32 pid, quint64 elementID);

void showSpaces(qint32 connection, const QList<quint64>& spaceIDs);
void moveWindowsToSpace(qint32 connection, quint64 spaceID, const QList<quint32>& windowIDs);

}  // namespace quellarix
