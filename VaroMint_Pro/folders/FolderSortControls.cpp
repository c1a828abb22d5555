#include "VaroMint_Pro/folders/FolderSortControls.h"

#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kHeaderSpacing = 6;
constexpr double kHeaderBottomMargin = 2;
constexpr double kHeaderLeadingMargin = 6;
constexpr double kMinimumHeaderGap = 4;

}  // namespace

FolderSortHamburger::FolderSortHamburger(ExpandedBinding isExpanded, QString iconName, QString tooltip, QWidget* parent)
    : QWidget(parent), isExpanded_(std::move(isExpanded)) {
    button_ = new WidgetIconButton(std::move(iconName), WidgetIconButton::Size::medium, isExpanded_.get(), false, this);
    button_->setToolTip(tooltip);
    connect(button_, &QAbstractButton::clicked, this, [this] { toggle(); });
    setFixedSize(button_->sizeHint());
}

std::optional<SpringCurve> FolderSortHamburger::toggleAnimation(double speed) {
    return scaledSpring(kToggleSpring, speed);
}

void FolderSortHamburger::toggle() {
    const bool expanded = !isExpanded_.get();
    // The list may rebuild its header, this button with it, as the state changes.
    const QPointer<FolderSortHamburger> self(this);
    isExpanded_.set(expanded, toggleAnimation(currentAnimationSpeed()));
    if (self) button_->setActive(isExpanded_.get());
}

QSize FolderSortHamburger::sizeHint() const { return button_->sizeHint(); }

void FolderSortHamburger::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    button_->move((width() - button_->width()) / 2, (height() - button_->height()) / 2);
}

QString FolderSortOptionsRow::directionSymbol(FolderSortDirection direction) {
    switch (direction) {
    case FolderSortDirection::ascending: return QStringLiteral("arrow.up");
    case FolderSortDirection::descending: return QStringLiteral("arrow.down");
    case FolderSortDirection::none: return QStringLiteral("minus");
    }
    return QStringLiteral("minus");
}

bool FolderSortOptionsRow::directionIsActive(FolderSortDirection direction) {
    return direction != FolderSortDirection::none;
}

QList<FolderSortOrder> FolderSortOptionsRow::allOrders() {
    return {FolderSortOrder::dateModified, FolderSortOrder::name, FolderSortOrder::size, FolderSortOrder::kind};
}

QWidget* FolderSortOptionsRow::checkmark(const DrawerActionRow& row) { return row.trailing(); }

FolderSortOptionsRow::FolderSortOptionsRow(FolderSortOrder sortOrder, FolderSortDirection sortDirection,
                                           std::function<void(FolderSortOrder)> onSelectOrder,
                                           std::function<void()> onCycleDirection, QWidget* parent)
    : QWidget(parent), sortOrder_(sortOrder), sortDirection_(sortDirection) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    const PanelTextStyle textStyle = DrawerActionRow::currentTextStyle();

    auto content = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(content.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(int(kHeaderSpacing));
    headerRow->setContentsMargins(int(kHeaderLeadingMargin), 0, 0, int(kHeaderBottomMargin));
    auto* header = new QLabel(localizedText(u"Sort By", u"Sort options header").toUpper());
    header->setFont(systemFont(SystemTextStyle::caption1, QFont::DemiBold));
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, secondaryColor(panelColorScheme()));
    header->setPalette(palette);
    header_ = header;
    headerRow->addWidget(header, 0, Qt::AlignVCenter);
    headerRow->addSpacing(int(kMinimumHeaderGap));
    headerRow->addStretch(1);
    direction_ = new WidgetIconButton(directionSymbol(sortDirection_), WidgetIconButton::Size::small,
                                      directionIsActive(sortDirection_), false);
    direction_->setToolTip(tooltip(sortDirection_));
    connect(direction_, &QAbstractButton::clicked, this, [cycle = std::move(onCycleDirection)] {
        if (cycle) cycle();
    });
    headerRow->addWidget(direction_, 0, Qt::AlignVCenter);
    column->addLayout(headerRow);

    for (const FolderSortOrder order : allOrders()) {
        std::unique_ptr<QWidget> mark;
        if (order == sortOrder_ && sortDirection_ != FolderSortDirection::none)
            mark = std::make_unique<SymbolAccessory>(QStringLiteral("checkmark"),
                                                     systemFontSize(SystemTextStyle::caption1),
                                                     [] { return resolvedAccentColor(); });
        auto row = std::make_unique<DrawerActionRow>(
            DrawerActionRow::Options{
                .title = displayName(order),
                .action = [onSelectOrder, order] {
                    if (onSelectOrder) onSelectOrder(order);
                },
                .panelTextStyle = textStyle,
                .spacingMetrics = spacing,
                .iconContent = IconContent::sfSymbol(symbolName(order)),
            },
            std::move(mark));
        rows_.append(row.get());
        column->addWidget(row.release());
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new PanelSection(std::nullopt, false, false, std::nullopt, spacing, std::move(content)));
}

}  // namespace varomint
