#include "Corvalle/controls/SettingsListRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace corvalle {

namespace {

QWidget* rowContent(const QString& title, const std::optional<QString>& subtitle, QWidget* icon) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (icon) row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    QFont titleFont = content->font();
    titleFont.setPointSizeF(std::max(titleFont.pointSizeF() * 12 / 13, 6.0));
    auto* titleLabel = settingsLabel(title, titleFont, std::nullopt, content);
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // one line, cut at the edge
    texts->addWidget(titleLabel);
    if (subtitle) {
        QFont small = content->font();
        small.setPointSizeF(std::max(small.pointSizeF() * 9 / 13, 6.0));
        auto* sub = settingsLabel(*subtitle, small, kTertiaryTextOpacity, content);
        sub->setWordWrap(true);
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    return content;
}

}  // namespace

SettingsListRow::SettingsListRow(const QString& title, std::optional<QString> subtitle, bool isSelected,
                                 bool isDragging, std::function<void()> onSelect, std::function<void()> onDelete,
                                 bool showDragHandle, bool showChevron, QWidget* icon, QWidget* parent)
    : SettingsReorderableRow({.horizontalPadding = 8,
                              .isSelected = isSelected,
                              .isDragging = isDragging,
                              .showDragHandle = showDragHandle,
                              .showChevron = showChevron,
                              .drawsBackground = true,
                              .onDelete = std::move(onDelete)},
                             rowContent(title, subtitle, icon), parent),
      onSelect_(std::move(onSelect)) {}

void SettingsListRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onSelect_) onSelect_();
    SettingsReorderableRow::mouseReleaseEvent(event);
}

}  // namespace corvalle
