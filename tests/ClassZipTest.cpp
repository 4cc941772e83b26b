// Classes handed over as ZIPs, made here in memory: the pupils and programs read out of each
// layout, and hostile or broken archives, which keep what could be read and name the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClassWork.h"
#include "ClassZip.h"
#include "support/ZipBuilder.h"

namespace {

// "Name #Number: file (program|other)" per file, for a table's expected lines.
std::vector<std::string> Listing(const ClassWork& work) {
  std::vector<std::string> lines;
  // Lines follow the order of pupils and of their files, so comparing two listings checks the
  // grouping and the order too.
  for (const Pupil& pupil : work.Pupils) {
    for (const PupilFile& file : pupil.Files) {
      // A program shows its whole text after " = ", so the expected lines check the content as
      // well. The other two endings keep apart a file that was read but is no program and one
      // whose content could not be read.
      lines.push_back(pupil.Name + (pupil.Number.empty() ? "" : " #" + pupil.Number) + ": " +
                      file.File +
                      (file.IsProgram  ? " = " + file.Program
                       : file.Readable ? " (other)"
                                       : " (unread)"));
    }
  }
  return lines;
}

// One archive given by its members, and the lines that Listing must make of it; Layout only names
// the row when it fails.
struct LayoutCase {
  const char* Layout;
  std::vector<ZipMember> Members;
  std::vector<std::string> Listing;
};

TEST(ClassZip, ReadsThePupilsOfEachLayout) {
  // The inner archive becomes a member of a pupil's folder further down. Its files must be listed
  // under the inner ZIP's own name, as "prace.zip/domecek/dum.txt", and the photo in it must be
  // told from the program just as it would be outside.
  const std::string nested =
      MakeZip({{"domecek/dum.txt", "f(3)"}, {"domecek/foto.jpg", "\xFF\xD8"}});
  // The third value of a member, where given, makes the builder store the name's bytes without the
  // UTF-8 flag. The reader then has to tell the encoding from the bytes: E6 and D8 are "Š" and "ě"
  // in CP852, while the unflagged "Dvořáková" is valid UTF-8 and stays as it is.
  const LayoutCase cases[] = {
      {"Moodle up to 4.0",
       {{"Jan Novák_101_assignsubmission_file_/domecek.txt", "f(1)"},
        {"Eva Malá_102_assignsubmission_file_/soubor.txt", "f(2)"}},
       {"Jan Novák #101: domecek.txt = f(1)", "Eva Malá #102: soubor.txt = f(2)"}},
      {"Moodle from 4.1",
       {{"Jan Novák_101_assignsubmission_file/domecek.txt", "f(1)"}},
       {"Jan Novák #101: domecek.txt = f(1)"}},
      {"Moodle's flat form",
       {{"Jan Novák_101_assignsubmission_file_domecek.txt", "f(1)"}},
       {"Jan Novák #101: domecek.txt = f(1)"}},
      {"online text",
       {{"Eva Malá_102_assignsubmission_onlinetext_/onlinetext.html", "<p>f(1)</p><p>ri(9)</p>"}},
       {"Eva Malá #102: onlinetext.html = f(1)\nri(9)\n"}},
      {"blind marking",
       {{"Participant_7788_assignsubmission_file_/a.txt", "f(1)"}},
       {"Participant #7788: a.txt = f(1)"}},
      {"teams",
       {{"Skupina A-Jan Novák_101_assignsubmission_file_/a.txt", "f(1)"},
        {"Skupina B_55_assignsubmission_file/a.txt", "f(2)"}},
       {"Skupina A-Jan Novák #101: a.txt = f(1)", "Skupina B #55: a.txt = f(2)"}},
      {"a folder per pupil",
       {{"Petr Svoboda/soubor.txt", "f(1)"}, {"Anna/soubor.txt", "f(2)"}},
       {"Petr Svoboda: soubor.txt = f(1)", "Anna: soubor.txt = f(2)"}},
      {"CP852 names without the UTF-8 flag",
       {{"Dvo\xFD\xA0kov\xA0_103_assignsubmission_file_/d\xA0m.txt", "f(1)", true},
        {"\xE6t\xD8p\xA0nek/a.txt", "f(2)", true}},
       {"Dvořáková #103: dám.txt = f(1)", "Štěpánek: a.txt = f(2)"}},
      {"UTF-8 names without the flag",
       {{"Dvořáková/a.txt", "f(1)", true}},
       {"Dvořáková: a.txt = f(1)"}},
      {"a ZIP inside the ZIP",
       {{"Jan Novák_101_assignsubmission_file_/prace.zip", nested}},
       {"Jan Novák #101: prace.zip/domecek/dum.txt = f(3)",
        "Jan Novák #101: prace.zip/domecek/foto.jpg (other)"}},
      {"files that are no programs",
       {{"Jan/zprava.docx", "PK"},
        {"Jan/obrazek.png", "\x89PNG"},
        {"Jan/ukol.pdf", "%PDF"},
        {"Jan/binarni.txt", std::string("\x01\x02\0", 3)}},
       {"Jan: zprava.docx (other)", "Jan: obrazek.png (other)", "Jan: ukol.pdf (other)",
        "Jan: binarni.txt (other)"}},
      {"several programs for one pupil",
       {{"Jan_101_assignsubmission_file_/prvni.txt", "f(1)"},
        {"Jan_101_assignsubmission_file_/druhy", "f(2)"}},
       {"Jan #101: prvni.txt = f(1)", "Jan #101: druhy = f(2)"}},
  };
  for (const LayoutCase& example : cases) {
    SCOPED_TRACE(example.Layout);
    const std::string zip = MakeZip(example.Members);
    ASSERT_TRUE(IsZip(zip));
    const ClassWork work = TakeClass(ReadClassZip(zip, "class.zip"));
    EXPECT_EQ(Listing(work), example.Listing);
    // The message is put together only when the check fails, and then there is a first note to
    // show; front() on an empty list would be undefined.
    EXPECT_TRUE(work.Notes.empty()) << work.Notes.front().Text.Id;
  }
}

TEST(ClassZip, HonoursTheUtf8Flag) {
  const std::string zip = MakeFlaggedZip({{"Dvořáková_103_assignsubmission_file/dům.txt", "f(1)"}});
  // The general purpose flags of the first entry's local header: bit 11 is the UTF-8 flag.
  ASSERT_GT(zip.size(), 8u);
  // The flags are the two bytes at offsets 6 and 7, low byte first, so bit 11 is bit 3 of the
  // second byte, 0x08. Without this check the test could pass on an unflagged archive, whose UTF-8
  // names are recognised anyway.
  ASSERT_TRUE(static_cast<unsigned char>(zip[7]) & 0x08);
  const ClassWork work = TakeClass(ReadClassZip(zip, "class.zip"));
  EXPECT_EQ(Listing(work), std::vector<std::string>{"Dvořáková #103: dům.txt = f(1)"});
}

// A ZIP64 archive: libarchive's writer makes one with "zip64".
TEST(ClassZip, ReadsZip64) {
  const std::string zip = MakeZip({{"Jan/a.txt", "f(1)"}}, "zip:zip64");
  const ClassWork work = TakeClass(ReadClassZip(zip, "class.zip"));
  EXPECT_EQ(Listing(work), std::vector<std::string>{"Jan: a.txt = f(1)"});
}

// NotedPaths and NotedWords run in parallel, one pair for each expected note. Kept may be shorter
// than KeptFiles, so a row with thousands of files lists only the first few.
struct HostileCase {
  const char* What;
  std::string Zip;
  ClassZipLimits Limits;
  std::size_t KeptFiles;                // how many files were read
  std::vector<std::string> Kept;        // the listing of the first of them
  std::vector<std::string> NotedPaths;  // where each message points
  std::vector<std::string> NotedWords;  // a word of each message's sentence
};

// Each entry gets a pupil of its own, numbered from 0, so the name in a note tells exactly where
// reading stopped.
std::vector<ZipMember> ManyEntries(int count) {
  std::vector<ZipMember> members;
  for (int at = 0; at < count; ++at)
    members.push_back({"Pupil " + std::to_string(at) + "/a.txt", "f(1)"});
  return members;
}

TEST(ClassZip, HostileArchivesKeepWhatWasReadAndNameTheRest) {
  // Stored without compression, Eva's 5000 bytes really fill the end of the archive. The truncated
  // case cuts off 2000 bytes, which takes the central directory and part of her file, but leaves
  // Jan's entry before it whole.
  const std::string good = MakeZip({{"Jan/a.txt", "f(1)"}, {"Eva/b.txt", std::string(5000, 'x')}},
                                   "zip:compression=store");
  // 48 MiB of one repeated character pack into very little, so the entry is noted for how much it
  // grows.
  const std::string zeros(std::size_t{48} << 20, '0');
  ClassZipLimits small;
  // Only this limit is lowered. The 5 MiB member goes over it, and as it is stored uncompressed it
  // does not grow at all, so the note must come from the size and not from the growth.
  small.ProgramBytes = 4 << 20;
  // An entry over a limit ends the reading: it gets a note but no file, and Eva's entry after it
  // is not listed. An encrypted or damaged entry does stay in the list, as unread. Of 10002
  // entries the first 10000 are kept and only the next, Pupil 10000, is noted, so Pupil 10001 gets
  // no note of its own. When the data is no archive, the note points to the ZIP itself.
  const std::vector<HostileCase> cases = {
      {"a bomb",
       MakeZip({{"Jan/a.txt", "f(1)"}, {"Jan/bomba.txt", zeros}, {"Eva/b.txt", "f(2)"}}),
       {},
       1,
       {"Jan: a.txt = f(1)"},
       {"Jan/bomba.txt"},
       {"grows"}},
      {"more programs than the limit",
       MakeZip({{"Jan/a.txt", "f(1)"},
                {"Jan/velky.txt", std::string(5 << 20, 'f')},
                {"Eva/b.txt", "f(2)"}},
               "zip:compression=store"),
       small,
       1,
       {"Jan: a.txt = f(1)"},
       {"Jan/velky.txt"},
       {"MiB"}},
      {"an encrypted entry",
       MakeZip({{"Jan/a.txt", "f(1)"}}, "zip:encryption=zipcrypt", "heslo"),
       {},
       1,
       {"Jan: a.txt (unread)"},
       {"Jan/a.txt"},
       {"encrypted"}},
      {"a truncated archive",
       good.substr(0, good.size() - 2000),
       {},
       2,
       {"Jan: a.txt = f(1)", "Eva: b.txt (unread)"},
       {"Eva/b.txt"},
       {"damaged"}},
      {"names that climb out or start at the root",
       MakeZip({{"../../etc/a.txt", "f(1)"}, {"/tmp/b.txt", "f(2)"}}),
       {},
       2,
       {"etc: a.txt = f(1)", "tmp: b.txt = f(2)"},
       {},
       {}},
      {"more entries than the limit",
       MakeZip(ManyEntries(10002), "zip:compression=store"),
       {},
       10000,
       {"Pupil 0: a.txt = f(1)", "Pupil 1: a.txt = f(1)"},
       {"Pupil 10000/a.txt"},
       {"more than"}},
      {"no ZIP at all", "PK\x03\x04 not really", {}, 0, {}, {"class.zip"}, {"damaged"}},
  };
  for (const HostileCase& example : cases) {
    SCOPED_TRACE(example.What);
    const ClassWork work = TakeClass(ReadClassZip(example.Zip, "class.zip", example.Limits));
    std::vector<std::string> kept = Listing(work);
    // The full count is checked before the list is cut to the part that the row spells out.
    EXPECT_EQ(kept.size(), example.KeptFiles);
    // The smaller of the two sizes is taken because resize would otherwise fill a list that is too
    // short with empty lines.
    kept.resize(std::min(kept.size(), example.Kept.size()));
    EXPECT_EQ(kept, example.Kept);
    // The notes must match in number before the loop uses their positions in both expected lists.
    ASSERT_EQ(work.Notes.size(), example.NotedPaths.size());
    for (std::size_t at = 0; at < work.Notes.size(); ++at) {
      EXPECT_EQ(work.Notes[at].Path, example.NotedPaths[at]);
      // Only one telling word is looked for, so a sentence can be reworded as long as it keeps
      // that word.
      EXPECT_NE(std::string(work.Notes[at].Text.Id).find(example.NotedWords[at]), std::string::npos)
          << work.Notes[at].Text.Id;
    }
  }
}

}  // namespace
