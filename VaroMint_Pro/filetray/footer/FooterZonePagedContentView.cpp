#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"

namespace varomint {

FooterZonePagedContentView::FooterZonePagedContentView(FooterZoneInputs inputs, FooterZonePages pages,
                                                       platform::Platform& platform, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), pages_(std::move(pages)), platform_(platform),
      runningAppsHover_(new DockHoverStatusState(this)), transition_(1, [this](double) { update(); }, platform) {}

FooterZonePagedContentView::~FooterZonePagedContentView() = default;

FooterZonePagedMetrics FooterZonePagedContentView::metrics() const { return {}; }
QString FooterZonePagedContentView::fileTraySymbol() const { return {}; }
QString FooterZonePagedContentView::openAppsSymbol() const { return {}; }
void FooterZonePagedContentView::resizeEvent(QResizeEvent*) {}
void FooterZonePagedContentView::paintEvent(QPaintEvent*) {}

}  // namespace varomint
