#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingsvalues/IconGestureBindings.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace varomint {

// A binding passed on to a control whose changes a second listener hears too, after the
// control: a control keeps the one follower a binding has, so the page listens through this.
// [main]
template <typename T>
class ObservedBinding final : public corvalle::ValueBinding<T> {
public:
    ObservedBinding(std::shared_ptr<corvalle::ValueBinding<T>> inner, std::function<void(const T&)> observer)
        : inner_(std::move(inner)), observer_(std::move(observer)) {}

    T value() const override { return inner_->value(); }
    void setValue(const T& value) override { inner_->setValue(value); }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override {
        inner_->follow([observer = observer_, follower = std::move(follower)](const T& value) {
            if (follower) follower(value);
            if (observer) observer(value);
        });
    }

private:
    std::shared_ptr<corvalle::ValueBinding<T>> inner_;
    std::function<void(const T&)> observer_;
};

// A hover category's switch over the set of categories hover leaves alone: on while the set
// lacks the word. Writing puts the word in or takes it out and writes the whole set back, so
// words this switch does not know stay in it. [main]
class HoverCategoryBinding final : public corvalle::ValueBinding<bool> {
public:
    HoverCategoryBinding(std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> excluded, QString word)
        : excluded_(std::move(excluded)), word_(std::move(word)) {}

    bool value() const override { return !excluded_->value().contains(word_); }
    void setValue(const bool& on) override {
        QSet<QString> set = excluded_->value();
        if (on) set.remove(word_);
        else set.insert(word_);
        excluded_->setValue(set);
    }
    void follow(Follower follower) override {
        excluded_->follow([word = word_, follower = std::move(follower)](const QSet<QString>& set) {
            if (follower) follower(!set.contains(word));
        });
    }

private:
    std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> excluded_;
    QString word_;
};

// One gesture's action within the stored gesture record: a change writes the whole record
// back with the other gestures as they were. [main]
class GestureActionBinding final : public corvalle::ValueBinding<IconGestureAction> {
public:
    using Field = IconGestureAction IconGestureBindings::*;

    GestureActionBinding(std::shared_ptr<corvalle::ValueBinding<IconGestureBindings>> bindings, Field field)
        : bindings_(std::move(bindings)), field_(field) {}

    IconGestureAction value() const override { return bindings_->value().*field_; }
    void setValue(const IconGestureAction& action) override {
        IconGestureBindings record = bindings_->value();
        record.*field_ = action;
        bindings_->setValue(record);
    }
    void follow(Follower follower) override {
        bindings_->follow([field = field_, follower = std::move(follower)](const IconGestureBindings& record) {
            if (follower) follower(record.*field);
        });
    }

private:
    std::shared_ptr<corvalle::ValueBinding<IconGestureBindings>> bindings_;
    Field field_;
};

}  // namespace varomint
