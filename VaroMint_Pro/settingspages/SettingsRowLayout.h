#pragma once

#include <QList>
#include <QString>

class QWidget;

// How the settings pages mark and stack their rows.
namespace varomint::settingsrows {

// Makes `row` the searchable setting `id`, with its new-setting dot under the same id.
void markSearchable(QWidget& row, const QString& id);
template <typename Row>
Row* marked(Row* row, const QString& id) {
    markSearchable(*row, id);
    return row;
}
// Rows stacked 8 points apart, as a section stacks them: the content of a folded block.
QWidget* column(const QList<QWidget*>& rows);

}  // namespace varomint::settingsrows
