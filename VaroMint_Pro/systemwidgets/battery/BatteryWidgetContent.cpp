#include "VaroMint_Pro/systemwidgets/battery/BatteryWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/systemwidgets/battery/BatteryIcon.h"
#include "VaroMint_Pro/systemwidgets/battery/PowerSourceObserver.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ShrinkingLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QBoxLayout>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kCompactIcon = 0.85;
constexpr double kColumnIcon = 0.8;
constexpr double kColumnSpacing = 0.08;
constexpr double kRowIcon = 0.9;
constexpr double kRowSpacing = 0.1;
constexpr int kTextSpacing = 1;
// Keeps the words clear of the tile's sides.
constexpr int kAbsentInset = 3;

QColor primary() { return primaryColor(systemColorScheme()); }
QColor secondary() { return secondaryColor(systemColorScheme()); }

ShrinkingLabel* label(const QString& text, const QFont& font, double minimumScale, Qt::Alignment alignment,
                      const QColor& color, QWidget* parent) {
    auto* l = new ShrinkingLabel(text, font, 1, minimumScale, alignment, parent);
    l->setColor(color);
    return l;
}

QBoxLayout* textColumn(QWidget* parent) {
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kTextSpacing);
    return column;
}

double longSide(QSizeF size, bool isVertical) { return isVertical ? size.height() : size.width(); }
double shortSide(QSizeF size, bool isVertical) { return isVertical ? size.width() : size.height(); }

}  // namespace

BatteryWidgetContent::BatteryWidgetContent(QSizeF size, bool isVertical, QWidget* parent)
    : QWidget(parent), size_(size), isVertical_(isVertical) {
    setObjectName(QStringLiteral("batteryWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    rebuild();
}

BatteryWidgetContent::~BatteryWidgetContent() = default;

BatteryWidgetContent::Layout BatteryWidgetContent::layoutFor(QSizeF size, bool isVertical) {
    if (longSide(size, isVertical) <= kWideRatio * shortSide(size, isVertical)) return Layout::compact;
    return isVertical ? Layout::column : Layout::row;
}

bool BatteryWidgetContent::isVeryWide(QSizeF size, bool isVertical) {
    return longSide(size, isVertical) > kVeryWideRatio * shortSide(size, isVertical);
}

void BatteryWidgetContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    observer_ = std::make_unique<PowerSourceObserver>(platform::Platform::current().powerSources(),
                                                      [self = QPointer(this)] {
                                                          if (self) self->refresh();
                                                      });
}

void BatteryWidgetContent::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    observer_.reset();
}

void BatteryWidgetContent::refresh() {
    const BatteryReading next = reading_.refreshed(platform::Platform::current().powerSources());
    if (next == reading_) return;
    reading_ = next;
    rebuild();
}

QStringList BatteryWidgetContent::texts() const {
    QStringList out;
    if (icon_) out.append(icon_->levelText());
    if (!body_) return out;
    for (const ShrinkingLabel* l : body_->findChildren<ShrinkingLabel*>()) out.append(l->text());
    return out;
}

QString BatteryWidgetContent::levelWithPercent() const {
    return safeLocalizedFormat(QStringLiteral("%lld%%"), {qint64(reading_.level)});
}

void BatteryWidgetContent::rebuild() {
    delete body_;
    icon_ = nullptr;
    if (!reading_.isPresent) body_ = absentLayout();
    else if (layout() == Layout::compact) body_ = compactLayout();
    else body_ = layout() == Layout::column ? columnLayout() : rowLayout();
    body_->setGeometry(0, 0, width(), height());
    body_->show();
}

QWidget* BatteryWidgetContent::absentLayout() {
    // No symbol and no level: an empty battery in red would say the charge ran out.
    auto* body = new QWidget(this);
    auto* column = textColumn(body);
    column->setContentsMargins(kAbsentInset, 0, kAbsentInset, 0);
    const bool compact = layout() == Layout::compact;
    const QFont font = systemFont(compact ? SystemTextStyle::caption1 : SystemTextStyle::headline, QFont::DemiBold);
    column->addWidget(label(BatteryReading::absentLabel(), font, 0.5, Qt::AlignCenter, secondary(), body));
    return body;
}

QWidget* BatteryWidgetContent::compactLayout() {
    const double s = std::min(size_.width(), size_.height());
    auto* body = new QWidget(this);
    auto* column = textColumn(body);
    column->addStretch(1);
    icon_ = new BatteryIcon(reading_, kCompactIcon * s, body);
    column->addWidget(icon_, 0, Qt::AlignHCenter);
    if (const std::optional<QString> time = reading_.timeText()) {
        column->addWidget(label(*time, systemFont(SystemTextStyle::caption1, QFont::DemiBold), 0.6, Qt::AlignHCenter,
                                secondary(), body));
    } else if (reading_.isCharging) {
        const QString charging = platform::Platform::current().localizer().localized(
            QStringLiteral("Charging"), QStringLiteral("Battery charging compact label"));
        column->addWidget(
            label(charging, systemFont(SystemTextStyle::caption2, QFont::Medium), 0.5, Qt::AlignHCenter, secondary(), body));
    }
    column->addStretch(1);
    return body;
}

QWidget* BatteryWidgetContent::columnLayout() {
    const double s = std::min(size_.width(), size_.height());
    const bool veryWide = isVeryWide(size_, isVertical_);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(std::lround(kColumnSpacing * s)));
    column->addStretch(1);
    icon_ = new BatteryIcon(reading_, kColumnIcon * s, body);
    column->addWidget(icon_, 0, Qt::AlignHCenter);
    auto* block = new QWidget(body);
    auto* texts = textColumn(block);
    const QFont title2 = systemFont(SystemTextStyle::title2, QFont::Bold);
    if (const auto parts = reading_.timeParts()) {
        if (veryWide)
            texts->addWidget(label(levelWithPercent(), systemFont(SystemTextStyle::title3, QFont::Bold), 0.5,
                                   Qt::AlignHCenter, primary(), block));
        texts->addWidget(label(parts->first, title2, 0.5, Qt::AlignHCenter, veryWide ? secondary() : primary(), block));
        texts->addWidget(label(parts->second, title2, 0.5, Qt::AlignHCenter, secondary(), block));
    } else {
        texts->addWidget(label(levelWithPercent(), title2, 0.5, Qt::AlignHCenter, primary(), block));
    }
    column->addWidget(block);
    column->addStretch(1);
    return body;
}

QWidget* BatteryWidgetContent::rowLayout() {
    const double s = std::min(size_.width(), size_.height());
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(std::lround(kRowSpacing * s)));
    row->addStretch(1);
    icon_ = new BatteryIcon(reading_, kRowIcon * s, body);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    auto* block = new QWidget(body);
    auto* texts = textColumn(block);
    const QFont title2 = systemFont(SystemTextStyle::title2, QFont::Bold);
    const std::optional<QString> time = reading_.timeText();
    if (isVeryWide(size_, isVertical_) && time) {
        texts->addWidget(label(levelWithPercent(), title2, 0.5, Qt::AlignLeft, primary(), block));
        texts->addWidget(label(safeLocalizedFormat(QStringLiteral("%@ %@"), {*time, reading_.statusLabel()}),
                               systemFont(SystemTextStyle::caption1, QFont::Medium), 0.5, Qt::AlignLeft, secondary(),
                               block));
    } else {
        const QString headline = time.value_or(QString::number(reading_.level) + u'%');
        texts->addWidget(label(headline, title2, 0.5, Qt::AlignLeft, primary(), block));
        texts->addWidget(label(reading_.statusLabel(), systemFont(SystemTextStyle::caption1, QFont::Medium), 0.5,
                               Qt::AlignLeft, secondary(), block));
    }
    // The texts take the width they need and shrink only when the tile has too little.
    block->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(block, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return body;
}

}  // namespace varomint
