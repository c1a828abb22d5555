#include "VaroMint_Pro/dock/view/HoverActivationCategory.h"

namespace varomint {

bool isActiveOnHover(HoverActivationCategory category, const QSet<QString>& excludedCategories) {
    return !excludedCategories.contains(QString(toRaw(category)));
}

QSet<QString> withHoverActivation(QSet<QString> excludedCategories, HoverActivationCategory category,
                                  bool active) {
    const QString word(toRaw(category));
    if (active)
        excludedCategories.remove(word);
    else
        excludedCategories.insert(word);
    return excludedCategories;
}

}  // namespace varomint
