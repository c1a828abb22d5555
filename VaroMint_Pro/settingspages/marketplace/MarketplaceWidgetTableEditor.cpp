#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetTableEditor.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsListAddLabel.h"
#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

// The add button: the list's dashed add label, clickable as a whole.
class AddRowButton : public corvalle::SettingsPlainButton {
public:
    explicit AddRowButton(QWidget* parent) : corvalle::SettingsPlainButton(parent) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        label_ = new corvalle::SettingsListAddLabel(QStringLiteral("Add Row"), QStringLiteral("plus"), this);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return label_->sizeHint(); }
    QSize minimumSizeHint() const override { return {0, label_->sizeHint().height()}; }

protected:
    void paintButton(QPainter&) override {}

private:
    corvalle::SettingsListAddLabel* label_;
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

    auto* lines = new QWidget(this);
    linesLayout_ = new QVBoxLayout(lines);
    linesLayout_->setContentsMargins(0, 0, 0, 0);
    linesLayout_->setSpacing(8);
    layout->addWidget(lines);

    add_ = new AddRowButton(this);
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
    if (index < 0 || index >= lines_.size()) return nullptr;
    const QHBoxLayout* line = static_cast<QHBoxLayout*>(lines_[index]->layout());
    if (column < 0 || column >= columns_.size()) return nullptr;
    return line->itemAt(int(column))->widget();
}

QWidget* MarketplaceWidgetTableEditor::deleteButton(qsizetype index) const {
    if (index < 0 || index >= lines_.size()) return nullptr;
    return lines_[index]->layout()->itemAt(int(columns_.size()))->widget();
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
    for (QWidget* line : std::as_const(lines_)) retire(line);
    lines_.clear();
    if (rows_.isEmpty()) return;
    header_ = makeHeaderLine();
    linesLayout_->addWidget(header_);
    for (qsizetype index = 0; index < rows_.size(); ++index) {
        QWidget* line = makeRowLine(index);
        lines_.append(line);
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
        QLabel* title = corvalle::settingsLabel(column.title, caption, corvalle::kIconOpacity, line);
        title->setWordWrap(false);
        title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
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
