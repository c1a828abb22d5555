#pragma once

#include "VaroMint_Pro/previews/WindowEventState.h"

#include <QObject>

#include <utility>

namespace varomint {

// The one copy of what the preview service keeps from the library's events, shared by the
// owner bookkeeping and the two window rules; every change is announced, unfiltered.
class WindowEventStateStore : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const WindowEventState& state() const { return state_; }

    template <typename F>
    void mutate(F&& change) {
        std::forward<F>(change)(state_);
        emit changed();
    }

signals:
    void changed();

private:
    WindowEventState state_;
};

}  // namespace varomint
