#pragma once

class QScrollArea;
class QWidget;

namespace corvalle {

// A vertical scroll area of the settings shell: no frame, no horizontal bar, and see-through
// down to whatever is drawn behind it.
QScrollArea* makeSettingsScrollArea(QWidget* parent);
// The slim grey thumb of the settings shell's scroll areas, readable in light and dark.
void applySettingsScrollBarStyle(QScrollArea& area);
// Puts `content` into the area, keeping it see-through (the area would paint it).
void setSettingsScrollContent(QScrollArea& area, QWidget* content);

}  // namespace corvalle
