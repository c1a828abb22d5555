#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/widgets/marketplace/InstalledWidgetInfo.h"

#include <QHash>
#include <QLatin1StringView>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace varomint {

class MarketplaceOperations;

// The "Installed" tab: every plug-in bundle in the widgets folder, from the marketplace or placed
// there by hand, with its load status and size; each can be shown in the file manager or removed,
// and the folder itself opened. The list is read again on every appearance and every change of
// "marketplaceWidgetGeneration". [main]
class InstalledWidgetsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kWarningId{"widgets.installed"};

    explicit InstalledWidgetsSection(std::shared_ptr<MarketplaceOperations> operations, QWidget* parent = nullptr);
    ~InstalledWidgetsSection() override;

    const QList<InstalledWidgetInfo>& installedWidgets() const { return installedWidgets_; }

    void refresh();
    void revealInFinder(const InstalledWidgetInfo& info);
    void removeWidget(const InstalledWidgetInfo& info);
    void openWidgetsFolder();

    // The row shown for the widget; null when none (a removed row on its way out is none).
    QWidget* rowOf(const QString& widgetId) const { return rows_.value(widgetId); }
    // Removed rows still on their way out.
    int leavingRowCount() const;

private:
    // Shows `widgets`; rows that left are taken out on the removal spring when `animated`.
    void present(QList<InstalledWidgetInfo> widgets, bool animated);
    QWidget* makeRow(const InstalledWidgetInfo& info);
    void animateOut(QWidget* row, int index);

    struct Leaving {
        QPointer<QWidget> row;
        std::unique_ptr<Animation> animation;
        double amount = 1;
        int height = 0;
        int index = 0;
        bool finished = false;
    };

    std::shared_ptr<MarketplaceOperations> operations_;
    QList<InstalledWidgetInfo> installedWidgets_;
    QVBoxLayout* list_;
    QWidget* empty_;
    QHash<QString, QWidget*> rows_;
    QHash<QString, InstalledWidgetInfo> shown_;
    std::vector<std::unique_ptr<Leaving>> leaving_;
};

}  // namespace varomint
