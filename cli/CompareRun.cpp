#include "CompareRun.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "CheckHost.h"
#include "ClassReport.h"
#include "ClassResults.h"
#include "CompareReport.h"
#ifdef TURTLEDRAW_CLASS_SOURCES
#include "ClassSource.h"
#endif
#include "CompareTarget.h"
#include "Diagnosis.h"
#include "DifferencePicture.h"
#include "Exception.h"
#include "OutputFile.h"
#include "PictureOutput.h"
#include "ProgramCheck.h"
#include "RendererHost.h"
#include "RunRecording.h"
#include "SaveFile.h"
#include "SourceBytes.h"
#include "TurtleRun.h"

namespace {

// A diagnosis reads the whole source, to change it; a source larger than a pupil ever writes
// gets one that changes nothing.
constexpr std::uint64_t kLargestDiagnosedSource = std::uint64_t{16} << 20;

// The source's bytes, read back after its run; nullopt where it is no regular file (a pipe can
// be read only once) or is too large.
std::optional<std::string> SourceText(const std::string& source) {
  const SourceBytes bytes(source);
  if (!bytes.Available() || bytes.Size() > kLargestDiagnosedSource) return std::nullopt;
  std::string text = bytes.Read(0, static_cast<std::size_t>(bytes.Size()));
  if (text.size() != bytes.Size()) return std::nullopt;
  return text;
}

// Line line of the text, from 1, without its line break.
SourceLineLookup LinesOf(const std::optional<std::string>& text) {
  if (!text) return {};
  return [&text = *text](std::uint64_t line) -> std::optional<std::string> {
    std::size_t start = 0;
    for (std::uint64_t at = 1; at < line; ++at) {
      start = text.find('\n', start);
      if (start == std::string::npos) return std::nullopt;
      ++start;
    }
    const std::size_t end = std::min(text.find('\n', start), text.size());
    return text.substr(start, end - start);
  };
}

void WriteWhole(const std::string& path, std::string_view text) {
  TOutputFile file(path);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t piece = std::min(TOutputFile::kBufferSize, text.size() - at);
    std::memcpy(file.Reserve(piece), text.data() + at, piece);
    file.Commit(piece);
    at += piece;
  }
  file.Close();
}

// Counts a check's findings, for the class's page and results, and keeps the first of them for
// the pupil's feedback.
class FindingCounter : public FindingSink {
 public:
  void Add(const Finding& finding) override {
    if (++count_ <= ClassResults::kShownFindings) shown_.push_back(finding);
  }
  std::uint64_t Count() const { return count_; }
  std::vector<Finding> Shown() && { return std::move(shown_); }

 private:
  std::uint64_t count_ = 0;
  std::vector<Finding> shown_;
};

class CompareRun {
 public:
  CompareRun(const RenderOptions& options, const Language& language, const CompareFiles& files)
      : options_(options),
        language_(language),
        files_(files),
        task_(ReadCompareTarget(options)),
        target_(task_.Target, task_.Settings),
        results_(options, language) {}

  int Run() {
    if (!options_.Output.empty()) PreparePicture(options_.Format);
    std::unique_ptr<CompareReport> report =
        options_.Diagnostics == DiagnosticsFormat::Json
            ? MakeJsonCompareReport(stdout, language_, options_.CompareTarget, task_.Settings)
            : MakeTextCompareReport(stdout, language_);
    std::optional<ClassReport> page;
    if (!options_.Report.empty()) page.emplace(options_.CompareTarget, language_, options_.Order);
    bool allMatch = true;
    for (const std::string& source : options_.Sources) {
      try {
#ifdef TURTLEDRAW_CLASS_SOURCES
        if (std::optional<ClassWork> work = ReadClassSource(source)) {
          allMatch = CompareClass(*work, *report, page) && allMatch;
          continue;
        }
#endif
        allMatch = Compare(source, *report, page) && allMatch;
      } catch (const Exception& error) {
        allMatch = false;
        report->Failed(source, error.Message());
        if (page) page->Failed(source, source, error.Message());
        if (results_.Wanted()) {
          PupilOutcome outcome(source, {}, {}, source);
          outcome.Failure = error.Message();
          results_.Add(std::move(outcome), std::nullopt);
        }
        std::fflush(stdout);
        std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
      }
    }
    report->Finish();
    if (page) {
      const std::string html = page->Page();
      SaveFile(options_.Report,
               std::span(reinterpret_cast<const unsigned char*>(html.data()), html.size()));
    }
    results_.Write();
    return allMatch ? 0 : 1;
  }

 private:
  // A program drawn, compared and diagnosed, before it is reported.
  struct Judged {
    TBitmap Picture;
    PictureDifference Difference;
    std::optional<::Diagnosis> Found;  // the diagnosis of a picture that differs
    std::optional<std::string> Text;
    std::uint64_t Findings = 0;
    std::vector<Finding> ShownFindings;
  };

  // text: the source's bytes where the caller has them already, else they are read back.
  Judged Judge(const std::string& source, bool countFindings,
               std::optional<std::string> text = std::nullopt) {
    RunRecording recording(map_);
    Judged judged{DrawAlone(source, files_.CommandFile, &recording), {}, {},
                  text ? std::move(text) : SourceText(source),       0,  {}};
    judged.Difference = target_.Compare(judged.Picture);
    if (!judged.Difference.Matches) {
      // The verdict stands without a diagnosis that could not be made (no memory for it).
      try {
        judged.Found = Diagnosed(judged.Difference, recording, judged.Picture, judged.Text);
      } catch (const Exception&) {
      }
    }
    if (countFindings) {
      FindingCounter counter = CountFindings(source);
      judged.Findings = counter.Count();
      judged.ShownFindings = std::move(counter).Shown();
    }
    return judged;
  }

  void Tell(const SourceName& name, const std::string& pageName, const Judged& judged,
            CompareReport& report, std::optional<ClassReport>& page) {
    const std::string& pupil = name.InClass ? name.Pupil : name.Shown;
    report.Compared(name, judged.Difference, judged.Found, LinesOf(judged.Text));
    if (!options_.Output.empty()) {
      WritePicture(DifferencePicture(judged.Picture, judged.Difference), {}, options_.Format,
                   options_.Output);
    }
    if (page) {
      page->Compared(pupil, pageName, judged.Picture, judged.Difference, judged.Findings,
                     judged.Found);
    }
  }

  // The pupil's best program as the results tell it; the picture with its difference for the
  // feedback is made only where it is wanted.
  void AddResult(PupilOutcome outcome, const Judged& judged) {
    outcome.Difference = judged.Difference;
    outcome.Found = judged.Found;
    outcome.Findings = judged.Findings;
    outcome.Shown = judged.ShownFindings;
    std::optional<TBitmap> difference;
    if (results_.WantsPictures()) difference = DifferencePicture(judged.Picture, judged.Difference);
    results_.Add(std::move(outcome), std::move(difference));
  }

  // Whether the source's picture matches.
  bool Compare(const std::string& source, CompareReport& report, std::optional<ClassReport>& page) {
    const Judged judged = Judge(source, page.has_value() || results_.Wanted());
    Tell(source, source, judged, report, page);
    if (results_.Wanted()) AddResult(PupilOutcome(source, {}, {}, source), judged);
    return judged.Difference.Matches;
  }

#ifdef TURTLEDRAW_CLASS_SOURCES
  // Whether every pupil of the class has a program whose picture matches and nothing of the
  // class was refused. Each pupil's programs are judged alone, the best told first.
  bool CompareClass(const ClassWork& work, CompareReport& report,
                    std::optional<ClassReport>& page) {
    bool allMatch = work.Notes.empty();
    for (const ClassNote& note : work.Notes) {
      const std::string message = Format(note.Text, language_);
      report.Listed(note.Path, message);
      if (page) page->Failed(note.Path, note.Path, message);
    }
    for (const Pupil& pupil : work.Pupils) {
      const std::string shownPupil =
          pupil.Number.empty() ? pupil.Name : pupil.Name + " (" + pupil.Number + ")";
      std::vector<std::pair<const PupilFile*, Judged>> programs;
      PupilOutcome outcome(pupil.Name, pupil.Number, pupil.Folder, {});
      for (const PupilFile& file : pupil.Files) {
        if (!file.IsProgram) continue;
        // A program that cannot be drawn is told as a source that cannot be read; the rest of
        // the class is still judged.
        try {
          WriteWhole(files_.ClassProgram, file.Program);
          programs.emplace_back(&file, Judge(files_.ClassProgram,
                                             page.has_value() || results_.Wanted(), file.Program));
        } catch (const Exception& error) {
          report.Failed({pupil.Name, pupil.Number, file.File}, error.Message());
          if (page) page->Failed(pupil.Name, shownPupil + ", " + file.File, error.Message());
          if (outcome.File.empty()) {
            outcome.File = file.File;
            outcome.Failure = error.Message();
          }
          std::fflush(stdout);
          std::fprintf(stderr, "turtle-render: %s\n", error.Message().c_str());
        }
      }
      std::stable_sort(programs.begin(), programs.end(), [](const auto& one, const auto& other) {
        return JudgedBetter(Judgement(one.second), Judgement(other.second));
      });
      for (const auto& [file, judged] : programs) {
        Tell({pupil.Name, pupil.Number, file->File}, shownPupil + ", " + file->File, judged, report,
             page);
      }
      allMatch = allMatch && !programs.empty() && programs.front().second.Difference.Matches;
      if (results_.Wanted()) {
        if (programs.empty()) {
          results_.Add(std::move(outcome), std::nullopt);
        } else {
          outcome.File = programs.front().first->File;
          outcome.Failure.clear();
          AddResult(std::move(outcome), programs.front().second);
        }
      }
      // An entry that could not be read has its note already.
      for (const PupilFile& file : pupil.Files) {
        if (file.IsProgram || !file.Readable) continue;
        const SourceName name(pupil.Name, pupil.Number, file.File);
        const std::string message = Format(
            Msg("{name}: this file is no program, so it is not judged.").With("name", name.Shown),
            language_);
        report.Listed(name, message);
        if (page) page->Failed(pupil.Name, shownPupil + ", " + file.File, message);
      }
    }
    return allMatch;
  }

  static ProgramJudgement Judgement(const Judged& judged) {
    return {judged.Difference.Matches, judged.Difference.Missing + judged.Difference.Extra};
  }
#endif

  Diagnosis Diagnosed(const PictureDifference& difference, const RunRecording& recording,
                      const TBitmap& picture, const std::optional<std::string>& text) {
    // A source that could not be read back cannot be changed, so no change is confirmed.
    const auto redraw = [&](std::string_view changed) -> std::optional<TBitmap> {
      if (!text) return std::nullopt;
      try {
        WriteWhole(files_.ChangedSource, changed);
        return DrawAlone(files_.ChangedSource, files_.ChangedCommandFile, nullptr);
      } catch (const Exception&) {
        return std::nullopt;
      }
    };
    return Diagnose(
        task_, target_, difference,
        {text ? std::string_view(*text) : std::string_view(), recording, picture, redraw});
  }

  // The source's picture on its own: from white, with the pen as Clear leaves it, and the
  // task's move limit; recorded where a recording is given.
  TBitmap DrawAlone(const std::string& source, const std::string& commandFile,
                    RunRecording* recording) {
    RendererHost host(task_.MoveLimit, nullptr);
    TurtleRunWatch watch;
    if (recording) {
      recording->Attach(host.Canvas());
      watch = {&map_, recording};
    }
    RunTurtleProgram({source, commandFile, DefaultWriteFunction(), CommandFileLimitFor(source)},
                     host, nullptr, watch);
    return host.Bitmap();
  }

  // The check's findings of the source, run alone as it was drawn.
  FindingCounter CountFindings(const std::string& source) {
    FindingCounter counter;
    CheckHost host(task_.MoveLimit);
    ProgramCheck check(source, map_, counter);
    RunTurtleProgram(
        {source, files_.CommandFile, DefaultWriteFunction(), CommandFileLimitFor(source)}, host,
        nullptr, {&map_, &check});
    check.Finish();
    return counter;
  }

  const RenderOptions& options_;
  const Language& language_;
  const CompareFiles& files_;
  const Task task_;
  const ComparisonTarget target_;
  ClassResults results_;
  SourceMap map_;
};

}  // namespace

int CompareSources(const RenderOptions& options, const Language& language,
                   const CompareFiles& files) {
  return CompareRun(options, language, files).Run();
}
