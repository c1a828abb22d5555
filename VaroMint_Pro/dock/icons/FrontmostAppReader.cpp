#include "VaroMint_Pro/dock/icons/FrontmostAppReader.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

namespace varomint {

FrontmostAppReader::FrontmostAppReader(quellarix::Quellarix& facade, std::optional<QString> appKey, QSet<qint32> pids,
                                       ReaderWriteBack<bool>::Sink isFocused, QObject* parent)
    : QObject(parent), facade_(facade), appKey_(std::move(appKey)), pids_(std::move(pids)),
      writeBack_(std::move(isFocused)) {
    connect(&facade_, &quellarix::Quellarix::frontmostApplicationChanged, this, &FrontmostAppReader::refresh);
    refresh();
}

bool FrontmostAppReader::isFocused(const platform::RunningApplicationRef& frontmost,
                                   const std::optional<QString>& appKey, const QSet<qint32>& pids) {
    if (!frontmost) return false;
    if (!pids.isEmpty()) return pids.contains(frontmost->processIdentifier());
    return appKey && AppRuntimeIdentity::appKey(frontmost) == *appKey;
}

void FrontmostAppReader::refresh() { writeBack_.offer(isFocused(facade_.frontmostApplication(), appKey_, pids_)); }

}  // namespace varomint
