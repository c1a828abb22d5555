#include "VaroMint_Pro/settingspages/widgets/SlotSizeSelector.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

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
    SlotSizeTile(WidgetStackSlotSize size, std::function<bool()> isSelected, QWidget* parent)
        : QAbstractButton(parent), size_(size), isSelected_(std::move(isSelected)) {
        setText(slotSizeDisplayName(size));
        setAccessibleName(text());
        setToolTip(spanTooltip(slotCount(size)));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCheckable(false);
    }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(labelFont(true));
        return {int(std::ceil(std::max(kBarBoxWidth, metrics.horizontalAdvance(text())) + 2 * kTileInset)),
                int(std::ceil(kTileInset * 2 + kBarBoxHeight + kTileGap + metrics.height()))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool selected = isSelected_();
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        QColor accent = resolvedAccentColor();
        accent.setAlphaF(1);
        const auto accentAt = [&accent](double opacity) {
            QColor color = accent;
            color.setAlphaF(opacity);
            return color;
        };
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double borderWidth = selected ? 1.5 : 0.75;
        const QRectF tile = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
        painter.fillPath(rounded(tile, kTileRadius), selected ? accentAt(0.12) : colors.primaryAt(0.06));
        painter.setPen(QPen(selected ? accentAt(0.6) : colors.primaryAt(0.18), borderWidth));
        painter.drawPath(rounded(tile, kTileRadius));

        const QRectF box((width() - kBarBoxWidth) / 2, kTileInset, kBarBoxWidth, kBarBoxHeight);
        const QRectF bar = SlotSizeSelector::spanBar(slotCount(size_)).translated(box.topLeft());
        painter.fillPath(rounded(bar, 5), selected ? accent : colors.primaryAt(0.12));

        painter.setFont(labelFont(selected));
        painter.setPen(selected ? colors.primary : colors.primaryAt(0.76));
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
    std::function<bool()> isSelected_;
};

}  // namespace

SlotSizeSelector::SlotSizeSelector(Binding<WidgetStackSlotSize> selection, QWidget* parent)
    : QWidget(parent), selection_(std::move(selection)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (const WidgetStackSlotSize size : kSizes) {
        auto* tile = new SlotSizeTile(size, [this, size] { return selection_.get() == size; }, this);
        // Written even when already chosen: the caller hears every click.
        connect(tile, &QAbstractButton::clicked, this, [this, size] {
            selection_.set(size);
            for (QAbstractButton* each : tiles_) each->update();
        });
        row->addWidget(tile, 1);
        tiles_.append(tile);
    }
}

QAbstractButton* SlotSizeSelector::tile(WidgetStackSlotSize size) const { return tiles_.value(int(size)); }

QRectF SlotSizeSelector::spanBar(int span) {
    const double width = 14 + 12 * (span - 1);
    return {(kBarBoxWidth - width) / 2, (kBarBoxHeight - kBarHeight) / 2, width, kBarHeight};
}

}  // namespace varomint
