#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QHash>

#include <cstdint>
#include <mutex>
#include <optional>

namespace varomint {

// What the screen functions keep between calls, for every ScreenFunctions given it: the display
// keys already worked out per screen object, each valid only within the generation of the
// display layout it was computed in, and the screen the pointer look-up last found. One for the
// program, made by the application container; it serves the one platform it was made with.
// Thread-safe.
class ScreenFunctionsState {
public:
    std::uint64_t generation();
    // After a change of the displays: every key is worked out afresh at its next use.
    void advanceGeneration();

    std::optional<DisplayKey> cachedKey(quint64 screenObject, std::uint64_t generation);
    // Entries of older generations can never be used again and go.
    void storeKey(quint64 screenObject, std::uint64_t generation, const DisplayKey& key);

    std::optional<platform::Screen> lastScreenUnderMouse();
    void setLastScreenUnderMouse(const platform::Screen& screen);

private:
    struct Entry {
        std::uint64_t generation = 0;
        DisplayKey key;
    };
    std::mutex mutex_;
    std::uint64_t generation_ = 0;
    QHash<quint64, Entry> keys_;
    std::optional<platform::Screen> lastScreenUnderMouse_;
};

}  // namespace varomint
