#pragma once

#include <QLatin1StringView>
#include <QUrl>

#include <optional>

namespace varomint {

// The e-mail address of support, fixed when the program is built.
QLatin1StringView supportEmailAddress();

// A new mail to support for the user's mail application: "mailto:" + the address, with the
// subject and a prompt for the body, both in the current language and percent-encoded as URL
// query values (a space is %20). Empty when the parts form no valid URL.
std::optional<QUrl> supportMailURL();

}  // namespace varomint
