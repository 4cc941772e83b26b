// Arbitrary bytes as a pupil's attempt at the house task, drawn with its run recorded and, where
// it does not match, diagnosed: every place lies on its line from column 1 on, the edits stand
// in source order inside the source, a whole-picture kind's change drawn matches, and every
// sentence is made in English and Czech.
#include <cstdint>
#include <cstdio>
#include <string>

#include "Diagnosis.h"
#include "Exception.h"
#include "FuzzScratch.h"
#include "Language.h"
#include "RenderOptions.h"
#include "RendererHost.h"
#include "RunRecording.h"
#include "TurtleRun.h"

namespace {

// Enough for every move a fuzzer's input of a few kilobytes can make, yet no endless run.
constexpr std::int32_t kMoveLimit = 2000;
constexpr const char* kHouse =
    "p(2) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(90) f(100) ri(30) f(100) ri(120) "
    "f(100)";

void WriteFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  Require(std::fclose(file) == 0);
}

// The source drawn alone from white, as turtle-render --compare draws it.
TBitmap Draw(const ScratchFolder& folder, std::string_view source, const TurtleRunWatch& watch = {},
             RunRecording* recording = nullptr) {
  const std::string path = folder.File("program.txt");
  WriteFile(path, source);
  RendererHost host(kMoveLimit, nullptr);
  if (recording) recording->Attach(host.Canvas());
  RunTurtleProgram(
      {path, folder.File("data.txt"), DefaultWriteFunction(), CommandFileLimitFor(path)}, host,
      nullptr, watch);
  return host.Bitmap();
}

bool WellPlaced(const std::optional<FindingPlace>& place) {
  return !place || (place->Line >= 1 && place->Column >= 1 && place->EndColumn >= place->Column);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder folder("fuzz-diagnosis");
  static Task task = [] {
    Task house;
    house.Target = Draw(folder, kHouse);
    house.MoveLimit = kMoveLimit;
    return house;
  }();
  static const ComparisonTarget target(task.Target, task.Settings);
  static const Language english = LanguageNamed("en"), czech = LanguageNamed("cs");
  const std::string source(reinterpret_cast<const char*>(data), size);

  SourceMap map;
  RunRecording recording(map);
  TBitmap picture;
  try {
    picture = Draw(folder, source, {&map, &recording}, &recording);
  } catch (const Exception&) {
    return 0;  // a source the run refuses is not judged
  }
  const PictureDifference difference = target.Compare(picture);
  if (difference.Matches) return 0;
  const auto redraw = [](std::string_view changed) -> std::optional<TBitmap> {
    return Draw(folder, changed);
  };
  const Diagnosis diagnosis =
      Diagnose(task, target, difference, {source, recording, picture, redraw});

  Require(WellPlaced(diagnosis.Place) && WellPlaced(diagnosis.Turn));
  std::uint64_t previous = 0;
  for (const SourceEdit& edit : diagnosis.Edits) {
    Require(edit.Begin >= previous && edit.Begin <= edit.End && edit.End <= source.size());
    Require(WellPlaced(edit.Place));
    previous = edit.End;
  }
  switch (diagnosis.Kind) {
    case DiagnosisKind::Mirrored:
    case DiagnosisKind::Turned:
    case DiagnosisKind::Scaled:
    case DiagnosisKind::Shifted:
      Require(!diagnosis.Edits.empty());
      Require(target.Compare(Draw(folder, ApplyEdits(source, diagnosis.Edits))).Matches);
      break;
    default:
      break;
  }
  for (const Language* language : {&english, &czech}) {
    Require(!Format(diagnosis.Text, *language).empty());
    if (diagnosis.Note) Require(!Format(*diagnosis.Note, *language).empty());
  }
  return 0;
}
