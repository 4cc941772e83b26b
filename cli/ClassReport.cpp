/*
 * Collects a class's results one program at a time and writes them as a single HTML page. Compared
 * and Failed each append an Entry, with pictures already reduced to data URIs and diagnoses
 * already worded in the page's language. Page then sorts pointers to the entries through OrderOf
 * and writes the heading, the count of matches, the lesson's table and a list item per entry.
 * Lesson may be called at any time before Page, and without it the table is simply empty. Page
 * changes nothing, so more entries can be added and the page written again.
 */
#include "ClassReport.h"

#include <algorithm>

#include "Base64.h"
#include "BmpFile.h"
#include "ClassOrder.h"
#include "CompareReport.h"
#include "DifferencePicture.h"
#include "Exception.h"
#include "HtmlText.h"
#include "Thumbnail.h"

#if defined(TURTLEDRAW_EXPORT)
#include "LoadPictureModule.h"
#endif

namespace {

// A PNG where the picture module is at hand, else a BMP; browsers show both.
std::string DataUri(const TBitmap& picture) {
#if defined(TURTLEDRAW_EXPORT)
  std::vector<unsigned char> png;
  // A picture that the module does not turn into a PNG falls through to the BMP below, so the page
  // still gets an image.
  if (LoadPictureModule().Png(picture, png)) return "data:image/png;base64," + EncodeBase64(png);
#endif
  std::vector<unsigned char> bmp;
  WriteBmp(picture, [&bmp](std::span<const unsigned char> piece) {
    bmp.insert(bmp.end(), piece.begin(), piece.end());
    return true;
  });
  return "data:image/bmp;base64," + EncodeBase64(bmp);
}

// The class names here are the ones Page writes on its list items and paragraphs, so a name must
// change in both places. The width of 370px holds the two pictures side by side: 175 pixels each
// and a 1-pixel border around them make 354.
constexpr char kStyle[] =
    "body{font-family:sans-serif;margin:1em}ol{list-style:none;padding:0;display:flex;"
    "flex-wrap:wrap;gap:1em}li{border:2px solid #999;padding:.5em;width:370px}"
    "li.differs{border-color:#e69f00}li.failed{border-color:#d00}li.matches{border-color:#0072b2}"
    "h2{font-size:1em;margin:0 0 .5em;overflow-wrap:anywhere}img{border:1px solid #ccc;"
    "width:175px;height:175px;image-rendering:pixelated}p{margin:.3em 0}"
    "p.count{font-size:1.2em;font-weight:bold}p.diagnosis{font-weight:bold}span.place{font-weight:"
    "normal;color:#555;white-space:nowrap}"
    "p.note{color:#555}table.lesson{border-collapse:collapse;margin:1em 0}table.lesson th,"
    "table.lesson td{border:1px solid #999;padding:.2em .5em;text-align:left}"
    "td.matches{color:#0072b2;font-weight:bold}td.differs{color:#a65f00}td.failed{color:#d00}"
    "td.none{color:#777}";

}  // namespace

ClassReport::ClassReport(std::string target, Language language, ClassOrder order)
    : target_(std::move(target)), language_(std::move(language)), order_(order) {}

// Keeps only the counts, the texts and the two encoded thumbnails, not the bitmap or the
// difference, so the caller may drop both after the call and a large class does not hold full
// pictures in memory.
void ClassReport::Compared(const std::string& pupil, const std::string& name,
                           const TBitmap& picture, const PictureDifference& difference,
                           std::uint64_t findings, const std::optional<Diagnosis>& diagnosis) {
  Entry entry;
  entry.Pupil = pupil;
  entry.Name = name;
  entry.Matches = difference.Matches;
  entry.Missing = difference.Missing;
  entry.Extra = difference.Extra;
  entry.Findings = findings;
  // Both thumbnails show the same part: where the pupil drew and where ink is missing.
  const TBitmap differencePicture = DifferencePicture(picture, difference);
  // The part is taken from the difference picture because the pupil's own picture has no trace of
  // the missing ink and would be cropped without it.
  const PicturePart part = DrawnPart(differencePicture);
  entry.PictureUri = DataUri(Thumbnail(picture, part));
  entry.DifferenceUri = DataUri(Thumbnail(differencePicture, part));
  if (diagnosis) {
    entry.Diagnosis = Format(diagnosis->Text, language_);
    // Place and Note are optional on their own, so a diagnosis may come with a line, a note, both
    // or neither.
    if (diagnosis->Place) entry.DiagnosisLine = diagnosis->Place->Line;
    if (diagnosis->Note) entry.DiagnosisNote = Format(*diagnosis->Note, language_);
  }
  entries_.push_back(std::move(entry));
}

// Matches and the counts keep their defaults, so a failed program never counts as a match and
// failed ones are ordered among themselves by their shown name. The message is stored as plain
// text and escaped in Page.
void ClassReport::Failed(const std::string& pupil, const std::string& name,
                         const std::string& message) {
  Entry entry;
  entry.Pupil = pupil;
  entry.Name = name;
  entry.Error = message;
  entries_.push_back(std::move(entry));
}

std::string ClassReport::MatchCount() const {
  // Failed programs are part of the total: 28 entries with 3 failed and 12 matching are reported
  // as 12 of 28.
  const auto matches = static_cast<std::uint64_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Matches; }));
  // TRANSLATORS: how many of the class's pictures match the task's, at the top of the page.
  return Format(MsgPlural("{count} of {total} matches", "{count} of {total} match", matches)
                    .With("total", static_cast<std::int64_t>(entries_.size())),
                language_);
}

std::string ClassReport::DiagnosisParagraphs(const Entry& entry) const {
  // Without a diagnosis the result is empty, so Page can append it unconditionally.
  if (!entry.Diagnosis) return "";
  std::string paragraphs = "<p class=\"diagnosis\">" + EscapedHtml(*entry.Diagnosis);
  if (entry.DiagnosisLine) {
    // TRANSLATORS: where in the pupil's program the diagnosis points.
    const Message place =
        Msg("line {line}").With("line", static_cast<std::int64_t>(*entry.DiagnosisLine));
    paragraphs += " <span class=\"place\">" + EscapedHtml(Format(place, language_)) + "</span>";
  }
  paragraphs += "</p>\n";
  if (entry.DiagnosisNote)
    paragraphs += "<p class=\"note\">" + EscapedHtml(*entry.DiagnosisNote) + "</p>\n";
  return paragraphs;
}

std::string ClassReport::Page() const {
  std::vector<OrderKey> keys;
  for (const Entry& entry : entries_) {
    // The values fill OrderKey by position, so they must follow the order of its fields. A key has
    // the same index as its entry, which is what lets the indices from OrderOf pick from entries_
    // below.
    keys.push_back({entry.Pupil, entry.Name, entry.Error.has_value(), entry.Matches,
                    entry.Missing + entry.Extra, entry.Findings});
  }
  // Pointers spare copying the entries with their long data URIs, and they stay valid because
  // entries_ does not change while the page is written.
  std::vector<const Entry*> sorted;
  for (const std::size_t at : OrderOf(keys, order_, language_.Code))
    sorted.push_back(&entries_[at]);

  const std::string title =
      Format(Msg("The class's pictures compared with {target}").With("target", target_), language_);
  // Texts are escaped as they are put in, but lessonTable_ already holds HTML from
  // LessonTableHtml, and escaping it would show its tags as text.
  std::string page = "<!DOCTYPE html>\n<html lang=\"" + EscapedHtml(language_.Code) +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + EscapedHtml(title) +
                     "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
                     EscapedHtml(title) + "</h1>\n<p class=\"count\">" + EscapedHtml(MatchCount()) +
                     "</p>\n" + lessonTable_ + "<ol>\n";
  for (const Entry* entry : sorted) {
    // The error is tested first, since a failed entry also has Matches false and would otherwise
    // be shown as differing.
    const char* kind = entry->Error ? "failed" : entry->Matches ? "matches" : "differs";
    page += "<li class=\"" + std::string(kind) + "\">\n<h2>" + EscapedHtml(entry->Name) + "</h2>\n";
    if (entry->Error) {
      page += "<p>" + EscapedHtml(*entry->Error) + "</p>\n</li>\n";
      // A failed entry has no pictures or verdict, so its list item is closed here and the rest is
      // skipped.
      continue;
    }
    const std::string pictureAlt =
        Format(Msg("What {name} draws").With("name", entry->Name), language_);
    const std::string differenceAlt =
        Format(Msg("The difference: missing in blue, extra in orange"), language_);
    page += "<img src=\"" + entry->PictureUri + "\" alt=\"" + EscapedHtml(pictureAlt) + "\">\n";
    page +=
        "<img src=\"" + entry->DifferenceUri + "\" alt=\"" + EscapedHtml(differenceAlt) + "\">\n";
    // VerdictMessage takes a PictureDifference, which the entry did not keep, so one is put
    // together from the three stored values.
    PictureDifference difference;
    difference.Matches = entry->Matches;
    difference.Missing = entry->Missing;
    difference.Extra = entry->Extra;
    page +=
        "<p>" + EscapedHtml(Format(VerdictMessage(entry->Name, difference), language_)) + "</p>\n";
    page += DiagnosisParagraphs(*entry);
    page += "<p>" +
            EscapedHtml(Format(MsgPlural("The check has {count} finding.",
                                         "The check has {count} findings.", entry->Findings),
                               language_)) +
            "</p>\n</li>\n";
  }
  return page + "</ol>\n</body>\n</html>\n";
}
