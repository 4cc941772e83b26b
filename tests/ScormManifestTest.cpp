// The SCORM package's manifest as both front ends write it: the paths it can list and how, and
// the packages it refuses. The whole manifest against the packaging rules is read by
// tests/scorm/check-scorm-package.
#include "ScormManifest.h"

#include <gtest/gtest.h>

namespace {

TEST(ScormManifest, PathsOutsideThePackageAreRefused) {
  const struct {
    const char* path;
    bool listed;
  } cases[] = {
      {"index.html", true},     {"icons/icon-192.png", true},
      {"a b/č.svg", true},      {"", false},
      {"/etc/passwd", false},   {"../page.js", false},
      {"icons/../../x", false}, {"./index.html", false},
      {"icons//a", false},      {"icons/", false},
      {"a\\b", false},          {"a\nb", false},
  };
  for (const auto& [path, listed] : cases) {
    EXPECT_EQ(IsScormPath(path), listed) << path;
    const ScormPackage package{"lesson", "Title", {"index.html", path}};
    if (listed) {
      EXPECT_NO_THROW(WriteScormManifest(package)) << path;
    } else {
      EXPECT_THROW(WriteScormManifest(package), EScormPathError) << path;
    }
  }
}

TEST(ScormManifest, NamesAreEscapedAsUrisAndTitlesAsText) {
  const std::string manifest =
      WriteScormManifest({"l1", "A & <b> \"c\"\x01", {"index.html", "a b/č.svg", "index.html"}});
  EXPECT_NE(manifest.find("<file href=\"a%20b/%C4%8D.svg\"/>"), std::string::npos);
  EXPECT_NE(manifest.find("<title>A &amp; &lt;b&gt; &quot;c&quot;</title>"), std::string::npos);
  // A file given twice is listed once.
  EXPECT_EQ(manifest.find("<file href=\"index.html\"/>"),
            manifest.rfind("<file href=\"index.html\"/>"));
}

TEST(ScormManifest, APackageWithoutItsPageOrWithABadIdIsRefused) {
  EXPECT_THROW(WriteScormManifest({"lesson", "T", {"page.js"}}), Exception);
  for (const char* id : {"", "a b", "a<b", "\"x\""}) {
    EXPECT_THROW(WriteScormManifest({id, "T", {"index.html"}}), Exception) << id;
  }
}

}  // namespace
