// A message's arguments as a JSON object, as the JSON reports give them beside the message's id,
// so that a reader can make the sentence in a language of its own.
#pragma once

#include <nlohmann/json.hpp>

#include "Message.h"

nlohmann::ordered_json MessageArgumentsJson(const Message& message);
