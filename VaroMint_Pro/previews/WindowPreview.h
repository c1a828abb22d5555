#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/previews/WindowPreviewInactiveState.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// One previewable window as every preview surface shows it, or the placeholder of a running
// application without windows (negative windowId: minus its process id). `id` is the list
// identity; `windowId` keys window actions and picture replacement. Only `image` changes after
// the preview was built.
struct WindowPreview {
    QString id;
    qint64 windowId = 0;
    QString appName;
    QString bundleId;
    std::optional<QImage> image;
    std::optional<QString> title;
    std::optional<QImage> browserProfileIcon;
    std::optional<DockItemIconPresentation> appIconPresentation;
    std::optional<quint32> owningDisplayID;
    std::optional<qint32> ownerPID;
    bool isFocused = false;
    std::optional<QDateTime> lastInteractionTime;
    std::optional<WindowPreviewInactiveState> inactiveState;

    bool isPlaceholder() const { return windowId < 0; }

    // The bundle identifier, a hyphen and the window id in decimal ("B-4711", "-4711", "B--812").
    static QString makeID(const QString& bundleId, qint64 windowId);
    // A capture as previews hold it: one point per pixel.
    static QImage previewImage(const QImage& capture);
};

// Captures that arrived for the previews of one list, applied together: a later capture of a
// window replaces an earlier one; flushing replaces the image of every preview with a pending
// capture, in place, and drops captures of windows the list does not show.
class PendingPreviewImages {
public:
    void add(qint64 windowId, const QImage& capture);
    bool isEmpty() const { return pending_.isEmpty(); }
    void flush(QList<WindowPreview>& previews);

private:
    QHash<qint64, QImage> pending_;
};

}  // namespace varomint
