#include "VaroMint_Pro/switcher/MoveToDesktopChildPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

}  // namespace

QString MoveToDesktopChildPanel::rowTitle(const DesktopSpace& desktop) {
    return safeLocalizedFormat(QStringLiteral("Desktop %lld"), {qint64(desktop.number)});
}

std::optional<QString> MoveToDesktopChildPanel::rowSubtitle(const DesktopSpace& desktop) {
    if (desktop.isCurrent) return localized("Current Desktop", "Marks the desktop space currently shown");
    return desktop.screenName;
}

MoveToDesktopChildPanel::MoveToDesktopChildPanel(quellarix::Quellarix& library, platform::RunningApplicationRef runningApp,
                                                 QList<DesktopSpace> desktops, std::function<void()> onDismiss,
                                                 QWidget* parent)
    : QWidget(parent), library_(library), runningApp_(std::move(runningApp)), desktops_(std::move(desktops)), onDismiss_(std::move(onDismiss)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    const PanelTextStyle textStyle = DrawerActionRow::currentTextStyle();

    auto stack = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(stack.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const DesktopSpace& desktop : desktops_) {
        auto* row = new DrawerActionRow({.title = rowTitle(desktop),
                                         .subtitle = rowSubtitle(desktop),
                                         .isDestructive = false,
                                         .action =
                                             [this, desktop] {
                                                 // The panels close (and this view with them) right
                                                 // after the move starts, so copy what it needs.
                                                 quellarix::Quellarix& windows = library_;
                                                 const auto app = runningApp_;
                                                 const auto dismiss = onDismiss_;
                                                 moveWindowsToDesktop(windows, app, desktop, dismiss);
                                             },
                                         .iconSize = 22,
                                         .panelTextStyle = textStyle,
                                         .spacingMetrics = spacing,
                                         .iconContent = IconContent::none()});
        column->addWidget(row);
        rows_.append(row);
    }

    auto section = std::make_unique<PanelSection>(
        localized("Move Windows to Desktop", "Section header for moving app windows to a desktop space"), false, false,
        std::nullopt, spacing, std::move(stack));
    auto* layout = new PanelLayout(kWidth, kMaxWidth, spacing);
    layout->addWidget(std::move(section));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout);
}

}  // namespace varomint
