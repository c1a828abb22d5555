#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QList>
#include <QtGlobal>

#include <optional>

namespace varomint {

// One action key of preview panels: pressing `keyCode` (a virtual key code) runs `action` on the
// selected preview while the slot is enabled. Identified by `id`; the built-in slots are 0, 1, 2.
struct PreviewKeyboardActionBinding {
    qint64 id = 0;
    PreviewAction action = PreviewAction::close;
    quint16 keyCode = 0;
    bool isEnabled = true;

    bool operator==(const PreviewKeyboardActionBinding&) const = default;

    // Close on Q, minimize on M, full screen on F, all enabled: the default of the setting.
    static QList<PreviewKeyboardActionBinding> defaults();

    // The stored list repaired against the defaults, or nothing when it needs no repair (every
    // id is a default id and none is missing). A repair keeps the stored bindings with default
    // ids, in stored order and repeats included, then appends the missing defaults; other ids
    // are dropped.
    static std::optional<QList<PreviewKeyboardActionBinding>> normalized(
        const QList<PreviewKeyboardActionBinding>& stored);

    // {"action", "id", "isEnabled", "keyCode"}, all four required.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<PreviewKeyboardActionBinding> decode(const platform::Value& json);
    static std::optional<PreviewKeyboardActionBinding> fromJson(const platform::Value& json);
};

}  // namespace varomint
