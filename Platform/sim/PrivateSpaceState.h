#pragma once

#include <QtGlobal>

namespace platform::sim {

// Private space ids start here, apart from the managed ones.
inline constexpr quint64 kFirstPrivateSpaceId = 1000001;

// A private space (SLSSpaceCreate, the bridged create operation): in no display's list of
// managed spaces. Its windows show only while it is shown.
struct PrivateSpaceState {
    quint64 id = 0;
    qint32 level = 0;
    bool shown = false;

    bool operator==(const PrivateSpaceState&) const = default;
};

}  // namespace platform::sim
