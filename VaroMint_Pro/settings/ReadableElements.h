#pragma once

#include <QList>

#include <optional>
#include <utility>

namespace varomint {

// What `read` makes of each element, in order; the elements it cannot read are left out, so
// one damaged or newer entry does not cost the rest. Kept free of heavy includes: StoredForm.h
// uses it.
template <typename T, typename Element, typename Read>
QList<T> readableElements(const QList<Element>& elements, const Read& read) {
    QList<T> out;
    out.reserve(elements.size());
    for (const Element& element : elements)
        if (std::optional<T> value = read(element)) out.push_back(std::move(*value));
    return out;
}

}  // namespace varomint
