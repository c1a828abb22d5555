#pragma once

#include "VaroMint_Pro/panels/PanelSection.h"

#include <QList>

#include <functional>

namespace varomint {

class DrawerActionRow;

// The file tray widget's panel: "Open Tray", and "Clear All (n)" while the tray held files when
// the panel was made. Clearing deletes the tray's own copies of dropped items, which exist
// nowhere else, so it asks first; a refusal leaves the tray and the panel as they were. Each
// action closes the panel after it has run. [main]
class FileTrayWidgetPanel : public PanelLayout {
    Q_OBJECT

public:
    using Action = std::function<void()>;
    // Asks whether `fileCount` files may be cleared from the tray.
    using ConfirmClear = std::function<bool(qint64 fileCount)>;

    static constexpr double kWidth = 240;
    static constexpr double kMaxWidth = 360;
    static constexpr double kIconSize = 22;

    // Without `confirmClear` the program's alert asks.
    FileTrayWidgetPanel(qint64 fileCount, Action onOpenTray, Action onClearAll, Action onDismiss,
                        ConfirmClear confirmClear = {}, QWidget* parent = nullptr);

    qint64 fileCount() const { return fileCount_; }
    const QList<DrawerActionRow*>& rows() const { return rows_; }

    // The alert "Clear All" asks with.
    static bool confirmClearWithAlert(qint64 fileCount);

private:
    void openTray() const;
    void clearAll() const;

    qint64 fileCount_;
    Action onOpenTray_;
    Action onClearAll_;
    Action onDismiss_;
    ConfirmClear confirmClear_;
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
