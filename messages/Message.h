// A sentence for the reader, made in the reader's language only when it is shown: its id in the
// message catalogue (the English sentence, with {name} where a value goes) and those values.
// Msg and MsgPlural are the marks by which scripts/update-po finds every id in the code.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct MessageArgument {
  std::string Name;
  std::variant<std::string, std::int64_t> Value;
  // The string is a message id of its own (a phrase such as "at the top left"), put in the
  // reader's language with the sentence.
  bool Phrase = false;
};

struct Message {
  const char* Id = "";
  const char* PluralId = nullptr;  // for a message whose words follow a count
  std::uint64_t Count = 0;         // the count that picks the plural form
  std::vector<MessageArgument> Arguments;

  Message& With(const char* name, std::string text) {
    Arguments.push_back({name, std::move(text), false});
    return *this;
  }
  Message& With(const char* name, std::int64_t number) {
    Arguments.push_back({name, number, false});
    return *this;
  }
  // phrase: a Msg without arguments of its own.
  Message& WithPhrase(const char* name, const Message& phrase) {
    Arguments.push_back({name, std::string(phrase.Id), true});
    return *this;
  }
};

inline Message Msg(const char* id) {
  return Message{id, nullptr, 0, {}};
}

inline Message MsgPlural(const char* singular, const char* plural, std::uint64_t count) {
  Message message{singular, plural, count, {}};
  message.With("count", static_cast<std::int64_t>(count));
  return message;
}
