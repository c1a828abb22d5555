#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockFaceSource.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockTimeLabel.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/LoopedSceneView.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ShrinkingLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varomint {

namespace {

using namespace std::chrono_literals;

constexpr double kRowMinimumScale = 0.5;
constexpr int kRowSpacing = 1;
// A zone name is a few dozen characters; anything longer names none.
constexpr qsizetype kMaxZoneIdentifier = 128;

double longSide(QSizeF size, bool isVertical) { return isVertical ? size.height() : size.width(); }
double shortSide(QSizeF size, bool isVertical) { return isVertical ? size.width() : size.height(); }

QFont captionFont() { return systemFont(SystemTextStyle::caption2, QFont::DemiBold); }

ShrinkingLabel* captionRow(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* row = new ShrinkingLabel(text, captionFont(), 1, kRowMinimumScale, alignment, parent);
    row->setColor(secondaryColor(systemColorScheme()));
    return row;
}

int points(double value) { return int(std::lround(value)); }

}  // namespace

ClockWidgetContent::ClockWidgetContent(QSizeF size, bool isVertical, ClockSettings settings, QWidget* parent,
                                       platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      size_(size),
      isVertical_(isVertical),
      settings_(std::move(settings)),
      timeZone_(timeZoneFor(settings_.timezoneIdentifier)) {
    setObjectName(QStringLiteral("clockWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    buildFrame();
    tick(platform_.clock().now());
}

ClockWidgetContent::~ClockWidgetContent() {
    if (ticks_) ticks_->cancel();
}

bool ClockWidgetContent::isWide(QSizeF size, bool isVertical) {
    return longSide(size, isVertical) > kWideRatio * shortSide(size, isVertical);
}

bool ClockWidgetContent::isExtraWide(QSizeF size, bool isVertical) {
    return !isVertical && longSide(size, isVertical) > kExtraWideRatio * shortSide(size, isVertical);
}

ClockWidgetContent::Layout ClockWidgetContent::layoutFor(QSizeF size, bool isVertical, bool showAnalogFace) {
    if (!isWide(size, isVertical)) return Layout::text;
    if (!showAnalogFace) return Layout::largeText;
    return isVertical ? Layout::faceAboveText : Layout::faceBesideText;
}

bool ClockWidgetContent::ticksEverySecond(QSizeF size, bool isVertical, const ClockSettings& settings) {
    return (isWide(size, isVertical) && settings.showAnalogFace) || settings.showSeconds;
}

std::optional<QTimeZone> ClockWidgetContent::timeZoneFor(const QString& identifier) {
    if (identifier.isEmpty() || identifier.size() > kMaxZoneIdentifier) return std::nullopt;
    QTimeZone zone(identifier.toUtf8());
    if (!zone.isValid()) return std::nullopt;
    return zone;
}

platform::Duration ClockWidgetContent::delayToNextTick(const QDateTime& now, bool everySecond) {
    if (everySecond) return 1s;
    constexpr qint64 kMinute = 60'000;
    const qint64 intoMinute = ((now.toMSecsSinceEpoch() % kMinute) + kMinute) % kMinute;
    return std::chrono::milliseconds(kMinute - intoMinute);
}

QStringList ClockWidgetContent::texts() const {
    QStringList out;
    for (const QObject* child : column_->children()) {
        if (const auto* row = qobject_cast<const ShrinkingLabel*>(child)) out.append(row->text());
        else if (const auto* time = qobject_cast<const ClockTimeLabel*>(child)) out.append(time->text());
    }
    return out;
}

void ClockWidgetContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ticks_) ticks_->cancel();
    ticks_ = platform::spawn(platform_.executor().main(), tickLoop(QPointer(this)));
}

void ClockWidgetContent::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (ticks_) ticks_->cancel();
    ticks_.reset();
}

platform::Task<void> ClockWidgetContent::tickLoop(QPointer<ClockWidgetContent> tile) {
    for (;;) {
        if (!tile) co_return;
        const QDateTime now = tile->platform_.clock().now();
        tile->tick(now);
        const platform::Duration wait =
            delayToNextTick(now, ticksEverySecond(tile->size_, tile->isVertical_, tile->settings_));
        const platform::Result<void> slept = co_await platform::sleep(wait);
        (void)slept;
        if (co_await platform::isCancelled()) co_return;
    }
}

void ClockWidgetContent::buildFrame() {
    const double s = std::min(size_.width(), size_.height());
    const Layout shape = layout();
    column_ = new QWidget(this);
    column_->setAttribute(Qt::WA_TranslucentBackground);
    auto* rows = new QVBoxLayout(column_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kRowSpacing);

    const bool hasFace = shape == Layout::faceAboveText || shape == Layout::faceBesideText;
    auto* frame = new QBoxLayout(shape == Layout::faceBesideText ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(points((shape == Layout::faceBesideText ? kFaceBesideTextSpacing : kFaceAboveTextSpacing) * s));
    frame->addStretch(1);
    if (hasFace) {
        face_ = new LoopedSceneView(nullptr, {}, this, &platform_);
        // The face's frames are a dial inscribed in the square: outside it they stay clear.
        const int side = std::max(1, int(std::floor(kFaceFraction * s)));
        face_->setFixedSize(side, side);
        face_->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->addWidget(face_, 0, Qt::AlignCenter);
    }
    frame->addWidget(column_, 0, Qt::AlignCenter);
    frame->addStretch(1);
}

void ClockWidgetContent::tick(const QDateTime& now) {
    components_ = ClockComponents::compute(now, timeZone_, settings_.use24Hour, settings_.dateFormat,
                                           settings_.showSeconds);
    if (face_)
        face_->setSource(std::make_shared<ClockFaceSource>(components_.hour, components_.minute, components_.second));
    // Built again only when what it shows changes: the face ticks each second, the text mostly not.
    const ColumnInputs inputs{components_.time, components_.period, components_.shortDate, components_.wideDate,
                              systemColorScheme()};
    if (inputs == columnInputs_) return;
    columnInputs_ = inputs;
    fillTextColumn();
}

void ClockWidgetContent::fillTextColumn() {
    auto* rows = static_cast<QVBoxLayout*>(column_->layout());
    retireLayoutItems(*rows);
    const ColorScheme scheme = systemColorScheme();
    const Qt::Alignment along = settings_.showDate ? Qt::AlignHCenter : Qt::AlignRight;
    // The period heads the column only when the date takes the row below the time.
    if (settings_.showDate && !settings_.use24Hour) rows->addWidget(captionRow(components_.period, Qt::AlignHCenter, column_));
    const SystemTextStyle timeStyle = layout() == Layout::largeText ? SystemTextStyle::largeTitle : SystemTextStyle::title2;
    rows->addWidget(new ClockTimeLabel(components_.time, systemFont(timeStyle, QFont::Bold), primaryColor(scheme), column_),
                    0, along);
    if (settings_.showDate) {
        const QString date = isExtraWide(size_, isVertical_) ? components_.wideDate : components_.shortDate;
        rows->addWidget(captionRow(date, along, column_), 0, along);
    } else if (!settings_.use24Hour) {
        rows->addWidget(captionRow(components_.period, along, column_), 0, along);
    }
    for (QWidget* row : column_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) row->show();
}

}  // namespace varomint
