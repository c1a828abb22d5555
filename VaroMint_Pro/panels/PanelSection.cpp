#include "VaroMint_Pro/panels/PanelSection.h"

#include "VaroMint_Pro/panels/DrawerContainer.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {
constexpr int kSectionGap = 4;
constexpr int kHeaderMargin = 4;
}  // namespace

PanelSection::PanelSection(std::optional<QString> header, bool borderless, bool darkened,
                           std::optional<QMargins> contentInsets, PanelSpacingMetrics spacing,
                           std::unique_ptr<QWidget> content, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSectionGap);
    if (header) {
        auto* label = new QLabel(header->toUpper(), this);
        QFont font = label->font();
        font.setPointSizeF(std::max(8.0, font.pointSizeF() * 0.85));
        font.setWeight(QFont::Medium);
        label->setFont(font);
        QPalette palette = label->palette();
        // In the panel's own scheme, which may differ from the system's, like the rows below it.
        palette.setColor(QPalette::WindowText, secondaryColor(panelColorScheme()));
        label->setPalette(palette);
        label->setContentsMargins(kHeaderMargin, 0, kHeaderMargin, 0);
        column->addWidget(label);
        header_ = label;
    }
    if (borderless) {
        if (content) column->addWidget(content.release());
        return;
    }
    const int s = int(std::lround(spacing.spacing));
    drawer_ = new DrawerContainer(false, darkened, std::move(content), contentInsets.value_or(QMargins(s, s, s, s)), this);
    column->addWidget(drawer_);
}

PanelLayout::PanelLayout(double width, double maxWidth, PanelSpacingMetrics spacing, QWidget* parent)
    : QWidget(parent), width_(width), maxWidth_(maxWidth) {
    auto* column = new QVBoxLayout(this);
    const int s = int(std::lround(spacing.spacing));
    column->setContentsMargins(s, s, s, s);
    column->setSpacing(s);
    setMinimumWidth(int(std::ceil(width)));
    setMaximumWidth(int(std::floor(maxWidth)));
}

void PanelLayout::addWidget(std::unique_ptr<QWidget> child) { layout()->addWidget(child.release()); }

QSize PanelLayout::sizeHint() const {
    const QSize natural = QWidget::sizeHint();
    return {std::clamp(natural.width(), int(std::ceil(width_)), int(std::floor(maxWidth_))), natural.height()};
}

}  // namespace varomint
