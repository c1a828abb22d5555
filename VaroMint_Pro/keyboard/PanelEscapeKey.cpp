#include "VaroMint_Pro/keyboard/PanelEscapeKey.h"

#include "Platform/exec/Queue.h"
#include "Platform/input/KeyCodes.h"

namespace varomint {

PanelEscapeKey::PanelEscapeKey(KeyboardInputRouter& router, platform::Queue& main, std::function<void()> close)
    : registration_(router.registerHandler(
          KeyboardInputRouter::Priority::panel, true,
          [&main, close = std::move(close)](const platform::KeyEvent& event) {
              if (!event.isKeyDown() || event.keyCode != platform::kEscapeKeyCode ||
                  (event.modifierFlags & KeyboardInputRouter::kGatingMask) != 0)
                  return false;
              main.post(close);
              return true;
          },
          {platform::Shortcut{platform::kEscapeKeyCode, 0}})) {}

}  // namespace varomint
