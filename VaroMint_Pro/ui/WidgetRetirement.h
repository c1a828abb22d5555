#pragma once

class QLayout;
class QWidget;

namespace varomint {

// Takes a replaced widget out of its window at once and deletes it on the next turn of the event
// loop. Qt delivers enter and leave events through plain pointers to the widgets under the pointer,
// so a widget replaced from within a hover, enter or leave handler must outlive that delivery.
void retireWidget(QWidget* widget);

// Empties `layout` so that it can be filled anew: every item leaves it, and the widgets among
// them are retired as above.
void retireLayoutItems(QLayout& layout);

}  // namespace varomint
