#pragma once

#include <QString>
#include <QUrl>

namespace varomint {

// Whether an item at `url` may be opened: at once for the plainly safe addresses (http, https,
// mailto, a file inside the home folder), anything else only once the user agreed in an alert
// naming the item. DockItem::open asks it, and so does every other way of opening an item.
// [main]
bool userMayOpen(const QString& name, const QUrl& url);

}  // namespace varomint
