#pragma once

#include <string>
#include <string_view>

std::string base64_encode(std::string_view bytes);

// Decodes up to the first character that is not of the Base64 alphabet, padding included.
std::string base64_decode(std::string_view text);
