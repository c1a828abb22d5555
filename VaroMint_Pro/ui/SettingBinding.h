#pragma once

#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace varomint {

// A widget's hold on one setting: it reads the key, writes it, and hears every later write on
// the main queue (whatever thread wrote), until the owner goes. Main thread.
//
//     auto* radius = new SettingBinding(panel, SettingsKeys::panelCornerRadius(),
//                                       [panel](double) { panel->update(); });
template <StoredValue T>
class SettingBinding : public QObject {
public:
    using OnChange = std::function<void(const T&)>;

    SettingBinding(QObject* owner, const SettingsKey<T>& key, OnChange onChange = {},
                   const Defaults& defaults = Defaults::standard())
        : QObject(owner), key_(key), defaults_(defaults), onChange_(std::move(onChange)), alive_(std::make_shared<bool>(true)) {
        platform::Queue& main = platform::Platform::current().executor().main();
        std::weak_ptr<bool> alive = alive_;
        QPointer<SettingBinding> self(this);
        observation_ = defaults_.observe(key_, {}, [alive, self, &main](const KeyChange<T>& change) {
            main.post([alive, self, value = change.newValue] {
                if (alive.lock() && self && self->onChange_) self->onChange_(value);
            });
        });
    }
    ~SettingBinding() override { observation_.cancel(); }

    T value() const { return defaults_.get(key_); }
    void setValue(const T& value) const { defaults_.set(key_, value); }

private:
    const SettingsKey<T>& key_;
    const Defaults& defaults_;
    OnChange onChange_;
    std::shared_ptr<bool> alive_;
    platform::Subscription observation_;
};

}  // namespace varomint
