/*
 * Numbers the agent types from 0, so that a type can index per-type tables.
 */
#pragma once

#include <cstdint>

namespace bc::platform {

enum class NavAgentType : std::uint8_t { Person, Car };

inline constexpr int kNavAgentTypeCount = 2;

inline constexpr int navAgentTypeIndex(NavAgentType type) { return static_cast<int>(type); }

}  // namespace bc::platform
