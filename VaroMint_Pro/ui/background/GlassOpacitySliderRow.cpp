#include "VaroMint_Pro/ui/background/GlassOpacitySliderRow.h"

#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include "Corvalle/controls/SettingsStyle.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace varomint {

namespace {

constexpr DockLiquidGlassFlavor kDefaultFlavor = DockLiquidGlassFlavor::controlCenter;

QLabel* label(const QString& text, double pointSize, QFont::Weight weight, bool secondary, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont font = l->font();
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    l->setFont(font);
    if (secondary) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, secondaryColor(systemColorScheme()));
        l->setPalette(palette);
    }
    return l;
}

// The small Reset capsule: the primary colour at 8 % behind its label.
class CapsuleResetButton : public QPushButton {
public:
    CapsuleResetButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(QFont::Medium);
        setFont(f);
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        const QSize label = fontMetrics().size(Qt::TextSingleLine, this->text());
        setFixedSize(label.width() + 16, label.height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ColorScheme scheme = systemColorScheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        QPainterPath capsule;
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        QColor fill = primaryColor(scheme);
        fill.setAlphaF(isDown() ? 0.16f : 0.08f);
        p.fillPath(capsule, fill);
        p.setPen(primaryColor(scheme));
        p.drawText(r, Qt::AlignCenter, text());
    }
};

}  // namespace

GlassOpacitySliderRow::GlassOpacitySliderRow(std::vector<DockLiquidGlassFlavor> flavors, LiquidGlass& glass,
                                             QWidget* parent)
    : QWidget(parent), flavors_(std::move(flavors)), glass_(glass) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (flavors_.size() < 2) {
        hide();
        return;
    }
    flavor_ = new SettingBinding<DockLiquidGlassFlavor>(this, SettingsKeys::dockLiquidGlassFlavor(),
                                                        [this](const DockLiquidGlassFlavor&) { refresh(); });
    const platform::Localizer& l = platform::Platform::current().localizer();

    auto* card = new corvalle::SettingsStyledCard(
        {.highlighted = false, .cornerRadius = 14, .horizontalPadding = 10, .verticalPadding = 8}, this);
    outer->addWidget(card);
    auto* stack = new QVBoxLayout(card);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const double body = font().pointSizeF();
    texts->addWidget(label(l.localized(QStringLiteral("Glass Opacity"), QStringLiteral("Settings control title")),
                           body, QFont::DemiBold, false, card));
    auto* description = label(
        l.localized(QStringLiteral("Adjusts how much of the screen shows through the Liquid Glass background"),
                    QStringLiteral("Settings control description")),
        body, QFont::Normal, true, card);
    description->setWordWrap(true);
    texts->addWidget(description);
    header->addLayout(texts, 1);
    flavorName_ = label({}, body, QFont::Normal, true, card);
    header->addWidget(flavorName_, 0, Qt::AlignVCenter);
    reset_ = new CapsuleResetButton(l.localized(QStringLiteral("Reset"), QStringLiteral("Reset button title")), card);
    connect(reset_, &QPushButton::clicked, this, [this] { resetFlavor(); });
    header->addWidget(reset_, 0, Qt::AlignVCenter);
    stack->addLayout(header);

    slider_ = new QSlider(Qt::Horizontal, card);
    slider_->setRange(0, int(flavors_.size()) - 1);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { setSliderValue(value); });
    stack->addWidget(slider_);

    auto* ends = new QHBoxLayout;
    const double caption = std::max(body - 2, 8.0);
    ends->addWidget(label(l.localized(QStringLiteral("Clearer"), QStringLiteral("Glass opacity slider minimum label")),
                          caption, QFont::Normal, true, card));
    ends->addStretch(1);
    ends->addWidget(label(
        l.localized(QStringLiteral("More Opaque"), QStringLiteral("Glass opacity slider maximum label")), caption,
        QFont::Normal, true, card));
    stack->addLayout(ends);
    refresh();
}

DockLiquidGlassFlavor GlassOpacitySliderRow::storedFlavor() const {
    return flavor_ ? flavor_->value() : kDefaultFlavor;
}

double GlassOpacitySliderRow::sliderValue() const { return glass_.flavorIndex(storedFlavor()); }

void GlassOpacitySliderRow::setSliderValue(double value) {
    if (!flavor_ || !std::isfinite(value)) return;
    const long index = std::lround(value);
    if (index < 0 || index >= long(flavors_.size())) return;
    const DockLiquidGlassFlavor chosen = flavors_[std::size_t(index)];
    if (chosen != storedFlavor()) flavor_->setValue(chosen);
}

DockLiquidGlassFlavor GlassOpacitySliderRow::displayedFlavor() const {
    const int index = glass_.flavorIndex(storedFlavor());
    if (index < 0 || index >= int(flavors_.size())) return kDefaultFlavor;
    return flavors_[std::size_t(index)];
}

void GlassOpacitySliderRow::resetFlavor() {
    if (flavor_) flavor_->setValue(kDefaultFlavor);
}

void GlassOpacitySliderRow::refresh() {
    if (!slider_) return;
    const QSignalBlocker quiet(slider_);
    slider_->setValue(int(sliderValue()));
    flavorName_->setText(displayName(displayedFlavor()));
    reset_->setVisible(storedFlavor() != kDefaultFlavor);
}

}  // namespace varomint
