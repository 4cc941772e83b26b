// The language a report is written in, and how a message becomes a sentence in it. English is
// the messages' own language and needs no catalogue; every other language is a catalogue built
// into the program from po/.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Catalogue.h"
#include "Message.h"

struct Language {
  std::string Code = "en";
  const Catalogue* Messages = nullptr;  // nullptr: English
};

// The language of a code ("cs", "cs_CZ"), or English where no catalogue is built in for it.
Language LanguageNamed(const std::string& code);

// The language GNU gettext would choose from the environment, whether or not the locale is
// installed: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty is the locale;
// none, C, POSIX or C.* mean English; otherwise the languages of LANGUAGE, then the locale's
// own, are tried in turn, and the first with a catalogue is used.
using EnvironmentLookup = std::function<const char*(const char* name)>;
Language LanguageFromEnvironment(const EnvironmentLookup& environment);

// The message's sentence in the language: its translation (the English where the catalogue has
// none), with each {name} that names an argument replaced by that argument's value.
std::string Format(const Message& message, const Language& language);
