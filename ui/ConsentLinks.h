#pragma once

namespace bc {

// The addresses the consent screens and prompts open: the game's own pages
// and the privacy policies of the advertising networks behind the provider.
// Fixed with the build, as the store listing and the policies are.
namespace ConsentLinks {
inline constexpr const char* privacy = "https://brindlecove.example/privacy";
inline constexpr const char* terms = "https://brindlecove.example/terms";
inline constexpr const char* adNetworks[3] = {
    "https://ads-provider.example/privacy",
    "https://ad-network-one.example/privacy",
    "https://ad-network-two.example/privacy",
};
inline constexpr const char* storePage = "https://store.example/app/brindlecove";
inline constexpr const char* socialPage = "https://www.instagram.com/brindlecove";
}  // namespace ConsentLinks

}  // namespace bc
