#pragma once

#include <QString>

class QWidget;

namespace corvalle {

// Marks a row as the place of a searchable setting: the page can scroll to it by its id, and it
// flashes while the scroll target names it. The mark lives as long as the row.
void settingsSearchTarget(QWidget& row, const QString& id);

}  // namespace corvalle
