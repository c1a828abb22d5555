#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <algorithm>

namespace varomint {

namespace {

constexpr double kMaxCpuPercent = 999;
constexpr double kBytesPerMebibyte = 1'048'576;
constexpr double kMebibytesPerGibibyte = 1024;

}  // namespace

ProcessStatsInlineText::ProcessStatsInlineText(bool isEnabled, std::optional<ProcessStats> stats, QWidget* parent)
    : InlineLabel(parent) {
    setContent(isEnabled, std::move(stats));
}

QString ProcessStatsInlineText::cpuPart(double cpuPercent) {
    return QStringLiteral("CPU %1%").arg(std::min(cpuPercent, kMaxCpuPercent), 0, 'f', 0);
}

QString ProcessStatsInlineText::memoryPart(qint64 memoryBytes) {
    const double mebibytes = double(memoryBytes) / kBytesPerMebibyte;
    if (mebibytes >= kMebibytesPerGibibyte)
        return QStringLiteral("RAM %1 GB").arg(mebibytes / kMebibytesPerGibibyte, 0, 'f', 1);
    return QStringLiteral("RAM %1 MB").arg(mebibytes, 0, 'f', 0);
}

std::optional<QString> ProcessStatsInlineText::text(bool isEnabled, const std::optional<ProcessStats>& stats) {
    if (!isEnabled || !stats) return std::nullopt;
    const QString format =
        platform::Platform::current().localizer().localized(QStringLiteral("%1  %2"), QStringLiteral("CPU and memory use"));
    return format.arg(cpuPart(stats->cpuPercent), memoryPart(stats->memoryBytes));
}

void ProcessStatsInlineText::setContent(bool isEnabled, std::optional<ProcessStats> stats) {
    setText(text(isEnabled, stats));
}

}  // namespace varomint
