#include "VaroMint_Pro/settingspages/ReorderableList.h"

#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsReorderableRow.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/RowClick.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingsSpringAtSpeed.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace varomint {

namespace {
// A row's highlight follows the selection on this spring, at the global animation speed.
constexpr SpringCurve kSelectionSpring{0.12, 0.85};
// The selected row lies on the accent at this opacity, light or dark.
constexpr double kSelectedOpacity = 0.16;
}  // namespace

// The list's order as the library's list reads and writes it.
class ReorderableList::Items final : public corvalle::ValueBinding<QStringList> {
public:
    explicit Items(Binding<QStringList> items) : items_(std::move(items)) {}

    QStringList value() const override { return items_.get ? items_.get() : QStringList(); }
    void setValue(const QStringList& ids) override {
        if (items_.set) items_.set(ids);
        changed();
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }
    void changed() const {
        if (follower_) follower_(value());
    }

private:
    Binding<QStringList> items_;
    Follower follower_;
};

ReorderableList::ReorderableList(Fields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), items_(std::make_shared<Items>(fields_.items)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new corvalle::SettingsReorderableList(items_, true, fields_.visibleRows > 0, nullptr,
                                                  [this](const QString& id) { return makeRow(id); }, nullptr, this);
    layout->addWidget(list_);
    setFocusPolicy(Qt::ClickFocus);
    fitVisibleRows();
}

ReorderableList::~ReorderableList() = default;

std::optional<ReorderableList::RowMove> ReorderableList::rowMove(const QStringList& from, const QStringList& to) {
    if (from.size() != to.size()) return std::nullopt;
    qsizetype first = 0;
    while (first < from.size() && from.at(first) == to.at(first)) ++first;
    if (first == from.size()) return std::nullopt;
    qsizetype last = from.size() - 1;
    while (from.at(last) == to.at(last)) --last;
    const auto shifted = [](const QStringList& a, qsizetype aStart, const QStringList& b, qsizetype bStart,
                            qsizetype count) {
        for (qsizetype i = 0; i < count; ++i)
            if (a.at(aStart + i) != b.at(bStart + i)) return false;
        return true;
    };
    const qsizetype span = last - first;
    // Up: the last differing row now comes first, the rows between one lower.
    if (to.at(first) == from.at(last) && shifted(from, first, to, first + 1, span)) return RowMove{last, first};
    // Down: the first differing row now comes last, the rows between one higher.
    if (to.at(last) == from.at(first) && shifted(from, first + 1, to, first, span)) return RowMove{first, last + 1};
    return std::nullopt;
}

void ReorderableList::refresh() {
    items_->changed();
    const std::optional<QString> selected = fields_.selection.get ? fields_.selection.get() : std::nullopt;
    for (const QString& id : items_->value())
        if (corvalle::SettingsReorderableRow* row = rowFor(id)) row->setSelected(selected == id, settingsSpringAtSpeed(kSelectionSpring));
    fitVisibleRows();
}

void ReorderableList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitVisibleRows();
}

void ReorderableList::fitVisibleRows() {
    if (fields_.visibleRows <= 0) return;
    const QStringList ids = items_->value();
    if (ids.isEmpty()) return;
    const QString& first = ids.first();
    const QString& last = ids.at(std::min<qsizetype>(ids.size(), fields_.visibleRows) - 1);
    QWidget* lastRow = list_->rowFor(last);
    const int padding = list_->restingTopOf(first);
    if (!lastRow || padding < 0) return;
    // The box pads its rows alike above and below.
    list_->setFixedHeight(list_->restingTopOf(last) + lastRow->height() + padding);
}

corvalle::SettingsReorderableRow* ReorderableList::rowFor(const QString& id) const {
    return qobject_cast<corvalle::SettingsReorderableRow*>(list_->rowFor(id));
}

QWidget* ReorderableList::makeRow(const QString& id) {
    QWidget* content = fields_.rowContent ? fields_.rowContent(id) : new QWidget;
    const std::optional<QString> selected = fields_.selection.get ? fields_.selection.get() : std::nullopt;
    std::function<void()> onDelete;
    if (fields_.onDelete && fields_.rowDeleteButton) onDelete = [this, id] { deleteRow(id); };
    auto* row = new corvalle::SettingsReorderableRow(
        {.isSelected = selected == id,
         .showChevron = fields_.showChevron,
         .selectedOpacity = kSelectedOpacity,
         .accent = &resolvedAccentColor,
         .onDelete = std::move(onDelete)},
        content);
    // The drag's own release is taken by the list before the row sees it.
    new RowClick(*row, [this, id] { select(id); });
    if (fields_.onDelete) {
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this, [this, row, id](const QPoint& at) {
            if (std::unique_ptr<QMenu> menu = contextMenu(id)) menu->exec(row->mapToGlobal(at));
        });
    }
    return row;
}

void ReorderableList::select(const QString& id) {
    if (fields_.selection.set) fields_.selection.set(id);
    for (const QString& other : items_->value())
        if (corvalle::SettingsReorderableRow* row = rowFor(other)) row->setSelected(other == id, settingsSpringAtSpeed(kSelectionSpring));
}

std::unique_ptr<QMenu> ReorderableList::contextMenu(const QString& id) {
    if (!fields_.onDelete) return nullptr;
    auto menu = std::make_unique<QMenu>();
    const QImage trash = platform::Platform::current().symbols().image(
        QStringLiteral("trash"), {.pointSize = 14, .color = palette().color(QPalette::WindowText), .scale = devicePixelRatioF()});
    QAction* remove = menu->addAction(QIcon(QPixmap::fromImage(trash)), localizedText(u"Remove", u"Remove list row action"));
    connect(remove, &QAction::triggered, this, [this, id] { deleteRow(id); });
    return menu;
}

void ReorderableList::deleteRow(const QString& id) {
    // Looked up now: the list may have changed since the row was built.
    const qsizetype offset = items_->value().indexOf(id);
    if (offset >= 0 && fields_.onDelete) fields_.onDelete({offset});
}

void ReorderableList::keyPressEvent(QKeyEvent* event) {
    const bool deleteKey = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    const std::optional<QString> selected = fields_.selection.get ? fields_.selection.get() : std::nullopt;
    if (!deleteKey || !fields_.onDelete || !selected) return QWidget::keyPressEvent(event);
    deleteRow(*selected);
}

}  // namespace varomint
