#include "VaroMint_Pro/systemwidgets/showdesktop/ShowDesktopWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/ShowDesktopSettings.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ShrinkingLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kHintMinimumScale = 0.7;
constexpr int kHintLines = 2;
// Across a narrow column the title gives a little of its size before a word of it breaks.
constexpr int kColumnTitleLines = 2;
constexpr double kColumnTitleMinimumScale = 0.8;
constexpr int kRowTitleLines = 2;

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

double longSide(QSizeF size, bool isVertical) { return isVertical ? size.height() : size.width(); }
double shortSide(QSizeF size, bool isVertical) { return isVertical ? size.width() : size.height(); }

// The symbol, scaled to fit its square in the secondary colour, faded.
class SymbolView : public QWidget {
public:
    SymbolView(QString name, int side, QWidget* parent) : QWidget(parent), name_(std::move(name)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QColor color = secondaryColor(systemColorScheme());
        color.setAlphaF(color.alphaF() * float(ShowDesktopWidgetContent::kSymbolOpacity));
        if (!DockItemIcon::paintSymbol(p, name_, rect(), color))
            DockItemIcon::paintSymbol(p, QString(platform::Symbols::kPlaceholderName), rect(), color);
    }

private:
    const QString name_;
};

ShrinkingLabel* text(const QString& content, SystemTextStyle style, std::optional<QFont::Weight> weight, int lines,
                     double minimumScale, Qt::Alignment alignment, const QColor& color, QWidget* parent) {
    auto* label = new ShrinkingLabel(content, systemFont(style, weight), lines, minimumScale, alignment, parent);
    label->setColor(color);
    return label;
}

}  // namespace

ShowDesktopWidgetContent::ShowDesktopWidgetContent(QSizeF size, bool isVertical, QString symbol, QWidget* parent)
    : QWidget(parent),
      size_(size),
      isVertical_(isVertical),
      symbol_(symbol.isEmpty() ? QString(kShowDesktopDefaultSymbol) : std::move(symbol)) {
    setObjectName(QStringLiteral("showDesktopWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    build();
}

ShowDesktopWidgetContent::Layout ShowDesktopWidgetContent::layoutFor(QSizeF size, bool isVertical) {
    const double along = longSide(size, isVertical), across = shortSide(size, isVertical);
    if (!(along > kWideRatio * across)) return Layout::symbol;
    const bool veryWide = along > kVeryWideRatio * across;
    if (isVertical) return veryWide ? Layout::columnWithHint : Layout::column;
    return veryWide ? Layout::rowWithTitleAndHint : Layout::rowWithTitle;
}

QString ShowDesktopWidgetContent::title() { return localized("Show Desktop", "Show Desktop widget label"); }

QString ShowDesktopWidgetContent::hint() { return localized("Reveal your desktop", "Show Desktop widget hint"); }

QStringList ShowDesktopWidgetContent::texts() const {
    QStringList out;
    for (const ShrinkingLabel* label : findChildren<ShrinkingLabel*>()) out.append(label->text());
    return out;
}

QRectF ShowDesktopWidgetContent::symbolFrame() const {
    return QRectF(symbolView_->mapTo(this, QPoint(0, 0)), QSizeF(symbolView_->size()));
}

void ShowDesktopWidgetContent::build() {
    const double s = std::min(size_.width(), size_.height());
    const int spacing = int(std::lround(kSpacingFraction * s));
    const ColorScheme scheme = systemColorScheme();
    symbolView_ = new SymbolView(symbol_, std::max(1, int(std::lround(kSymbolFraction * s))), this);
    const Layout shape = layout();

    if (shape == Layout::symbol) {
        auto* frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(symbolView_, 0, Qt::AlignCenter);
        return;
    }
    if (shape == Layout::column || shape == Layout::columnWithHint) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(kColumnPadding, 0, kColumnPadding, 0);
        column->setSpacing(spacing);
        column->addStretch(1);
        column->addWidget(symbolView_, 0, Qt::AlignHCenter);
        column->addWidget(text(title(), SystemTextStyle::caption2, QFont::Medium, kColumnTitleLines, kColumnTitleMinimumScale, Qt::AlignHCenter,
                               secondaryColor(scheme), this));
        if (shape == Layout::columnWithHint)
            column->addWidget(text(hint(), SystemTextStyle::caption2, std::nullopt, kHintLines, kHintMinimumScale,
                                   Qt::AlignHCenter, tertiaryColor(scheme), this));
        column->addStretch(1);
        return;
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(spacing, 0, spacing, 0);
    row->setSpacing(spacing);
    row->addStretch(1);
    row->addWidget(symbolView_, 0, Qt::AlignVCenter);
    if (shape == Layout::rowWithTitleAndHint) {
        auto* block = new QWidget(this);
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(1);
        lines->addWidget(text(title(), SystemTextStyle::subheadline, QFont::DemiBold, 1, 1, Qt::AlignLeft,
                              primaryColor(scheme), block));
        lines->addWidget(text(hint(), SystemTextStyle::caption2, std::nullopt, 1, 1, Qt::AlignLeft,
                              secondaryColor(scheme), block));
        row->addWidget(block, 0, Qt::AlignVCenter);
    } else {
        row->addWidget(text(title(), SystemTextStyle::caption1, QFont::Medium, kRowTitleLines, 1, Qt::AlignLeft,
                            secondaryColor(scheme), this),
                       0, Qt::AlignVCenter);
    }
    row->addStretch(1);
}

}  // namespace varomint
