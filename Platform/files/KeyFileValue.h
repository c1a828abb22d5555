#pragma once

#include <QString>
#include <QAnyStringView>
#include <QStringView>

#include <optional>

namespace platform {

// The value of `key` in the "Key=value" lines of `group` ("[Group]") of a key file (desktop
// entries, MIME lists, dock settings), trimmed; the first line of the key holds. None when the
// group has no such key.
std::optional<QString> keyFileValue(QStringView text, QAnyStringView group, QAnyStringView key);

}  // namespace platform
