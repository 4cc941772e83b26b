// Base64 (RFC 4648, with padding), for pixel runs inside a task file's JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string EncodeBase64(const std::vector<unsigned char>& bytes);

// nullopt when the text is not base64.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text);
