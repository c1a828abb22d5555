#pragma once

#include <QString>

class QWidget;

namespace corvalle {

// Puts the new-setting mark on a row: a dot at its top-trailing corner while the current
// registry holds the id as new, and a sighting reported each time the row is shown where it is
// not folded away. The mark lives as long as the row.
void settingsNewBadge(QWidget& row, const QString& id);

}  // namespace corvalle
