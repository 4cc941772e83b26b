// The table of kinds of finding: the manual page lists every kind, by its name and in the
// table's order, and no other; names are unique and written as the JSON report gives them.
#include "FindingKinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

// The names of the manual page's list of kinds, under "kind" in its JSON REPORT section.
std::vector<std::string> KindsOfTheManualPage() {
  const std::string page =
      ReadBytes((std::filesystem::path(SOURCE_DIR) / "man" / "turtle-render.1").string());
  const std::size_t begin = page.find("a stable name of what was found, one of:");
  const std::size_t end = page.find("More may come; a reader should show a kind", begin);
  if (begin == std::string::npos || end == std::string::npos) return {};
  const std::string list = page.substr(begin, end - begin);
  std::vector<std::string> names;
  const std::regex entry(R"(\n\.TP\n\.B ([a-z0-9\\-]+)\n)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), entry);
       it != std::sregex_iterator(); ++it) {
    names.push_back(std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
  }
  return names;
}

TEST(FindingKinds, ManualPageListsEveryKindInTheTablesOrder) {
  std::vector<std::string> table;
  for (const FindingKindRow& row : FindingKinds()) table.push_back(row.Name);
  EXPECT_EQ(KindsOfTheManualPage(), table);
}

TEST(FindingKinds, NamesAreUniqueSmallLettersAndHyphens) {
  std::set<std::string> seen;
  for (const FindingKindRow& row : FindingKinds()) {
    EXPECT_TRUE(seen.insert(row.Name).second) << row.Name;
    EXPECT_TRUE(std::regex_match(row.Name, std::regex("[a-z][a-z0-9]*(-[a-z0-9]+)+"))) << row.Name;
    EXPECT_EQ(&RowOf(row.Kind), &row) << row.Name;
  }
}

}  // namespace
