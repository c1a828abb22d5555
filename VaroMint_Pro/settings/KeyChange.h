#pragma once

namespace varomint {

// One notification of a key observation, both values as a read would return them (a removed
// or undecodable entry gives the default).
template <typename T>
struct KeyChange {
    T oldValue;
    T newValue;
    bool initial = false;
};

}  // namespace varomint
