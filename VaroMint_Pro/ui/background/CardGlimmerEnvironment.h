#pragma once

class QWidget;

namespace varomint {

// Whether card backgrounds draw their glimmer border, handed down the widget tree: the value an
// ancestor (or the widget itself) set, else the setting "cardGlimmerEnabled". The dock container
// sets it for the whole dock. [main]
namespace card_glimmer {

void setEnabled(QWidget& ancestor, bool enabled);
bool isEnabled(const QWidget& widget);

}  // namespace card_glimmer

}  // namespace varomint
