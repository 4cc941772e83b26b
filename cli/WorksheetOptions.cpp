/*
 * Turns down option combinations that cannot make a worksheet, the first failing check throwing,
 * and sets the format to PDF only once all have passed.
 */
#include "WorksheetOptions.h"

#include <algorithm>
#include <cctype>

namespace {

bool NamesPdf(const std::string& output) {
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole string is the name.
  const std::string name = output.substr(output.rfind('/') + 1);
  const std::string pdf = ".pdf";
  // Strictly longer, so "out/.pdf", with nothing before the ending, is refused.
  return name.size() > pdf.size() &&
         std::equal(pdf.begin(), pdf.end(), name.end() - pdf.size(), [](char wanted, char given) {
           return wanted == std::tolower(static_cast<unsigned char>(given));
         });
}

}  // namespace

void CheckWorksheetOptions(RenderOptions& options, std::optional<PictureFormat> format) {
  if (options.WithSolutions && !options.Worksheet) {
    throw EUsageError(Msg("--with-solutions goes with --worksheet"));
  }
  if (!options.Worksheet) return;
  // --worksheet goes alone and writes a PDF, to a file or to standard output.
  if (options.Check || options.Trace || !options.CompareTarget.empty() || options.MakeTask ||
      options.MakeLesson) {
    throw EUsageError(
        Msg("--worksheet goes with none of --check, --trace, --compare, --make-task and "
            "--make-lesson"));
  }
  if (options.Output.empty()) {
    throw EUsageError(Msg("--worksheet needs the sheet's name (-o SHEET.pdf)"));
  }
  // An absent --format passes, while another format is refused and not overridden; "-" has no
  // ending to check.
  if ((format && *format != PictureFormat::Pdf) ||
      (options.Output != "-" && !NamesPdf(options.Output))) {
    throw EUsageError(Msg("a worksheet is a PDF: name it SHEET.pdf"));
  }
  options.Format = PictureFormat::Pdf;
}
