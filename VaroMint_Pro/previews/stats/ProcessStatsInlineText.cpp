#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/previews/stats/InlineLabelStyle.h"
#include "VaroMint_Pro/previews/stats/OpacityTransition.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kMaxCpuPercent = 999;
constexpr double kBytesPerMebibyte = 1'048'576;
constexpr double kMebibytesPerGibibyte = 1024;

}  // namespace

ProcessStatsInlineText::ProcessStatsInlineText(bool isEnabled, std::optional<ProcessStats> stats, QWidget* parent)
    : QWidget(parent), transition_(new OpacityTransition(this)) {
    setContent(isEnabled, std::move(stats));
}

ProcessStatsInlineText::~ProcessStatsInlineText() = default;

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
    const std::optional<QString> next = text(isEnabled, stats);
    if (next == text_) return;
    const bool wasShown = text_.has_value();
    text_ = next;
    if (text_) drawnText_ = *text_;
    updateGeometry();
    if (text_ && !wasShown) {
        transition_->fadeTo(1);
    } else if (!text_ && wasShown) {
        transition_->fadeTo(0, [this] {
            if (!text_) drawnText_.clear();
            update();
        });
    } else {
        update();
    }
}

QSize ProcessStatsInlineText::sizeHint() const {
    if (!text_) return {0, 0};
    const QFontMetricsF metrics(InlineLabelStyle::font(*this));
    return QSizeF(metrics.horizontalAdvance(*text_), metrics.height()).toSize() + QSize(1, 0);
}

void ProcessStatsInlineText::paintEvent(QPaintEvent*) {
    if (drawnText_.isEmpty() || transition_->opacity() <= 0) return;
    QPainter painter(this);
    painter.setOpacity(transition_->opacity());
    painter.setFont(InlineLabelStyle::font(*this));
    painter.setPen(InlineLabelStyle::color(*this));
    painter.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(drawnText_, Qt::ElideRight, width()));
}

}  // namespace varomint
