#pragma once

#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOrientationFilter.h"

#include <QLatin1StringView>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace varomint {

class FooterSymbolButton;
class MarketplaceOperations;
class MarketplaceSettingsState;

// The "Marketplace" tab: the widgets the marketplace offers, narrowed by dock orientation, each
// installed or updated with one click. A fresh fetch each time it appears. [main]
class MarketplaceSettingsSection : public QWidget {
    Q_OBJECT

public:
    using OrientationFilter = MarketplaceOrientationFilter;

    static constexpr QLatin1StringView kNoteId{"widgets.marketplace"};
    static constexpr QLatin1StringView kFilterId{"widgets.marketplaceFilter"};

    explicit MarketplaceSettingsSection(std::shared_ptr<MarketplaceOperations> operations, QWidget* parent = nullptr);
    ~MarketplaceSettingsSection() override;

    MarketplaceSettingsState& state() const { return *state_; }
    // The block under the filter row: the loading row, the error block, the list or nothing.
    QWidget* contentArea() const { return content_; }
    FooterSymbolButton* refreshButton() const { return refresh_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void rebuildContent();
    QWidget* loadingRow();
    QWidget* errorBlock(const QString& message);
    QWidget* list();

    MarketplaceSettingsState* state_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
    FooterSymbolButton* refresh_;
    platform::TaskHandle<void> appearanceLoad_;
};

}  // namespace varomint
