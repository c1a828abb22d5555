#pragma once

#include <QWidget>

#include <memory>

namespace varomint {

class CommandPinButton;
class MenuCommandDetail;

// The trailing content of every command row: the detail, then the pin button, centred on one
// line 3 points apart.
std::unique_ptr<QWidget> commandTrailing(std::unique_ptr<MenuCommandDetail> detail,
                                         std::unique_ptr<CommandPinButton> pin);

}  // namespace varomint
