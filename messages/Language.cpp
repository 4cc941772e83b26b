/*
 * Chooses a language from a code or the environment and writes messages in it.
 * LanguageFromEnvironment joins the wanted names into one list and tries them in turn with
 * LanguageNamed, which asks BuiltIn for a catalogue under the full name and then the bare
 * language. Format looks the text up in that catalogue, falls back on the English, and puts the
 * arguments in place of their names.
 */
#include "Language.h"

#include <map>
#include <memory>
#include <vector>

#include "BuiltInCatalogues.h"

namespace {

// The built-in catalogues, each read once when first asked for.
const Catalogue* BuiltIn(const std::string& code) {
  // Nothing is removed from the map and each catalogue has its own allocation, so the pointers
  // handed out in Language stay valid as the map grows.
  static std::map<std::string, std::unique_ptr<Catalogue>> read;
  if (const auto found = read.find(code); found != read.end()) return found->second.get();
  for (std::size_t i = 0; i < kBuiltInCataloguesCount; ++i) {
    const EmbeddedCatalogue& embedded = kBuiltInCatalogues[i];
    if (code != embedded.Code) continue;
    auto catalogue = std::make_unique<Catalogue>(
        std::string_view(reinterpret_cast<const char*>(embedded.Bytes), embedded.Size));
    return read.emplace(code, std::move(catalogue)).first->second.get();
  }
  return nullptr;
}

// "cs_CZ.UTF-8@euro": "cs_CZ", then "cs".
std::vector<std::string> CandidatesOf(const std::string& entry) {
  std::string name = entry.substr(0, entry.find_first_of(".@"));
  std::vector<std::string> candidates;
  if (name.empty()) return candidates;
  candidates.push_back(name);
  if (const auto territory = name.find('_'); territory != std::string::npos) {
    candidates.push_back(name.substr(0, territory));
  }
  return candidates;
}

std::string Lookup(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value ? value : "";
}

}  // namespace

Language LanguageNamed(const std::string& code) {
  for (const std::string& candidate : CandidatesOf(code)) {
    if (const Catalogue* catalogue = BuiltIn(candidate)) return {candidate, catalogue};
  }
  return {};
}

Language LanguageFromEnvironment(const EnvironmentLookup& environment) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Lookup(environment, name);
    if (!locale.empty()) break;
  }
  // Decided before LANGUAGE is read, so LC_ALL=C gives English whatever LANGUAGE says.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
  std::string wanted = Lookup(environment, "LANGUAGE");
  // LANGUAGE "de:cs" with the locale "cs_CZ.UTF-8" gives "de:cs:cs_CZ.UTF-8", the locale last.
  wanted += (wanted.empty() ? "" : ":") + locale;
  // An empty entry has no candidates and is passed over; the last entry ends at the list's end,
  // and start then moves beyond it and stops the loop.
  for (std::size_t start = 0; start <= wanted.size();) {
    const std::size_t end = std::min(wanted.find(':', start), wanted.size());
    const Language language = LanguageNamed(wanted.substr(start, end - start));
    if (language.Messages) return language;
    start = end + 1;
  }
  return {};
}

std::string Format(const Message& message, const Language& language) {
  std::string_view text = message.PluralId && message.Count != 1 ? message.PluralId : message.Id;
  if (language.Messages) {
    const auto translated = message.PluralId
                                ? language.Messages->FindPlural(message.Id, message.Count)
                                : language.Messages->Find(message.Id);
    if (translated) text = *translated;
  }
  std::string sentence;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '{') {
      const std::size_t close = text.find('}', at);
      // An unclosed brace gets an empty name, which matches no argument, so it is copied as it
      // stands.
      const std::string_view name =
          close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
      const MessageArgument* argument = nullptr;
      for (const MessageArgument& candidate : message.Arguments) {
        if (!name.empty() && candidate.Name == name) argument = &candidate;
      }
      // Braces that name no argument are the language's own: if(0){ }.
      if (argument) {
        if (const auto* word = std::get_if<std::string>(&argument->Value)) {
          // The id points into message's own argument, which outlives the inner call; that call
          // has no arguments, so braces in a phrase stay as they are.
          sentence += argument->Phrase ? Format(Msg(word->c_str()), language) : *word;
        } else {
          sentence += std::to_string(std::get<std::int64_t>(argument->Value));
        }
        // The loop's ++at then steps past the closing brace; the value put in is not scanned for
        // names itself.
        at = close;
        continue;
      }
    }
    sentence += text[at];
  }
  return sentence;
}
