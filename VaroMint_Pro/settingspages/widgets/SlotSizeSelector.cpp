#include "VaroMint_Pro/settingspages/widgets/SlotSizeSelector.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace varomint {

namespace {

constexpr std::array kSizes{WidgetStackSlotSize::single, WidgetStackSlotSize::double_, WidgetStackSlotSize::triple};
constexpr double kBarBoxWidth = 40;
constexpr double kBarBoxHeight = 22;
constexpr double kBarHeight = 14;
constexpr double kTileInset = 8;
constexpr double kTileGap = 6;
constexpr double kTileRadius = 9;

QString spanTooltip(int span) {
    return safeLocalizedFormat(QStringLiteral("Stack spans %lld dock slot(s)"), {qint64(span)});
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// One size's tile; the whole rounded rectangle takes the click.
class SlotSizeTile final : public QAbstractButton {
public:
    SlotSizeTile(WidgetStackSlotSize size, bool selected, QWidget* parent)
        : QAbstractButton(parent), size_(size), selection_(selected ? 1 : 0, [this](double) { update(); }) {
        setText(slotSizeDisplayName(size));
        setAccessibleName(text());
        setToolTip(spanTooltip(slotCount(size)));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCheckable(false);
    }

    // Springs the highlight in or out; at once without a spring.
    void setSelected(bool selected, std::optional<SpringCurve> spring) {
        const double target = selected ? 1 : 0;
        if (spring && isVisible()) selection_.spring(target, *spring, 1.0);
        else selection_.set(target);
    }
    double selectionAmount() const { return selection_.value(); }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(labelFont(true));
        return {int(std::ceil(std::max(kBarBoxWidth, metrics.horizontalAdvance(text())) + 2 * kTileInset)),
                int(std::ceil(kTileInset * 2 + kBarBoxHeight + kTileGap + metrics.height()))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Part way through the highlight's spring each colour lies between its two states.
        const double amount = std::clamp(selection_.value(), 0.0, 1.0);
        const bool selected = amount >= 0.5;
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        QColor accent = resolvedAccentColor();
        accent.setAlphaF(1);
        const auto accentAt = [&accent](double opacity) {
            QColor color = accent;
            color.setAlphaF(opacity);
            return color;
        };
        const auto towards = [amount](const QColor& from, const QColor& to) { return mixed(from, to, amount); };
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double borderWidth = 0.75 + 0.75 * amount;
        const QRectF tile = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
        painter.fillPath(rounded(tile, kTileRadius), towards(colors.primaryAt(0.06), accentAt(0.12)));
        painter.setPen(QPen(towards(colors.primaryAt(0.18), accentAt(0.6)), borderWidth));
        painter.drawPath(rounded(tile, kTileRadius));

        const QRectF box((width() - kBarBoxWidth) / 2, kTileInset, kBarBoxWidth, kBarBoxHeight);
        const QRectF bar = SlotSizeSelector::spanBar(slotCount(size_)).translated(box.topLeft());
        painter.fillPath(rounded(bar, 5), towards(colors.primaryAt(0.12), accent));

        painter.setFont(labelFont(selected));
        painter.setPen(towards(colors.primaryAt(0.76), colors.primary));
        const QRectF label(kTileInset, box.bottom() + kTileGap, width() - 2 * kTileInset,
                           height() - box.bottom() - kTileGap - kTileInset);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetricsF(painter.font()).elidedText(text(), Qt::ElideRight, label.width()));
    }

private:
    QFont labelFont(bool selected) const {
        QFont font = corvalle::settingsFont(corvalle::SettingsFont::subheadline, this->font());
        font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
        return font;
    }

    WidgetStackSlotSize size_;
    AnimatedValue selection_;
};

}  // namespace

SlotSizeSelector::SlotSizeSelector(Binding<WidgetStackSlotSize> selection, std::optional<SpringCurve> spring,
                                   QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)), spring_(spring) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    const WidgetStackSlotSize bound = selection_.get();
    for (const WidgetStackSlotSize size : kSizes) {
        auto* tile = new SlotSizeTile(size, size == bound, this);
        // Written even when already chosen: the caller hears every click.
        connect(tile, &QAbstractButton::clicked, this, [this, size] {
            selection_.set(size);
            showSelection();
        });
        row->addWidget(tile, 1);
        tiles_.append(tile);
    }
}

void SlotSizeSelector::showSelection() {
    const WidgetStackSlotSize bound = selection_.get();
    for (qsizetype index = 0; index < tiles_.size(); ++index)
        static_cast<SlotSizeTile*>(tiles_.at(index))->setSelected(kSizes.at(index) == bound, spring_);
}

QAbstractButton* SlotSizeSelector::tile(WidgetStackSlotSize size) const { return tiles_.value(int(size)); }

double SlotSizeSelector::selectionAmount(WidgetStackSlotSize size) const {
    const auto* shown = static_cast<const SlotSizeTile*>(tile(size));
    return shown ? shown->selectionAmount() : 0;
}

QRectF SlotSizeSelector::spanBar(int span) {
    const double width = 14 + 12 * (span - 1);
    return {(kBarBoxWidth - width) / 2, (kBarBoxHeight - kBarHeight) / 2, width, kBarHeight};
}

}  // namespace varomint
