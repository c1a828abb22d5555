#include "Corvalle/shell/SettingsSidebar.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/shell/SettingsNewBadgeDot.h"
#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsSidebarGroups.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

namespace {

constexpr int kHeaderHeight = 26;
constexpr int kSideInset = 8;
const QColor kRed(255, 59, 48);

QImage symbol(const QString& name, double size, const QColor& color, double scale) {
    return platform::Platform::current().symbols().image(name, {.pointSize = size, .color = color, .scale = scale});
}

}  // namespace

SettingsSidebar::SettingsSidebar(std::function<int()> selectedTab, std::function<void(int)> selectTab, QWidget* parent)
    : QWidget(parent), choice_(std::move(selectedTab), std::move(selectTab)) {
    connect(&choice_, &SettingsSidebarChoice::armedDangerActionChanged, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SettingsSidebar::setTabs(QList<SettingsTab> tabs) {
    choice_.setTabs(std::move(tabs));
    layoutLines();
    followBadges();
    updateGeometry();
    update();
}

void SettingsSidebar::setNewBadgeRegistry(std::shared_ptr<SettingsNewBadgeRegistry> registry) {
    disconnect(registryWatch_);
    registry_ = std::move(registry);
    if (registry_)
        registryWatch_ = connect(registry_.get(), &SettingsNewBadgeRegistry::newItemIDsChanged, this,
                                 [this] { followBadges(); });
    followBadges();
}

QRect SettingsSidebar::rowRect(int tab) const {
    for (const Line& line : lines_)
        if (line.tab && line.tab->id == tab) return line.rect;
    return {};
}

double SettingsSidebar::newDotPresence(int tab) const {
    const auto dot = dots_.find(tab);
    return dot == dots_.end() ? 0 : dot->second->value();
}

void SettingsSidebar::followBadges() {
    std::map<int, std::unique_ptr<SettingsMotion>> dots;
    for (const SettingsTab& tab : choice_.tabs()) {
        auto& dot = dots[tab.id];
        if (auto old = dots_.find(tab.id); old != dots_.end()) dot = std::move(old->second);
        else dot = std::make_unique<SettingsMotion>(0, [this] { update(); });
        const double target = registry_ && registry_->hasNewItems(tab.id) ? 1 : 0;
        if (!isVisible()) dot->jumpTo(target);
        else if (dot->target() != target) dot->easeTo(target, SettingsNewBadgeDot::kPresenceTime);
    }
    dots_ = std::move(dots);
    update();
}

QSize SettingsSidebar::sizeHint() const { return {200, lines_.isEmpty() ? 0 : lines_.last().rect.bottom() + 1}; }

void SettingsSidebar::layoutLines() {
    lines_.clear();
    int y = 4;
    for (const SettingsSidebarGroup& group : settingsSidebarGroups(choice_.tabs())) {
        if (group.title) {
            lines_.append({group.title, std::nullopt, QRect(0, y, width(), kHeaderHeight)});
            y += kHeaderHeight;
        }
        for (const SettingsTab& tab : group.tabs) {
            lines_.append({std::nullopt, tab, QRect(0, y, width(), kRowHeight)});
            y += kRowHeight;
        }
    }
}

void SettingsSidebar::paintEvent(QPaintEvent*) {
    if (!lines_.isEmpty() && lines_.first().rect.width() != width()) layoutLines();
    const SettingsColors colors = SettingsColors::of(*this);
    const double dpr = devicePixelRatioF();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont headerFont = font();
    headerFont.setPointSizeF(8.5);
    headerFont.setWeight(QFont::DemiBold);
    QFont rowFont = font();
    rowFont.setPointSizeF(10);
    for (const Line& line : lines_) {
        if (line.header) {
            p.setFont(headerFont);
            p.setPen(colors.secondaryText());
            p.drawText(line.rect.adjusted(kSideInset + 6, 12, 0, -2), Qt::AlignLeft | Qt::AlignBottom,
                       line.header->toUpper());
            continue;
        }
        const SettingsTab& tab = *line.tab;
        const bool selected = !tab.isDanger && !tab.action && tab.id == choice_.selectedTab();
        const bool armed = choice_.armedDangerAction() == tab.id;
        p.setOpacity(armed ? 0.7 : 1.0);
        const QRectF row = QRectF(line.rect).adjusted(kSideInset, 1, -kSideInset, -1);
        if (selected) {
            QPainterPath capsule;
            capsule.addRoundedRect(row, 6, 6);
            p.fillPath(capsule, colors.accent);
        }
        const QRectF icon(row.left() + 6, row.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
        if (tab.color) {
            const QColor tile = tab.isDanger ? kRed : *tab.color;
            QPainterPath shape;
            shape.addRoundedRect(icon, kIconSize * 0.22, kIconSize * 0.22);
            p.fillPath(shape, selected ? QColor(255, 255, 255, 240) : tile);
            const double glyph = kIconSize / 2.0;
            p.drawImage(QRectF(icon.center().x() - glyph / 2, icon.center().y() - glyph / 2, glyph, glyph),
                        symbol(tab.icon, glyph, selected ? tile : QColor(Qt::white), dpr));
        } else {
            const QColor ink = tab.isDanger ? kRed : selected ? QColor(Qt::white) : colors.icon();
            const double glyph = 14;
            p.drawImage(QRectF(icon.center().x() - glyph / 2, icon.center().y() - glyph / 2, glyph, glyph),
                        symbol(tab.icon, glyph, ink, dpr));
        }
        if (const double dot = std::clamp(newDotPresence(tab.id), 0.0, 1.0); dot > 0) {
            // Scales from its centre and fades, as the rows' dots do.
            const double rowOpacity = p.opacity();
            p.setOpacity(rowOpacity * dot);
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            const QPointF centre(icon.right() - 1, icon.top() + 1);
            p.drawEllipse(centre, 3 * dot, 3 * dot);
            p.setOpacity(rowOpacity);
        }
        p.setFont(rowFont);
        p.setPen(tab.isDanger ? kRed : selected ? QColor(Qt::white) : colors.primary);
        p.drawText(QRectF(icon.right() + 8, row.top(), row.right() - icon.right() - 12, row.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(tab.title, Qt::ElideRight, int(row.width())));
        p.setOpacity(1.0);
    }
}

void SettingsSidebar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (const Line& line : lines_)
        if (line.tab && line.rect.contains(event->position().toPoint())) {
            choice_.choose(line.tab->id);
            update();
            return;
        }
}

}  // namespace corvalle
