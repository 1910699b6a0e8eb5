#pragma once

#include <string_view>

namespace engine {

// The schemes a request may be redirected to, as curl's protocol list: the web only, and from
// https only https, so that a redirect never drops what the scheme promised.
const char* redirectProtocolsFor(std::string_view url);

}  // namespace engine
