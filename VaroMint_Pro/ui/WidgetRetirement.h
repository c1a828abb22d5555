#pragma once

class QWidget;

namespace varomint {

// Takes a replaced widget out of its window at once and deletes it on the next turn of the event
// loop. Qt delivers enter and leave events through plain pointers to the widgets under the pointer,
// so a widget replaced from within a hover, enter or leave handler must outlive that delivery.
void retireWidget(QWidget* widget);

}  // namespace varomint
