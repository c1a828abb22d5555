#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"

namespace varomint {

FooterZoneExpansionView::FooterZoneExpansionView(FooterZoneInputs inputs, FooterZonePages pages, Defaults& store,
                                                 platform::Platform& platform, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), pages_(std::move(pages)), platform_(platform),
      expansion_(new FooterZoneExpansion(*inputs_.expansionController, store, {}, platform, this)) {}

FooterZoneExpansionView::~FooterZoneExpansionView() = default;

void FooterZoneExpansionView::setInputs(FooterZoneInputs inputs) { inputs_ = std::move(inputs); }
double FooterZoneExpansionView::crossExtent() const { return footerZoneCrossExtent(inputs_.dockPosition, inputs_.iconSize); }
TrayRevealModifier FooterZoneExpansionView::reveal() const { return {}; }
QSizeF FooterZoneExpansionView::sizeThatFits(double) const { return {}; }
void FooterZoneExpansionView::appear() {}
void FooterZoneExpansionView::resizeEvent(QResizeEvent*) {}

}  // namespace varomint
