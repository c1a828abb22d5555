#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/LabelElision.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemDisplayName.h"
#include "VaroMint_Pro/settingspages/dock/SettingsAppGroupIconThumbnail.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace varomint {

namespace {

constexpr double kTitleSize = 13;
constexpr double kSubtitleSize = 10;
constexpr double kSubtitleOpacity = 0.68;
constexpr double kBadgeSize = 7;
constexpr double kBadgeOffset = 2;

// The capsule beside an item in an edge zone: which edge it keeps to.
class ZoneMark : public QWidget {
public:
    static constexpr double kSymbolSize = 9;
    static constexpr double kHorizontalPadding = 5;
    static constexpr double kVerticalPadding = 2;

    ZoneMark(QString symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleName(symbol_);
    }
    const QString& symbol() const { return symbol_; }
    QSize sizeHint() const override {
        return {int(std::ceil(kSymbolSize + 2 * kHorizontalPadding)), int(std::ceil(kSymbolSize + 2 * kVerticalPadding))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(rect());
        QPainterPath capsule;
        capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        p.fillPath(capsule, colors.primaryAt(0.06));
        const QImage glyph = platform::Platform::current().symbols().image(
            symbol_, {.pointSize = kSymbolSize, .color = colors.primaryAt(0.76), .scale = devicePixelRatioF()});
        p.drawImage(QRectF((width() - kSymbolSize) / 2, (height() - kSymbolSize) / 2, kSymbolSize, kSymbolSize), glyph);
    }

private:
    QString symbol_;
};

}  // namespace

PinnedItemRow::PinnedItemRow(const DockProfileManager& profiles, DockItem item,
                             std::optional<WidgetStackConfig> widgetStackDefinition, double rowHorizontalPadding,
                             DockZonePlacement zone, std::function<void()> onDelete, QWidget* parent)
    : PinnedItemRow(new QWidget, profiles, std::move(item), std::move(widgetStackDefinition), rowHorizontalPadding, zone,
                    std::move(onDelete), parent) {}

PinnedItemRow::PinnedItemRow(QWidget* content, const DockProfileManager& profiles, DockItem item,
                             std::optional<WidgetStackConfig> widgetStackDefinition, double rowHorizontalPadding,
                             DockZonePlacement zone, std::function<void()> onDelete, QWidget* parent)
    : corvalle::SettingsReorderableRow({.horizontalPadding = rowHorizontalPadding,
                                        .isSelected = false,
                                        .isDragging = false,
                                        .showDragHandle = true,
                                        .showChevron = false,
                                        .drawsBackground = false,
                                        .onDelete = std::move(onDelete)},
                                       content, parent),
      profiles_(profiles), item_(std::move(item)) {
    const std::optional<WidgetStackConfig> stack = stackConfiguration(item_, widgetStackDefinition);

    auto* row = new QHBoxLayout(content);
    contentRow_ = row;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    icon_ = makeIcon(stack);
    row->addWidget(icon_);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(1);
    titleText_ = title(item_, widgetStackDefinition);
    subtitleText_ = subtitle(item_, stack);
    title_ = corvalle::settingsLabel(titleText_, systemFontOfSize(kTitleSize, QFont::Medium), std::nullopt, content);
    new LabelElision(*title_, titleText_);
    texts->addWidget(title_);
    if (subtitleText_) {
        subtitle_ = corvalle::settingsLabel(*subtitleText_, systemFontOfSize(kSubtitleSize), kSubtitleOpacity, content);
        new LabelElision(*subtitle_, *subtitleText_);
        texts->addWidget(subtitle_);
    }
    row->addLayout(texts, 1);
    setZone(zone);
}

void PinnedItemRow::setZone(DockZonePlacement zone) {
    if (zoneMark_ && zone == zone_) return;
    zone_ = zone;
    delete zoneMark_;
    zoneMark_ = nullptr;
    const std::optional<QString> symbol = zoneSymbol(zone);
    if (!symbol) return;
    // The texts' stretch keeps at least four points between them and the mark.
    zoneMark_ = new ZoneMark(*symbol, contentRow_->parentWidget());
    zoneMark_->setToolTip(displayName(zone));
    contentRow_->addWidget(zoneMark_);
}

QWidget* PinnedItemRow::makeIcon(const std::optional<WidgetStackConfig>& stack) {
    const DockItemIconMetrics metrics = DockItemIconMetrics::current();
    if (const auto* group = item_.as<DockItem::AppGroup>())
        return new SettingsAppGroupIconThumbnail(profiles_, item_, group->items, metrics, kIconSize);
    if (stack) {
        auto* icon = new DockItemIcon;
        icon->setSize(kIconSize);
        icon->setCustomIconRenderMode(DockItemIcon::CustomIconRenderMode::dockSlot);
        icon->setPresentation({.content = DockItemIconPresentation::Content::symbol(stack->iconSymbol()),
                               .customIconPath = std::nullopt,
                               .customIconScale = 1,
                               .customIconInsetPadding = metrics.iconInsetPadding,
                               .customIconBaseSize = metrics.dockIconSize,
                               .hasConfiguredCustomIcon = false});
        icon->setFixedSize(int(kIconSize), int(kIconSize));
        return icon;
    }
    auto* icon = new ResolvedDockItemIcon(profiles_, item_, kIconSize, DockItemIcon::CustomIconRenderMode::dockSlot);
    icon->setFixedSize(int(kIconSize), int(kIconSize));
    if (DockItemIconPresentation::effectiveCustomIconPath(item_)) {
        auto* badge = new corvalle::SettingsGlyphButton(QStringLiteral("paintbrush.fill"), kBadgeSize, {}, icon);
        badge->setPrimaryOpacity(0.68);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setFocusPolicy(Qt::NoFocus);
        const QSize side = badge->sizeHint();
        // Over the bottom-trailing corner, nudged out by two points each way.
        badge->setGeometry(int(kIconSize) - side.width() + int(kBadgeOffset), int(kIconSize) - side.height() + int(kBadgeOffset),
                           side.width(), side.height());
        badge_ = badge;
    }
    return icon;
}

void PinnedItemRow::setListRowBackground(const QColor& color) {
    if (color == listRowBackground_) return;
    listRowBackground_ = color;
    update();
}

void PinnedItemRow::paintEvent(QPaintEvent* event) {
    if (listRowBackground_.alpha() > 0) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath ground;
        ground.addRoundedRect(QRectF(rect()), 6, 6);
        p.fillPath(ground, listRowBackground_);
    }
    corvalle::SettingsReorderableRow::paintEvent(event);
}

std::optional<WidgetStackConfig> PinnedItemRow::stackConfiguration(const DockItem& item,
                                                                   const std::optional<WidgetStackConfig>& definition) {
    if (definition) return definition;
    return item.widgetStackConfig();
}

QString PinnedItemRow::title(const DockItem& item, const std::optional<WidgetStackConfig>& definition) {
    if (std::optional<QString> fixed = fixedPinnedItemName(item)) return *fixed;
    if (definition) return definition->displayName();
    return item.displayName();
}

std::optional<QString> PinnedItemRow::subtitle(const DockItem& item, const std::optional<WidgetStackConfig>& stack) {
    if (stack) return stack->summary();
    if (item.is<DockItem::Separator>() || item.is<DockItem::Spacer>()) return std::nullopt;
    if (const auto* group = item.as<DockItem::AppGroup>()) {
        if (group->items.size() == 1) return localizedText(u"App Group • 1 App", u"Singular app group row subtitle");
        return safeLocalizedFormat(QStringLiteral("App Group • %lld Apps"), {FormatArgument(qint64(group->items.size()))});
    }
    return item.typeDisplayName();
}

std::optional<QString> PinnedItemRow::zoneSymbol(DockZonePlacement zone) {
    switch (zone) {
    case DockZonePlacement::leading: return QStringLiteral("arrow.left.to.line");
    case DockZonePlacement::trailing: return QStringLiteral("arrow.right.to.line");
    case DockZonePlacement::center: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace varomint
