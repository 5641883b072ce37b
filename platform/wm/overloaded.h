#pragma once

// Overloaded{lambdas...}: one visitor for std::visit made of several lambdas.

namespace evap::platform {

template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace evap::platform
