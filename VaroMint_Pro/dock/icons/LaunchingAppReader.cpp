#include "VaroMint_Pro/dock/icons/LaunchingAppReader.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include <algorithm>

namespace varomint {

LaunchingAppReader::LaunchingAppReader(quellarix::Quellarix& facade, QString appKey,
                                       ReaderWriteBack<bool>::Sink isLaunching, QObject* parent)
    : QObject(parent), facade_(facade), appKey_(std::move(appKey)), writeBack_(std::move(isLaunching)) {
    connect(&facade_, &quellarix::Quellarix::launchingApplicationsChanged, this, &LaunchingAppReader::refresh);
    refresh();
}

bool LaunchingAppReader::isLaunching(const QList<platform::RunningApplicationRef>& launching, const QString& appKey) {
    return std::any_of(launching.cbegin(), launching.cend(), [&appKey](const platform::RunningApplicationRef& app) {
        return app && AppRuntimeIdentity::appKey(app) == appKey;
    });
}

void LaunchingAppReader::refresh() { writeBack_.offer(isLaunching(facade_.launchingApplications(), appKey_)); }

}  // namespace varomint
