#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorModel.h"

#include <QMetaObject>

#include <functional>
#include <memory>

namespace varomint {

// One field of the slot editor's state as the value of a settings control: the control reads
// and writes the field and hears when the state changes it. [main]
template <typename T>
class SlotEditorFieldBinding final : public corvalle::ValueBinding<T> {
public:
    SlotEditorFieldBinding(ActionButtonSlotEditorModel& model, std::function<T()> get, std::function<void(const T&)> set)
        : model_(model), get_(std::move(get)), set_(std::move(set)) {}
    ~SlotEditorFieldBinding() override { QObject::disconnect(connection_); }

    T value() const override { return get_(); }
    void setValue(const T& value) override { set_(value); }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override {
        QObject::disconnect(connection_);
        connection_ = QObject::connect(&model_, &ActionButtonSlotEditorModel::changed, &model_,
                                       [this, follower = std::move(follower), last = get_()]() mutable {
                                           T now = get_();
                                           if (now == last) return;
                                           last = now;
                                           if (follower) follower(now);
                                       });
    }

private:
    ActionButtonSlotEditorModel& model_;
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    QMetaObject::Connection connection_;
};

template <typename T>
std::shared_ptr<corvalle::ValueBinding<T>> slotEditorField(ActionButtonSlotEditorModel& model, std::function<T()> get,
                                                           std::function<void(const T&)> set) {
    return std::make_shared<SlotEditorFieldBinding<T>>(model, std::move(get), std::move(set));
}

}  // namespace varomint
