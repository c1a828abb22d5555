#pragma once

namespace varomint {

// Whether the Command key is held now, read from the keyboard rather than from a past event.
bool isCommandKeyHeld();

}  // namespace varomint
