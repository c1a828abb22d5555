#pragma once

#include <QUrl>

#include <expected>

namespace varomint {

// Why a file or image could not be put into the tray's folders. The tray then stays as it was;
// only `notEnoughSpace` is worth telling the user.
enum class TrayCopyError {
    failed,          // moving, copying or writing failed; nothing was kept
    notEnoughSpace,  // the copy is larger than the free space of the tray's folder
};

// The new file inside the tray's folder, or why there is none.
using TrayCopyResult = std::expected<QUrl, TrayCopyError>;

}  // namespace varomint
