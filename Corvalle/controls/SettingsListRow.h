#pragma once

#include "Corvalle/controls/SettingsReorderableRow.h"

#include <QString>

#include <optional>

namespace corvalle {

// The standard list row: an icon, a one-line title and an optional wrapping subtitle; a click
// selects it. [main]
class SettingsListRow : public SettingsReorderableRow {
    Q_OBJECT

public:
    SettingsListRow(const QString& title, std::optional<QString> subtitle, bool isSelected, bool isDragging,
                    std::function<void()> onSelect, std::function<void()> onDelete, bool showDragHandle,
                    bool showChevron, QWidget* icon, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onSelect_;
};

}  // namespace corvalle
