#pragma once

namespace varomint {

// One visitor of a variant out of several lambdas, one per alternative.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace varomint
