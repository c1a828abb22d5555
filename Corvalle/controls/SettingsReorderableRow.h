#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace corvalle {

struct SettingsColors;
class SettingsGlyphButton;

// What a reorderable row shows at its trailing edge.
enum class RowTrailing { deleteButton, chevron, nothing };
// The delete button while the pointer is over a row that can be deleted, else the chevron when
// asked for.
RowTrailing rowTrailing(bool hovered, bool canDelete, bool showChevron);
// The row's ground: none without a background; selection wins over hover.
std::optional<QColor> rowBackground(const SettingsColors& colors, bool drawsBackground, bool selected, bool hovered);

// The row container of the library's editable lists: an optional drag handle, the caller's
// content, and a chevron or, under the pointer, a delete button; dimmed while dragged. [main]
class SettingsReorderableRow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        double horizontalPadding = 8;
        bool isSelected = false;
        bool isDragging = false;
        bool showDragHandle = true;
        bool showChevron = false;
        bool drawsBackground = true;
        std::function<void()> onDelete;
    };

    SettingsReorderableRow(Options options, QWidget* content, QWidget* parent = nullptr);

    void setSelected(bool selected);
    void setDragging(bool dragging);
    bool isDragging() const { return options_.isDragging; }
    bool isHovered() const { return hovered_; }
    void setHovered(bool hovered);
    RowTrailing trailing() const { return rowTrailing(hovered_, bool(options_.onDelete), options_.showChevron); }
    QHBoxLayout* contentLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    Options options_;
    QHBoxLayout* layout_;
    SettingsGlyphButton* delete_ = nullptr;
    QWidget* chevron_ = nullptr;
    bool hovered_ = false;
};

}  // namespace corvalle
