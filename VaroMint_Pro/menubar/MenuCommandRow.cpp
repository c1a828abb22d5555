#include "VaroMint_Pro/menubar/MenuCommandRow.h"

#include "Platform/core/Platform.h"
#include "Platform/shortcuts/Constants.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/settings/LocalizedText.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kPinSymbolSize = 14;

}  // namespace

QString MenuCommandRow::shortcutText(const MenuBarItem& item) { return item.shortcutDisplay().value_or(QString()); }

MenuCommandRow::MenuCommandRow(ResolvedMenuCommand command, CommandRowStyle style, bool isPinned,
                               std::function<void()> onTogglePin, std::function<void()> onInvoke, QWidget* parent)
    : QWidget(parent), command_(std::move(command)), isPinned_(isPinned) {
    const ColorScheme scheme = panelColorScheme();
    auto trailing = std::make_unique<QWidget>();
    auto* line = new QHBoxLayout(trailing.get());
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    const QString shortcut = style.showsShortcut ? shortcutText(command_.item) : QString();
    if (!shortcut.isEmpty()) {
        auto* keys = new QLabel(shortcut);
        QFont font = systemFont(SystemTextStyle::caption1);
        keys->setFont(font);
        QPalette palette = keys->palette();
        palette.setColor(QPalette::WindowText, secondaryColor(scheme));
        keys->setPalette(palette);
        line->addWidget(keys);
    }
    auto* pin = new QToolButton;
    pin->setAutoRaise(true);
    pin->setFocusPolicy(Qt::NoFocus);
    const QString tip = isPinned_ ? localizedText(u"Unpin Command", u"Button to unpin a menu command")
                                  : localizedText(u"Pin Command", u"Button to pin a menu command");
    pin->setToolTip(tip);
    pin->setAccessibleName(tip);
    pin->setIcon(QIcon(QPixmap::fromImage(platform::Platform::current().symbols().image(
        isPinned_ ? QStringLiteral("pin.slash") : QStringLiteral("pin"),
        {.pointSize = kPinSymbolSize, .color = secondaryColor(scheme), .scale = devicePixelRatioF()}))));
    pin->setIconSize(QSize(int(kPinSymbolSize), int(kPinSymbolSize)));
    pin->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"));
    connect(pin, &QToolButton::clicked, this, [onTogglePin] { if (onTogglePin) onTogglePin(); });
    line->addWidget(pin);
    pinButton_ = pin;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    row_ = new DrawerActionRow(
        {.title = command_.item.title,
         .subtitle = style.showsMenuTitle ? std::optional<QString>(command_.menuTitle) : std::nullopt,
         .action = [onInvoke] { if (onInvoke) onInvoke(); },
         .iconSize = 22,
         .revealsTrailingOnHover = false,
         .panelTextStyle = DrawerActionRow::currentTextStyle(),
         .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
         .iconContent = IconContent::none()},
        std::move(trailing));
    column->addWidget(row_);
}

}  // namespace varomint
