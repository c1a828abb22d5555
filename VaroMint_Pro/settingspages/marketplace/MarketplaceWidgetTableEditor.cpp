#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetTableEditor.h"

#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsTintedLabel.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace varomint {

namespace {

const QStringList* pickerOptions(const WidgetTableColumn& column) {
    const auto* picker = std::get_if<WidgetTableColumn::Picker>(&column.kind);
    return picker ? &picker->options : nullptr;
}

// What a cell shows and a new row holds before anyone edits it.
QString blankCell(const WidgetTableColumn& column) {
    const QStringList* options = pickerOptions(column);
    return options && !options->isEmpty() ? options->first() : QString();
}

// A column title on one line: a title wider than its column ends in an ellipsis rather than
// being cut through a letter.
class ColumnTitle : public corvalle::SettingsTintedLabel {
public:
    ColumnTitle(const QString& text, const QFont& font, QWidget* parent)
        : corvalle::SettingsTintedLabel(text, font, corvalle::kIconOpacity, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(textColor());
        painter.setFont(font());
        const QRect area = contentsRect();
        painter.drawText(area, int(Qt::AlignLeading | Qt::AlignVCenter) | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

}  // namespace

MarketplaceWidgetTableEditor::MarketplaceWidgetTableEditor(const QString& widgetId, const QString& key,
                                                           const QString& label, const QString& description,
                                                           const QList<WidgetTableColumn>& columns,
                                                           const QList<WidgetTableRow>& rows,
                                                           double standardColumnWidth, double deleteColumnWidth,
                                                           QWidget* parent)
    : corvalle::SettingsStyledCard({}, parent),
      widgetId_(widgetId),
      key_(key),
      columns_(columns),
      rows_(rows),
      standardColumnWidth_(standardColumnWidth),
      deleteColumnWidth_(deleteColumnWidth) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* titles = new corvalle::SettingsTitleBlock(label, corvalle::optionalDescription(description), this);
    layout->addWidget(titles);

    linesBox_ = new QWidget(this);
    linesLayout_ = new QVBoxLayout(linesBox_);
    linesLayout_->setContentsMargins(0, 0, 0, 0);
    linesLayout_->setSpacing(8);
    layout->addWidget(linesBox_);

    add_ = new SettingsListAddButton(QStringLiteral("Add Row"), this);
    connect(add_, &QPushButton::clicked, this, [this] { addRow(); });
    layout->addWidget(add_);

    rebuildLines();
}

void MarketplaceWidgetTableEditor::addRow() {
    WidgetTableRow row;
    for (const WidgetTableColumn& column : columns_) row.insert(column.key, blankCell(column));
    rows_.append(std::move(row));
    save();
    rebuildLines();
}

void MarketplaceWidgetTableEditor::deleteRow(qsizetype index) {
    if (index < 0 || index >= rows_.size()) return;
    rows_.removeAt(index);
    save();
    rebuildLines();
}

QString MarketplaceWidgetTableEditor::cellValue(qsizetype index, const WidgetTableColumn& column) const {
    if (index >= 0 && index < rows_.size()) {
        const WidgetTableRow& row = rows_[index];
        if (const auto it = row.constFind(column.key); it != row.cend()) return *it;
    }
    return blankCell(column);
}

void MarketplaceWidgetTableEditor::setCellValue(qsizetype index, const WidgetTableColumn& column, const QString& text) {
    if (index < 0 || index >= rows_.size()) return;
    rows_[index].insert(column.key, text);
    save();
}

void MarketplaceWidgetTableEditor::save() const {
    PluginWidgetOptionStore::standard().setTableRows(widgetId_, key_, rows_);
}

QWidget* MarketplaceWidgetTableEditor::cellEditor(qsizetype index, qsizetype column) const {
    if (index < 0 || index >= rowLines_.size()) return nullptr;
    const QHBoxLayout* line = static_cast<QHBoxLayout*>(rowLines_[index]->layout());
    if (column < 0 || column >= columns_.size()) return nullptr;
    return line->itemAt(int(column))->widget();
}

QWidget* MarketplaceWidgetTableEditor::deleteButton(qsizetype index) const {
    if (index < 0 || index >= rowLines_.size()) return nullptr;
    return rowLines_[index]->layout()->itemAt(int(columns_.size()))->widget();
}

void MarketplaceWidgetTableEditor::rebuildLines() {
    // Lines are identified by their index: after a deletion every later line shows another row.
    // The old ones go later, since a delete button's click is what may have come here.
    const auto retire = [this](QWidget* line) {
        line->hide();
        linesLayout_->removeWidget(line);
        line->deleteLater();
    };
    if (header_) retire(header_);
    header_ = nullptr;
    for (QWidget* line : std::as_const(rowLines_)) retire(line);
    rowLines_.clear();
    // Hidden, the empty box takes no spacing: the add button stands 8 points under the title.
    linesBox_->setVisible(!rows_.isEmpty());
    if (rows_.isEmpty()) return;
    header_ = makeHeaderLine();
    linesLayout_->addWidget(header_);
    for (qsizetype index = 0; index < rows_.size(); ++index) {
        QWidget* line = makeRowLine(index);
        rowLines_.append(line);
        linesLayout_->addWidget(line);
    }
}

namespace {

// Places one column's header or cell the same way, so that titles stand over their cells.
void addFramed(QHBoxLayout& line, QWidget* content, const WidgetTableColumn& column, double standardWidth) {
    if (column.isFlexible) {
        content->setMinimumWidth(0);
        content->setSizePolicy(QSizePolicy::Ignored, content->sizePolicy().verticalPolicy());
        line.addWidget(content, 1);
    } else {
        content->setFixedWidth(qRound(standardWidth));
        line.addWidget(content);
    }
}

bool anyFlexible(const QList<WidgetTableColumn>& columns) {
    return std::any_of(columns.cbegin(), columns.cend(), [](const WidgetTableColumn& c) { return c.isFlexible; });
}

QHBoxLayout* lineLayout(QWidget& line) {
    auto* layout = new QHBoxLayout(&line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return layout;
}

}  // namespace

QWidget* MarketplaceWidgetTableEditor::makeHeaderLine() {
    auto* line = new QWidget;
    QHBoxLayout* layout = lineLayout(*line);
    const QFont caption = corvalle::settingsFont(corvalle::SettingsFont::caption, font());
    for (const WidgetTableColumn& column : columns_) {
        auto* title = new ColumnTitle(column.title, caption, line);
        addFramed(*layout, title, column, standardColumnWidth_);
    }
    auto* spacer = new QWidget(line);
    spacer->setFixedSize(qRound(deleteColumnWidth_), 1);
    layout->addWidget(spacer);
    if (!anyFlexible(columns_)) layout->addStretch(1);
    return line;
}

QWidget* MarketplaceWidgetTableEditor::makeRowLine(qsizetype index) {
    auto* line = new QWidget;
    QHBoxLayout* layout = lineLayout(*line);
    for (const WidgetTableColumn& column : columns_)
        addFramed(*layout, makeCellEditor(index, column), column, standardColumnWidth_);

    const double symbolSize = corvalle::settingsFont(corvalle::SettingsFont::callout, font()).pointSizeF();
    auto* remove = new corvalle::SettingsGlyphButton(QStringLiteral("trash"), symbolSize, [this, index] {
        deleteRow(index);
    }, line);
    remove->setPrimaryOpacity(corvalle::kIconOpacity);
    remove->setFixedWidth(qRound(deleteColumnWidth_));
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    if (!anyFlexible(columns_)) layout->addStretch(1);
    return line;
}

QWidget* MarketplaceWidgetTableEditor::makeCellEditor(qsizetype index, const WidgetTableColumn& column) {
    if (const QStringList* options = pickerOptions(column)) {
        auto* menu = new QComboBox;
        menu->addItems(*options);
        // A stored text among none of the options selects nothing and stays as it is.
        menu->setCurrentIndex(int(options->indexOf(cellValue(index, column))));
        connect(menu, &QComboBox::activated, this, [this, index, column, menu](int chosen) {
            if (chosen >= 0) setCellValue(index, column, menu->itemText(chosen));
        });
        return menu;
    }
    auto* field = new QLineEdit;
    field->setPlaceholderText(std::get<WidgetTableColumn::Text>(column.kind).placeholder);
    field->setText(cellValue(index, column));
    connect(field, &QLineEdit::textEdited, this, [this, index, column](const QString& text) {
        setCellValue(index, column, text);
    });
    return field;
}

}  // namespace varomint
