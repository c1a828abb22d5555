#pragma once

#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/cards/CardBarLayout.h"

#include <QList>

namespace varomint {

enum class CardBarElement { buttons, title };

// What each of a bar's three slots holds, in drawing order. In the leading place the buttons
// stand at the outer edge before the title; in the centre and trailing places the title comes
// first.
struct CardBarSlots {
    QList<CardBarElement> leading;
    QList<CardBarElement> center;
    QList<CardBarElement> trailing;

    const QList<CardBarElement>& at(CardBarPlace place) const;
    bool operator==(const CardBarSlots&) const = default;
};

CardBarSlots cardBarSlots(PreviewElementPosition buttonPosition, const CardBarLayout& layout);

}  // namespace varomint
