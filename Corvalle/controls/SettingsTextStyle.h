#pragma once

class QLabel;

namespace corvalle {

// Secondary text of the settings window: `pointsSmaller` below the label's font (8 pt at the
// least), its text colour at `opacity`.
void applySecondaryTextStyle(QLabel& label, double pointsSmaller, double opacity);

}  // namespace corvalle
