#include "VaroMint_Pro/dock/view/root/KeyboardEntryTarget.h"

#include "Quellarix/model/WindowNumber.h"

#include <limits>

namespace varomint {

std::optional<KeyboardEntryTarget::Target> KeyboardEntryTarget::of(qint64 id) {
    if (id < 0) {
        const std::optional<qint32> pid = quellarix::processOfEntry(id);
        if (!pid) return std::nullopt;
        return Application{*pid};
    }
    if (id > qint64(std::numeric_limits<quint32>::max())) return std::nullopt;
    return Window{quint32(id)};
}

std::optional<quint32> KeyboardEntryTarget::actionWindow(qint64 id) { return quellarix::windowNumber(id); }

}  // namespace varomint
