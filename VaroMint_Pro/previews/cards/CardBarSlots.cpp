#include "VaroMint_Pro/previews/cards/CardBarSlots.h"

namespace varomint {

const QList<CardBarElement>& CardBarSlots::at(CardBarPlace place) const {
    switch (place) {
    case CardBarPlace::leading: return leading;
    case CardBarPlace::center: return center;
    case CardBarPlace::trailing: return trailing;
    }
    return leading;
}

CardBarSlots cardBarSlots(PreviewElementPosition buttonPosition, const CardBarLayout& layout) {
    CardBarSlots result;
    const auto slotFor = [&result](CardBarPlace place) -> QList<CardBarElement>& {
        switch (place) {
        case CardBarPlace::leading: return result.leading;
        case CardBarPlace::center: return result.center;
        case CardBarPlace::trailing: return result.trailing;
        }
        return result.leading;
    };
    const bool buttons = layout.buttonsTakePart();
    const bool title = layout.titleTakesPart();
    const bool buttonsFirst = buttonPosition == PreviewElementPosition::topLeading ||
                              buttonPosition == PreviewElementPosition::bottomLeading;
    if (buttons && title && layout.buttonsPlace == layout.titlePlace) {
        QList<CardBarElement>& both = slotFor(layout.buttonsPlace);
        both = buttonsFirst ? QList{CardBarElement::buttons, CardBarElement::title}
                            : QList{CardBarElement::title, CardBarElement::buttons};
        return result;
    }
    if (buttons) slotFor(layout.buttonsPlace).append(CardBarElement::buttons);
    if (title) slotFor(layout.titlePlace).append(CardBarElement::title);
    return result;
}

}  // namespace varomint
