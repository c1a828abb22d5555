#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPickerView.h"

#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPicker.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPainter>
#include <QVBoxLayout>

namespace varomint {

// The rows stacked without spacing, the selected one on its card.
class PagedScrollPickerView::Column : public QWidget {
public:
    explicit Column(PagedScrollPickerView& owner) : QWidget(&owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const QList<PagedScrollPicker::Row> rows = PagedScrollPicker::rows(owner_.items_, *owner_.state_);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double radius =
            PagedScrollPicker::selectedCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius()));
        // Rows sharing an id share the highlight.
        for (qsizetype i = 0; i < rows.size() && i < owner_.rows_.size(); ++i)
            if (rows[i].selected)
                DockCardBackground::paint(p, QRectF(owner_.rows_[i]->geometry()), DockCardState::pendingSelection, 0,
                                          radius, 0, Qt::BottomEdge, 1.0, {}, false, systemColorScheme());
    }

private:
    PagedScrollPickerView& owner_;
};

PagedScrollPickerView::PagedScrollPickerView(QList<PagedDockControlItem> items,
                                             std::shared_ptr<const PagedScrollState> state, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), state_(std::move(state)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto layout = std::make_unique<PanelLayout>(PagedScrollPicker::kWidth, PagedScrollPicker::kMaxWidth, spacing);
    auto column = std::make_unique<Column>(*this);
    auto* stack = new QVBoxLayout(column.get());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (const PagedScrollPicker::Row& row : PagedScrollPicker::rows(items_, *state_)) {
        DrawerActionRow::Options o;
        o.title = row.item.name;
        o.iconSize = PagedScrollPicker::kIconSize;
        o.panelTextStyle = DrawerActionRow::currentTextStyle();
        o.spacingMetrics = spacing;
        const std::optional<QImage> image =
            row.item.customIconPath ? CustomIconManager::loadImage(*row.item.customIconPath) : std::nullopt;
        if (image)
            o.iconContent.value = IconContent::image(*image).value;
        else
            o.iconContent.value = IconContent::sfSymbol(row.item.icon).value;
        auto* widget = new DrawerActionRow(std::move(o), nullptr, column.get());
        stack->addWidget(widget);
        rows_.append(widget);
    }
    column_ = column.get();
    layout->addWidget(std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacing,
                                                     std::move(column)));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout.release());
}

int PagedScrollPickerView::selectedRow() const {
    const QList<PagedScrollPicker::Row> rows = PagedScrollPicker::rows(items_, *state_);
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].selected) return int(i);
    return -1;
}

void PagedScrollPickerView::refresh() {
    if (column_) column_->update();
}

}  // namespace varomint
