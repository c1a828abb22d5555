#include "VaroMint_Pro/settingspages/cards/ControlCenterPreviewGlyph.h"

#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/settingspages/cards/MiniDock.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kOuterPadding = 12;
constexpr double kPanelWidth = 152;
constexpr double kPanelPadding = 9;
constexpr double kPanelSpacing = 5;
constexpr double kStripCircle = 18;

const glyphs::MiniDockShape kDock{.style = DockStyle::floating, .iconScale = 1.4, .iconCount = 4, .showProfileButton = true};

}  // namespace

ControlCenterPreviewGlyph::ControlCenterPreviewGlyph(QWidget* parent) : QWidget(parent) {
    setFixedSize(188, 196);
    auto* stored = new SettingBinding<QList<ControlPanelSection>>(
        this, SettingsKeys::controlPanelSections(), [this](const QList<ControlPanelSection>& sections) { setSections(sections); });
    sections_ = stored->value();
}

ControlCenterPreviewGlyph::ControlCenterPreviewGlyph(QList<ControlPanelSection> sections, QWidget* parent)
    : QWidget(parent), sections_(std::move(sections)) {
    setFixedSize(188, 196);
}

QList<ControlPanelSection> ControlCenterPreviewGlyph::shownSections() const {
    QList<ControlPanelSection> shown;
    std::copy_if(sections_.begin(), sections_.end(), std::back_inserter(shown),
                 [](const ControlPanelSection& s) { return s.isEnabled; });
    return shown;
}

void ControlCenterPreviewGlyph::setSections(QList<ControlPanelSection> sections) {
    sections_ = std::move(sections);
    update();
}

void ControlCenterPreviewGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    glyphs::paintClipped(p, r, 14, [this](QPainter& q) { paintScene(q); });
    glyphs::strokeInside(p, r, 14, glyphs::primaryAt(*this, 0.12), 1);
}

void ControlCenterPreviewGlyph::paintScene(QPainter& p) const {
    using namespace glyphs;
    const QRectF r(rect());
    const ColorScheme scheme = isDark(*this) ? ColorScheme::dark : ColorScheme::light;
    p.fillRect(r, glyphBackdrop());

    const QList<ControlPanelSection> shown = shownSections();
    const QFont nameFont = systemFontOfSize(10, QFont::Medium);
    const double rowHeight = std::max(QFontMetricsF(nameFont).height(), 10.0) + 8;
    const double contentHeight = double(shown.size()) * (rowHeight + kPanelSpacing) + 2 + kStripCircle;
    const QRectF panel(kOuterPadding, kOuterPadding, kPanelWidth, contentHeight + 2 * kPanelPadding);
    p.fillPath(rounded(panel, 12), materialFill(DockBackgroundMaterial::ultraThin, scheme));
    strokeInside(p, panel, 12, whiteAt(0.18), 0.5);

    const QRectF inner = panel.adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
    double y = inner.top();
    p.setFont(nameFont);
    for (const ControlPanelSection& section : shown) {
        const QRectF row(inner.left(), y, inner.width(), rowHeight);
        p.fillPath(rounded(row, 5), whiteAt(0.08));
        const QRectF content = row.adjusted(7, 4, -7, -4);
        drawSymbol(p, symbolName(section.kind), {content.left() + 7, content.center().y()}, 10, whiteAt(0.85));
        const QRectF name(content.left() + 14 + 7, content.top(), content.width() - 14 - 7 - 4 - 8 - 7, content.height());
        p.setPen(whiteAt(0.85));
        p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(nameFont).elidedText(displayName(section.kind), Qt::ElideRight, name.width()));
        drawSymbol(p, QStringLiteral("line.3.horizontal"), {content.right() - 4, content.center().y()}, 8, whiteAt(0.5));
        y += rowHeight + kPanelSpacing;
    }
    // Quick actions: three accent circles centred across the panel, 2 below the last row.
    QColor accent = resolvedAccentColor();
    accent.setAlphaF(0.9f);
    const double stripWidth = 3 * kStripCircle + 2 * 8;
    double x = inner.center().x() - stripWidth / 2;
    y += 2;
    for (int i = 0; i < 3; ++i) {
        const QRectF circle(x, y, kStripCircle, kStripCircle);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(circle);
        drawSymbol(p, QStringLiteral("bolt.fill"), circle.center(), 8, Qt::white);
        x += kStripCircle + 8;
    }

    // The pointer sits under the panel, above the dock's profile button.
    QColor pointer = grey(0.5);
    pointer.setAlphaF(0.85f);
    drawSymbol(p, QStringLiteral("arrowtriangle.down.fill"), {kOuterPadding + 15 + 4.5, panel.bottom() + 1 + 4.5}, 9, pointer);

    const QSizeF dock = miniDockNaturalSize(kDock);
    paintMiniDock(p, *this, kDock, true,
                  QRectF(kOuterPadding, r.bottom() - kOuterPadding - dock.height(), dock.width(), dock.height()));
}

}  // namespace varomint
