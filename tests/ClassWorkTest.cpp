// The class's rules: whose each entry is, which entries are programs, and the program of
// Moodle's online text.
#include <gtest/gtest.h>

#include "ClassWork.h"
#include "OnlineText.h"
#include "PupilPlace.h"
#include "ZipNameText.h"

namespace {

// Follows a pupil's work from the path of an entry to the program that counts. PlaceOf splits a
// path into pupil, number and file, while ZipNameText and ProgramOfOnlineText turn raw name bytes
// and Moodle's HTML into plain text. TakeClass brings these together: it groups the entries by
// pupil and marks the files that are programs, and JudgedBetter then puts judged programs in
// order. PlaceCase is one row of the path tables, where an empty Number means that the path gave
// none.
struct PlaceCase {
  const char* Path;
  const char* Name;
  const char* Number;
  const char* File;
  bool OnlineText;
};

TEST(PupilPlace, NamesThePupilOfEachLayout) {
  // In a Moodle name the number is the digits right before "_assignsubmission_", so
  // "Jan_Novák_101" gives Jan and 101 and the part between is not in the name. File keeps the
  // folders below the pupil's own, as in "ukol/domecek.txt". Without a Moodle name the first
  // folder is the pupil, and a loose file gives its name without the extension, though File still
  // keeps it.
  const PlaceCase cases[] = {
      // Moodle's folders, up to 4.0 and from 4.1
      {"Jan Novák_101_assignsubmission_file_/domecek.txt", "Jan Novák", "101", "domecek.txt",
       false},
      {"Jan Novák_101_assignsubmission_file/domecek.txt", "Jan Novák", "101", "domecek.txt", false},
      {"Jan Novák_101_assignsubmission_file_/ukol/domecek.txt", "Jan Novák", "101",
       "ukol/domecek.txt", false},
      // the flat form
      {"Jan Novák_101_assignsubmission_file_domecek.txt", "Jan Novák", "101", "domecek.txt", false},
      // online text, folder and flat
      {"Eva Malá_102_assignsubmission_onlinetext_/onlinetext.html", "Eva Malá", "102",
       "onlinetext.html", true},
      {"Eva Malá_102_assignsubmission_onlinetext/onlinetext.html", "Eva Malá", "102",
       "onlinetext.html", true},
      // blind marking and teams, up to 4.0 and from 4.1
      {"Participant_7788_assignsubmission_file_/a.txt", "Participant", "7788", "a.txt", false},
      {"Skupina A-Jan Novák_101_assignsubmission_file_/a.txt", "Skupina A-Jan Novák", "101",
       "a.txt", false},
      {"Skupina A_55_assignsubmission_file/a.txt", "Skupina A", "55", "a.txt", false},
      // the name is everything before the first "_"
      {"Jan_Novák_101_assignsubmission_file_/a.txt", "Jan", "101", "a.txt", false},
      // no number before the plugin: a folder named so by a teacher
      {"Jan Novák_assignsubmission_file_/a.txt", "Jan Novák_assignsubmission_file_", "", "a.txt",
       false},
      // a folder per pupil, and loose files
      {"Petr Svoboda/soubor.txt", "Petr Svoboda", "", "soubor.txt", false},
      {"Petr Svoboda/domecek/soubor.txt", "Petr Svoboda", "", "domecek/soubor.txt", false},
      {"anna.txt", "anna", "", "anna.txt", false},
      {"petr", "petr", "", "petr", false},
      // names in other Unicode forms are NFC: "á" as "a" and a combining acute
      {"Jan Nova\xCC\x81k/a.txt", "Jan Novák", "", "a.txt", false},
  };
  for (const PlaceCase& example : cases) {
    SCOPED_TRACE(example.Path);
    const PupilPlace place = PlaceOf(example.Path);
    EXPECT_EQ(place.Name, example.Name);
    EXPECT_EQ(place.Number, example.Number);
    EXPECT_EQ(place.File, example.File);
    EXPECT_EQ(place.OnlineText, example.OnlineText);
  }
}

// The name must stay exact, with or without the last "_", because FeedbackFolders gives feedback
// back under it. A loose file has no folder, so Folder is empty and the pupil's name has to serve
// there.
TEST(PupilPlace, KeepsThePupilsFolderAsTheDownloadNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Jan Novák_101_assignsubmission_file_/domecek.txt", "Jan Novák_101_assignsubmission_file_"},
      {"Jan Novák_101_assignsubmission_file/ukol/a.txt", "Jan Novák_101_assignsubmission_file"},
      // the flat form: the folder the download as folders makes
      {"Jan Novák_101_assignsubmission_file_domecek.txt", "Jan Novák_101_assignsubmission_file_"},
      {"Eva Malá_102_assignsubmission_onlinetext_onlinetext.html",
       "Eva Malá_102_assignsubmission_onlinetext_"},
      {"Petr Svoboda/soubor.txt", "Petr Svoboda"},
      {"anna.txt", ""},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(PlaceOf(path).Folder, folder) << path;
}

// The parts are skipped, not resolved: "Petr/../../soubor.txt" still belongs to Petr, where
// resolving it would climb out of his folder and lose whose file it is. A leading "/" is just an
// empty part in front. When nothing is left, as with "..", the path itself serves as name and
// file.
TEST(PupilPlace, PassesOverEmptyAndDotParts) {
  const PlaceCase cases[] = {
      {"../x.txt", "x", "", "x.txt", false},
      {"../../Jan Novák_101_assignsubmission_file_/a.txt", "Jan Novák", "101", "a.txt", false},
      {"./Petr//./soubor.txt", "Petr", "", "soubor.txt", false},
      {"Petr/../../soubor.txt", "Petr", "", "soubor.txt", false},
      {"/absolutni/a.txt", "absolutni", "", "a.txt", false},
      {"..", "..", "", "..", false},
  };
  for (const PlaceCase& example : cases) {
    SCOPED_TRACE(example.Path);
    const PupilPlace place = PlaceOf(example.Path);
    EXPECT_EQ(place.Name, example.Name);
    EXPECT_EQ(place.Number, example.Number);
    EXPECT_EQ(place.File, example.File);
  }
}

TEST(OnlineText, ReadsTheProgramOutOfTheHtml) {
  const struct {
    const char* Html;
    const char* Program;
  } cases[] = {
      {"<p>f(100)</p><p>ri(90)</p>", "f(100)\nri(90)\n"},
      {"f(100)<br>ri(90)<br />l(2){f(1)}", "f(100)\nri(90)\nl(2){f(1)}"},
      {"<P dir=\"ltr\">f(1)</P>\r\n<p>c(&quot;red&quot;)</p>", "f(1)\nc(\"red\")\n"},
      {"<p>a &lt; b &amp;&amp; c &gt; d&nbsp;e</p>", "a < b && c > d e\n"},
      {"<p>&#345;&#xE1;&#X10D; &bogus; & alone</p>", "řáč &bogus; & alone\n"},
      {"<pre>f(1)\nri(2)</pre>", "f(1)\nri(2)\n"},
      {"<p>f(1)", "f(1)"},
      {"<p>cut <span", "cut "},
      {"&#0;&#99999999;&#xD800;", "\xEF\xBF\xBD&#99999999;\xEF\xBF\xBD"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Html);
    // Character references work in decimal and in hex with either x. Code 0 and the surrogate D800
    // become U+FFFD, while an unknown name or a number beyond Unicode stays as it was typed.
    EXPECT_EQ(ProgramOfOnlineText(example.Html), example.Program);
  }
}

TEST(ZipNameText, KeepsUtf8AndReadsOtherBytesAsCp852) {
  // A name that is valid UTF-8 is kept, and otherwise its bytes are read as CP852: FD is "ř" and
  // A0 is "á", which gives "Dvořáková". The check has to be strict, since C0 AF is an overlong
  // form of "/", and a lenient decoder would put a new path separator into the name.
  const struct {
    const char* Raw;
    const char* Text;
  } cases[] = {
      {"Dvořáková", "Dvořáková"},
      {"Dvo\xFD\xA0kov\xA0", "Dvořáková"},
      {"\x8E\x9F\xA7\xE7\xD8\x85\xEC\xA1\x82\xA3", "Äčžšěůýíéú"},
      {"\xAC\xB7\xD2\xE6\xFC\xA6\x9B\xD5", "ČĚĎŠŘŽŤŇ"},
      // overlong, surrogate and cut sequences are no UTF-8
      {"\xC0\xAF", "└»"},
      {"\xED\xA0\x80", "ÝáÇ"},
      {"ab\xC5", "ab┼"},
      {"plain.txt", "plain.txt"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.Raw);
    EXPECT_EQ(ZipNameText(example.Raw), example.Text);
  }
}

TEST(TakeClass, GroupsThePupilsFilesAndTellsProgramsFromOtherFiles) {
  ClassEntries entries;
  // Eva's entries lie in two folders, one for online text and one for files, and must still make
  // one pupil, as name and number agree. The entry "Petr/" is only a folder and gives no file. The
  // name "binary.txt" looks like a program, but its bytes do not; the length 6 keeps the two zero
  // bytes, which would otherwise end the string.
  entries.Entries = {
      {"Jan Novák_101_assignsubmission_file_/domecek.txt", "f(100)\n"},
      {"Jan Novák_101_assignsubmission_file_/obrazek.png", ""},
      {"Jan Novák_101_assignsubmission_file_/pokus", "ri(90)\n"},
      {"Eva Malá_102_assignsubmission_onlinetext_/onlinetext.html", "<p>f(1)</p>"},
      {"Eva Malá_102_assignsubmission_file_/zadani.docx", ""},
      {"Eva Malá_102_assignsubmission_file_/binary.txt", std::string("PK\x03\x04\0\0", 6)},
      {"Petr/", ""},
      {"Petr/soubor.txt", "f(2)\n"},
  };
  // Notes from reading the archive must come through unchanged, even though no pupil belongs to
  // them.
  entries.Notes = {{"x.zip", Msg("{path}: this entry is encrypted, so it cannot be read.")}};
  const ClassWork work = TakeClass(entries);
  ASSERT_EQ(work.Pupils.size(), 3u);
  const struct {
    const char* Name;
    const char* Number;
    std::vector<std::tuple<const char*, bool, const char*>> Files;
  } expected[] = {
      {"Jan Novák",
       "101",
       {{"domecek.txt", true, "f(100)\n"},
        {"obrazek.png", false, ""},
        {"pokus", true, "ri(90)\n"}}},
      {"Eva Malá",
       "102",
       {{"onlinetext.html", true, "f(1)\n"},
        {"zadani.docx", false, ""},
        {"binary.txt", false, ""}}},
      {"Petr", "", {{"soubor.txt", true, "f(2)\n"}}},
  };
  // The pupils are compared by position, so their order is checked as well: they come in the order
  // of their first entries, and each pupil's files in the order of the entries.
  for (std::size_t at = 0; at < std::size(expected); ++at) {
    const Pupil& pupil = work.Pupils[at];
    SCOPED_TRACE(pupil.Name);
    EXPECT_EQ(pupil.Name, expected[at].Name);
    EXPECT_EQ(pupil.Number, expected[at].Number);
    // This has to stop the test on a mismatch, because the loop below indexes the expected files
    // by the pupil's own count.
    ASSERT_EQ(pupil.Files.size(), expected[at].Files.size());
    for (std::size_t file = 0; file < pupil.Files.size(); ++file) {
      const auto& [name, isProgram, program] = expected[at].Files[file];
      EXPECT_EQ(pupil.Files[file].File, name);
      EXPECT_EQ(pupil.Files[file].IsProgram, isProgram) << name;
      EXPECT_EQ(pupil.Files[file].Program, program) << name;
    }
  }
  ASSERT_EQ(work.Notes.size(), 1u);
  EXPECT_EQ(work.Notes[0].Path, "x.zip");
}

// Outer folders are passed over only when all entries share them and Moodle's folders lie inside.
// Petr Svoboda's folder is shared too, but holds only "domecek" and "pokus", so it stays the
// pupil. With 7A and 7B side by side nothing is shared, and 7A becomes a pupil although a Moodle
// folder lies in it.
TEST(TakeClass, LooksThroughAFolderAroundMoodlesFolders) {
  const struct {
    std::vector<const char*> Paths;
    std::vector<std::tuple<const char*, const char*, const char*>> Pupils;  // name, number, folder
  } cases[] = {
      {{"7A-Domecek-4242/", "7A-Domecek-4242/Jan Novák_101_assignsubmission_file_/domecek.txt",
        "7A-Domecek-4242/Eva Malá_102_assignsubmission_file/a.txt"},
       {{"Jan Novák", "101", "Jan Novák_101_assignsubmission_file_"},
        {"Eva Malá", "102", "Eva Malá_102_assignsubmission_file"}}},
      // two folders around, and the flat form inside them
      {{"stazene/7A/Jan Novák_101_assignsubmission_file_domecek.txt"},
       {{"Jan Novák", "101", "Jan Novák_101_assignsubmission_file_"}}},
      // a single pupil's folder, with folders of the pupil's own, is no folder around a class
      {{"Petr Svoboda/domecek/soubor.txt", "Petr Svoboda/pokus/soubor.txt"},
       {{"Petr Svoboda", "", "Petr Svoboda"}}},
      // entries in different folders: nothing is passed over
      {{"7A/Jan Novák_101_assignsubmission_file_/a.txt", "7B/b.txt"},
       {{"7A", "", "7A"}, {"7B", "", "7B"}}},
  };
  for (const auto& example : cases) {
    // The last path names the case, as the first may be only the outer folder.
    SCOPED_TRACE(example.Paths.back());
    ClassEntries entries;
    // All entries get the same text, even the bare folder "7A-Domecek-4242/", so the paths alone
    // decide the result. That folder entry must not turn into a third pupil.
    for (const char* path : example.Paths) entries.Entries.push_back({path, "f(1)\n"});
    const ClassWork work = TakeClass(entries);
    ASSERT_EQ(work.Pupils.size(), example.Pupils.size());
    for (std::size_t at = 0; at < example.Pupils.size(); ++at) {
      const auto& [name, number, folder] = example.Pupils[at];
      EXPECT_EQ(work.Pupils[at].Name, name);
      EXPECT_EQ(work.Pupils[at].Number, number);
      EXPECT_EQ(work.Pupils[at].Folder, folder);
    }
  }
}

TEST(TakeClass, MayBeProgramReadsTextAndOnlineTextOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"a.txt", true},
      {"A.TXT", true},
      {"Jan/pokus", true},
      {"a.docx", false},
      {"a.png", false},
      {"a.pdf", false},
      {"stranka.html", false},
      {"Eva_1_assignsubmission_onlinetext_/onlinetext.html", true},
      {"Eva_1_assignsubmission_file_/stranka.html", false},
      {"7A/Eva_1_assignsubmission_onlinetext/onlinetext.html", true},
      {".hidden", true},
  };
  for (const auto& [path, may] : cases) EXPECT_EQ(MayBeProgram(path), may) << path;
}

TEST(TakeClass, TheBestProgramIsAMatchThenTheFewestPixelsMissingAndExtra) {
  std::vector<ProgramJudgement> judged = {{false, 30}, {true, 0}, {false, 2}, {true, 0}};
  // The stable sort keeps equal programs in the order they were handed in, so of two matches the
  // earlier one stays first. The expected order of the pixel counts is 0, 0, 2, 30.
  std::stable_sort(judged.begin(), judged.end(), JudgedBetter);
  EXPECT_TRUE(judged[0].Matches);
  EXPECT_TRUE(judged[1].Matches);
  EXPECT_EQ(judged[2].MissingAndExtra, 2u);
  EXPECT_EQ(judged[3].MissingAndExtra, 30u);
}

TEST(TakeClass, AProgramThatCouldNotBeDrawnGoesAfterEveryOther) {
  // One row asks about a single ordered pair, which a sorted list would not show as directly.
  struct Case {
    ProgramJudgement One;
    ProgramJudgement Other;
    bool OneBetter;
  };
  // Failure is weighed before the match: a drawn program that is 5000 pixels off beats a failed
  // one marked as a match with 0. The second row is the first one turned round and must give the
  // opposite answer. Two equal judgements give false, which std::stable_sort requires of its
  // comparison. Between two failed programs the match decides again.
  const Case cases[] = {
      {{false, 5000, false}, {true, 0, true}, true},
      {{true, 0, true}, {false, 5000, false}, false},
      {{false, 0, true}, {false, 0, true}, false},
      {{true, 0, true}, {false, 0, true}, true},
  };
  for (const Case& one : cases)
    EXPECT_EQ(JudgedBetter(one.One, one.Other), one.OneBetter)
        << one.One.Matches << one.One.Failed << " vs " << one.Other.Matches << one.Other.Failed;
}

}  // namespace
