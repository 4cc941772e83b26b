// Messages in the reader's language: the language the environment asks for, the catalogue's
// plural rule, and a message made into its sentence.
#include "Language.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A variable missing from the map is unset, which is not the same as one present with an empty
// value; the table has rows for both.
struct EnvironmentCase {
  std::map<std::string, std::string> variables;
  std::string language;
};

class LanguageFromEnvironmentTable : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageFromEnvironmentTable, ChoosesAsGettextDoes) {
  const auto& variables = GetParam().variables;
  // The lookup stands in for getenv, so the test neither reads nor changes the real environment.
  // It returns null for an unset variable, and otherwise a pointer into the map of the test's
  // parameter, which outlives the call.
  const Language language = LanguageFromEnvironment([&](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
  EXPECT_EQ(language.Code, GetParam().language);
  // English is the language the messages are written in, so it has no catalogue and its Messages
  // is null; Czech must have one.
  EXPECT_EQ(language.Messages != nullptr, GetParam().language != "en");
}

// LANGUAGE counts only when the locale is set and is not C or POSIX, which is why the first four
// rows stay English. Its list is tried from the left: "de:cs" gives Czech, as there is no German
// catalogue. LC_ALL goes before LC_MESSAGES, but an empty LC_ALL counts as unset.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageFromEnvironmentTable,
    testing::Values(EnvironmentCase{{{"LANGUAGE", "cs:en"}}, "en"},
                    EnvironmentCase{{{"LC_ALL", "C"}, {"LANGUAGE", "cs"}}, "en"},
                    EnvironmentCase{{{"LANG", "C.UTF-8"}, {"LANGUAGE", "cs"}}, "en"},
                    EnvironmentCase{{{"LANG", "POSIX"}, {"LANGUAGE", "cs"}}, "en"},
                    EnvironmentCase{{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "cs:en"}}, "cs"},
                    EnvironmentCase{{{"LANG", "cs_CZ.UTF-8"}}, "cs"},
                    EnvironmentCase{{{"LANG", "cs_CZ.UTF-8@euro"}}, "cs"},
                    EnvironmentCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:cs"}}, "cs"},
                    EnvironmentCase{{{"LANG", "de_DE.UTF-8"}}, "en"},
                    EnvironmentCase{{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "cs_CZ.UTF-8"}}, "en"},
                    EnvironmentCase{{{"LC_ALL", ""}, {"LC_MESSAGES", "cs_CZ.UTF-8"}}, "cs"},
                    EnvironmentCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "en"},
                    EnvironmentCase{{}, "en"}));

TEST(PluralRule, CzechFormsAndRulesWithRemainders) {
  const PluralRule czech("nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;");
  EXPECT_EQ(czech.Forms(), 3);
  // The Czech rule looks at the whole number and not at its last digit, so 22 takes form 2 and not
  // form 1 as 2 does.
  const std::pair<std::uint64_t, int> forms[] = {{0, 2}, {1, 0},  {2, 1},  {4, 1},
                                                 {5, 2}, {22, 2}, {100, 2}};
  for (const auto& [count, form] : forms) EXPECT_EQ(czech.FormFor(count), form) << count;

  const PluralRule polish(
      "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
  // Here the remainders decide. 22 ends in 2 and 22%100 is at least 20, so it takes form 1; 12
  // ends in 2 as well, but 12 is neither below 10 nor at least 20, so it takes form 2. 104 and 112
  // repeat this past a hundred.
  const std::pair<std::uint64_t, int> polishForms[] = {{1, 0},  {2, 1},  {5, 2},   {12, 2},
                                                       {22, 1}, {25, 2}, {104, 1}, {112, 2}};
  for (const auto& [count, form] : polishForms) EXPECT_EQ(polish.FormFor(count), form) << count;

  const PluralRule single("nplurals=1; plural=0;");
  EXPECT_EQ(single.FormFor(7), 0);
}

// What cannot be read is the English rule, and a form past the last is the last.
TEST(PluralRule, UnreadableRuleIsEnglishAndFormsStayInRange) {
  for (const char* header : {"", "nplurals=2; plural=n !=;", "nplurals=3; plural=(n==1 ? 0 : 1;",
                             "plural=n==1;", "nplurals=INTEGER; plural=EXPRESSION;"}) {
    const PluralRule rule(header);
    EXPECT_EQ(rule.Forms(), 2) << header;
    EXPECT_EQ(rule.FormFor(1), 0) << header;
    EXPECT_EQ(rule.FormFor(3), 1) << header;
  }
  // With n = 1 the first rule gives 6, which is brought down to the last form, 1. The second
  // divides by zero and must not crash; its 1 fits a quotient taken as 0, since !0 is 1, whereas
  // the English rule would give 0 for this count.
  EXPECT_EQ(PluralRule("nplurals=2; plural=n+5;").FormFor(1), 1);
  EXPECT_EQ(PluralRule("nplurals=2; plural=!(n/0);").FormFor(1), 1);
}

TEST(Format, ArgumentsFillTheirPlacesAndTheLanguagesBracesStay) {
  // The argument itself contains "{note}", which must come out as it is: a value put into the
  // sentence is not searched again for places to fill.
  const Message message = Msg("There are no comments: put '{word}' inside if(0){ }, or delete it.")
                              .With("word", "# a {note}");
  EXPECT_EQ(Format(message, {}),
            "There are no comments: put '# a {note}' inside if(0){ }, or delete it.");
  EXPECT_EQ(Format(message, LanguageNamed("cs")),
            "Komentáře tu nejsou: dej '# a {note}' dovnitř if(0){ } nebo to smaž.");
  EXPECT_EQ(Format(Msg("'{' is never closed: add '}' after its commands."), {}),
            "'{' is never closed: add '}' after its commands.");
  EXPECT_EQ(Format(Msg("It becomes {number}.").With("number", -2147483648LL), {}),
            "It becomes -2147483648.");
  // A message the catalogue does not know stays English; a place with no argument stays.
  EXPECT_EQ(Format(Msg("no such {thing}"), LanguageNamed("cs")), "no such {thing}");
}

TEST(Format, PluralsByTheLanguagesRule) {
  auto warnings = [](std::uint64_t count, const Language& language) {
    // The number is given once, to MsgPlural, which uses it both to choose the form and to fill
    // {count}; only the file is added by With.
    return Format(MsgPlural("{file}: {count} warning", "{file}: {count} warnings", count)
                      .With("file", "a.txt"),
                  language);
  };
  EXPECT_EQ(warnings(1, {}), "a.txt: 1 warning");
  EXPECT_EQ(warnings(0, {}), "a.txt: 0 warnings");
  EXPECT_EQ(warnings(2, LanguageNamed("cs")), "a.txt: 2 nálezy");
  EXPECT_EQ(warnings(22, LanguageNamed("cs")), "a.txt: 22 nálezů");
}

TEST(Language, NamedByCodeWithTerritoryOrEncoding) {
  EXPECT_EQ(LanguageNamed("cs").Code, "cs");
  EXPECT_EQ(LanguageNamed("cs_CZ.UTF-8").Code, "cs");
  // Both names must lead to the very same catalogue, as the pointers are compared and not the
  // contents.
  EXPECT_EQ(LanguageNamed("cs").Messages, LanguageNamed("cs_CZ").Messages);
  EXPECT_EQ(LanguageNamed("xx").Code, "en");
  EXPECT_EQ(LanguageNamed("").Messages, nullptr);
}

// A catalogue that is no catalogue holds nothing, whatever its bytes.
TEST(Catalogue, DamagedBytesHoldNothing) {
  // The length is passed along with the bytes because they contain zeros, at which a plain C
  // string would end.
  const std::string damaged[] = {"", "short", std::string(28, '\0'),
                                 std::string("\xde\x12\x04\x95\0\0\0\0\xff\xff\xff\xff"
                                             "\x1c\0\0\0\x1c\0\0\0\0\0\0\0\0\0\0\0",
                                             28)};
  for (const std::string& bytes : damaged) {
    const Catalogue catalogue(bytes);
    EXPECT_TRUE(catalogue.Empty());
    EXPECT_EQ(catalogue.Find("x"), std::nullopt);
  }
}

}  // namespace
