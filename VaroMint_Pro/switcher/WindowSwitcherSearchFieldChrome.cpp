#include "VaroMint_Pro/switcher/WindowSwitcherSearchFieldChrome.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

// The symbol drawn at the cap height of the subheadline font, medium weight.
constexpr double kGlassSize = 13;

}  // namespace

WindowSwitcherSearchFieldChrome::WindowSwitcherSearchFieldChrome(QLineEdit* textField, QWidget* parent)
    : QWidget(parent), textField_(textField), glass_(new QLabel(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kHorizontalPadding, 0, kHorizontalPadding, 0);
    row->setSpacing(kSpacing);
    row->addWidget(glass_, 0, Qt::AlignVCenter);
    row->addWidget(textField_, 1, Qt::AlignVCenter);
    setColorScheme(scheme_);
}

void WindowSwitcherSearchFieldChrome::setColorScheme(ColorScheme scheme) {
    scheme_ = scheme;
    const double scale = devicePixelRatioF();
    const QColor secondary = secondaryColor(scheme);
    QPixmap glass = QPixmap::fromImage(platform::Platform::current().symbols().image(
        QStringLiteral("magnifyingglass"), {.pointSize = kGlassSize, .color = secondary, .scale = scale}));
    glass.setDevicePixelRatio(scale);
    glass_->setPixmap(glass);
    glass_->setFixedSize(int(kGlassSize), int(kGlassSize));

    QPalette palette = textField_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, primaryColor(scheme));
    palette.setColor(QPalette::PlaceholderText, secondary);
    palette.setColor(QPalette::Highlight, scheme == ColorScheme::dark ? QColor(70, 110, 200) : QColor(170, 200, 250));
    palette.setColor(QPalette::HighlightedText, primaryColor(scheme));
    textField_->setPalette(palette);
    update();
}

void WindowSwitcherSearchFieldChrome::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    p.fillPath(plate, materialFill(DockBackgroundMaterial::regular, scheme_));
}

}  // namespace varomint
