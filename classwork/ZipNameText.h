// The names inside a ZIP as text: UTF-8 where they are valid UTF-8 (the UTF-8 flag's names, and
// most tools' today), otherwise the bytes of CP852, the code page in which Windows' own ZIP tool
// writes names on a Czech system.
#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view bytes);
std::string ZipNameText(std::string_view raw);
