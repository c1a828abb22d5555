#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"

#include "VaroMint_Pro/ui/background/GlimmerGradient.h"

#include <QVariant>
#include <QWidget>

namespace varomint::card_glimmer {

namespace {
constexpr const char* kProperty = "varomint.cardGlimmerEnabled";
}

void setEnabled(QWidget& ancestor, bool enabled) { ancestor.setProperty(kProperty, enabled); }

bool isEnabled(const QWidget& widget) {
    // Asked on every frame a card draws: the dynamic properties are looked through first, as
    // property() would search each ancestor's class properties by name.
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (w->dynamicPropertyNames().contains(kProperty)) return w->property(kProperty).toBool();
    return glimmer::cardGlimmerEnabled();
}

}  // namespace varomint::card_glimmer
