#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"

#include "Platform/ui/Alert.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/FormatArgument.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QVBoxLayout>

namespace varomint {

FileTrayWidgetPanel::FileTrayWidgetPanel(qint64 fileCount, Action onOpenTray, Action onClearAll, Action onDismiss,
                                         ConfirmClear confirmClear, QWidget* parent)
    : PanelLayout(kWidth, kMaxWidth, DrawerActionRow::currentSpacingMetrics(), parent),
      fileCount_(fileCount),
      onOpenTray_(std::move(onOpenTray)),
      onClearAll_(std::move(onClearAll)),
      onDismiss_(std::move(onDismiss)),
      confirmClear_(confirmClear ? std::move(confirmClear) : ConfirmClear(&confirmClearWithAlert)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    const PanelTextStyle textStyle = DrawerActionRow::currentTextStyle();
    auto column = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(column.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto addRow = [&](QString title, const char* symbol, bool destructive, Action action) {
        auto* row = new DrawerActionRow({.title = std::move(title),
                                         .isDestructive = destructive,
                                         .action = std::move(action),
                                         .iconSize = kIconSize,
                                         .panelTextStyle = textStyle,
                                         .spacingMetrics = spacing,
                                         .iconContent = IconContent::sfSymbol(QString::fromLatin1(symbol))});
        layout->addWidget(row);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        rows_.append(row);
    };
    addRow(localizedText(u"Open Tray", u"Action to expand dock and show file tray"), "tray", false,
           [this] { openTray(); });
    if (fileCount_ >= 1)
        addRow(safeLocalizedFormat(QStringLiteral("Clear All (%lld)"), {FormatArgument(fileCount_)}), "trash.slash",
               true, [this] { clearAll(); });
    addWidget(std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacing, std::move(column)));
}

bool FileTrayWidgetPanel::confirmClearWithAlert(qint64 fileCount) {
    platform::Alert alert;
    alert.messageText = localizedText(u"Clear All", u"Confirm clear file tray dialog title");
    alert.informativeText = safeLocalizedFormat(
        QStringLiteral("Are you sure you want to clear %lld files from the tray? Copies the tray made of dropped items are deleted."),
        {FormatArgument(fileCount)});
    alert.buttons = {localizedText(u"Clear All", u"Confirm clear file tray button"),
                     localizedText(u"Cancel", u"Default cancel alert button")};
    return presentAlertModally(alert) == 1000;
}

void FileTrayWidgetPanel::openTray() const {
    // Copies: the dismissal may delete the panel.
    const Action open = onOpenTray_, dismiss = onDismiss_;
    if (open) open();
    if (dismiss) dismiss();
}

void FileTrayWidgetPanel::clearAll() const {
    const Action clear = onClearAll_, dismiss = onDismiss_;
    if (!confirmClear_(fileCount_)) return;
    if (clear) clear();
    if (dismiss) dismiss();
}

}  // namespace varomint
