#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QList>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace corvalle {
class SettingsPlainButton;
}

namespace varomint {

// A plug-in's table option on a settings card: its title and description, a header line and
// one line per row with a text field or a menu per column and a delete button, and "Add Row".
// The editor's rows are the truth once it is made; every change stores the whole table.
class MarketplaceWidgetTableEditor : public corvalle::SettingsStyledCard {
    Q_OBJECT

public:
    MarketplaceWidgetTableEditor(const QString& widgetId, const QString& key, const QString& label,
                                 const QString& description, const QList<WidgetTableColumn>& columns,
                                 const QList<WidgetTableRow>& rows, double standardColumnWidth,
                                 double deleteColumnWidth, QWidget* parent = nullptr);

    const QString& widgetId() const { return widgetId_; }
    const QString& key() const { return key_; }
    const QList<WidgetTableColumn>& columns() const { return columns_; }
    const QList<WidgetTableRow>& rows() const { return rows_; }

    // A row with every column's key: a picker's first option, else the empty text.
    void addRow();
    // Ignores an index outside the rows.
    void deleteRow(qsizetype index);
    // The row's text for the column; else a picker's first option; else the empty text.
    QString cellValue(qsizetype index, const WidgetTableColumn& column) const;
    // Ignores an index outside the rows.
    void setCellValue(qsizetype index, const WidgetTableColumn& column, const QString& text);
    // Stores the whole table; stores nothing when it has no JSON form.
    void save() const;

    // ---- What is shown, for tests.
    // Null while there are no rows.
    QWidget* headerLine() const { return header_; }
    // One per row, in row order.
    QList<QWidget*> rowLines() const { return lines_; }
    // The cell editor of a row and column (a line edit or a combo box).
    QWidget* cellEditor(qsizetype index, qsizetype column) const;
    QWidget* deleteButton(qsizetype index) const;
    corvalle::SettingsPlainButton* addButton() const { return add_; }

private:
    void rebuildLines();
    QWidget* makeHeaderLine();
    QWidget* makeRowLine(qsizetype index);
    QWidget* makeCellEditor(qsizetype index, const WidgetTableColumn& column);

    QString widgetId_;
    QString key_;
    QList<WidgetTableColumn> columns_;
    QList<WidgetTableRow> rows_;
    double standardColumnWidth_;
    double deleteColumnWidth_;

    QVBoxLayout* linesLayout_ = nullptr;
    QWidget* header_ = nullptr;
    QList<QWidget*> lines_;
    corvalle::SettingsPlainButton* add_ = nullptr;
};

}  // namespace varomint
