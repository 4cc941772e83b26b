/*
 * Turns a message's arguments into JSON strings and numbers in their order, a phrase staying as
 * its untranslated id.
 */
#include "MessageJson.h"

nlohmann::ordered_json MessageArgumentsJson(const Message& message) {
  // Made an object at once, so that no arguments give {} and not null.
  nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
  for (const MessageArgument& argument : message.Arguments) {
    if (const auto* text = std::get_if<std::string>(&argument.Value)) {
      arguments[argument.Name] = *text;
    } else {
      arguments[argument.Name] = std::get<std::int64_t>(argument.Value);
    }
  }
  return arguments;
}
