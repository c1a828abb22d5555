#include "VaroMint_Pro/dock/interaction/DragToAppDropReceiver.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include <QWidget>

namespace varomint {

DragToAppDropReceiver::DragToAppDropReceiver(QWidget* dropArea, Services services)
    : QObject(dropArea), services_(std::move(services)), spring_(services_.behavior, services_.showExpose),
      receiver_(new DragOnlyDropReceiver(dropArea, {DockDropType::fileUrl})) {
    receiver_->setCallbacks({
        .onEntered =
            [this](QPointF, const QMimeData*) {
                if (services_.onDragInside) services_.onDragInside(true);
                if (services_.magnification) services_.magnification->beginFileDrag();
                return track();
            },
        .onUpdated = [this](QPointF, const QMimeData*) { return track(); },
        .onExited =
            [this](QPointF) {
                if (services_.onTargetChanged) services_.onTargetChanged(std::nullopt);
                spring_.reset();
                if (services_.magnification) services_.magnification->endFileDrag();
                if (services_.onDragInside) services_.onDragInside(false);
            },
        .onPerform =
            [this](QPointF, const QMimeData* data) {
                const std::optional<DockAppState> target = targetUnderPointer();
                if (services_.onTargetChanged) services_.onTargetChanged(std::nullopt);
                spring_.reset();
                if (services_.magnification) services_.magnification->cancelFileDrag();
                if (services_.onDragInside) services_.onDragInside(false);
                if (!target) {
                    debugLog(u"[DragToApp] drop refused", u"reason=no-target");
                    return false;
                }
                return openDroppedFiles(*target, data);
            },
        .followRefusedEntry = true,
    });
}

DragToAppDropReceiver::~DragToAppDropReceiver() { delete receiver_.data(); }

std::optional<DockAppState> DragToAppDropReceiver::targetUnderPointer() const {
    if (!services_.targetAtScreenPoint || !services_.pointer) return std::nullopt;
    return services_.targetAtScreenPoint(services_.pointer());
}

Qt::DropAction DragToAppDropReceiver::track() {
    const std::optional<DockAppState> target = targetUnderPointer();
    if (services_.onTargetChanged) services_.onTargetChanged(target);
    spring_.update(target);
    return target ? Qt::CopyAction : Qt::IgnoreAction;
}

bool DragToAppDropReceiver::openDroppedFiles(const DockAppState& target, const QMimeData* data) {
    platform::Workspace& workspace = platform::Platform::current().workspace();
    std::optional<QUrl> application = target.runningApp ? target.runningApp->bundleURL() : std::nullopt;
    if (!application && !target.bundleIdentifier.isEmpty()) application = workspace.urlForApplication(target.bundleIdentifier);
    const auto refuse = [&target](QStringView reason) {
        debugLog(u"[DragToApp] drop refused", QStringLiteral("reason=%1 app=%2").arg(reason, target.bundleIdentifier));
        return false;
    };
    if (!application) return refuse(u"no-application");
    const DragPasteboard::FileUrls dropped = DragPasteboard::readFileUrls(data);
    for (const QString& refusal : dropped.refusals)
        debugLog(u"[DragToApp] file refused", QStringLiteral("%1 app=%2").arg(refusal, target.bundleIdentifier));
    const QList<QUrl>& files = dropped.accepted;
    if (files.isEmpty()) return refuse(u"no-files");
    if (!workspace.openURLs(files, *application)) return refuse(u"open-failed");
    debugLog(u"[DragToApp] open", QStringLiteral("files=%1 app=%2").arg(files.size()).arg(target.bundleIdentifier));
    return true;
}

}  // namespace varomint
