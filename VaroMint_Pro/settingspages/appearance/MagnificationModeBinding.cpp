#include "VaroMint_Pro/settingspages/appearance/MagnificationModeBinding.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using Mode = MagnificationModeBinding::Mode;

MagnificationStyle styleOf(Mode mode) {
    switch (mode) {
    case Mode::wavy: return MagnificationStyle::wave;
    case Mode::bouncy: return MagnificationStyle::bounce;
    case Mode::none:
    case Mode::normal: break;
    }
    return MagnificationStyle::scale;
}

}  // namespace

MagnificationModeBinding::MagnificationModeBinding(QObject* owner)
    : follower_(std::make_shared<Follower>()), observations_(new QObject(owner)) {
    const auto tell = [this, follower = follower_] {
        if (*follower) (*follower)(value());
    };
    new SettingBinding<bool>(observations_, K::enableMagnification(), [tell](bool) { tell(); });
    new SettingBinding<MagnificationStyle>(observations_, K::magnificationStyle(), [tell](MagnificationStyle) { tell(); });
}

MagnificationModeBinding::~MagnificationModeBinding() {
    *follower_ = {};
    delete observations_.data();
}

MagnificationModeBinding::Mode MagnificationModeBinding::value() const {
    const Defaults& defaults = Defaults::standard();
    if (!defaults.get(K::enableMagnification())) return Mode::none;
    switch (defaults.get(K::magnificationStyle())) {
    case MagnificationStyle::scale: return Mode::normal;
    case MagnificationStyle::wave: return Mode::wavy;
    case MagnificationStyle::bounce: return Mode::bouncy;
    }
    return Mode::normal;
}

void MagnificationModeBinding::setValue(const Mode& mode) {
    Defaults& defaults = Defaults::standard();
    if (mode == Mode::none) {
        defaults.set(K::enableMagnification(), false);
        return;
    }
    defaults.set(K::enableMagnification(), true);
    defaults.set(K::magnificationStyle(), styleOf(mode));
}

void MagnificationModeBinding::follow(Follower follower) { *follower_ = std::move(follower); }

}  // namespace varomint
