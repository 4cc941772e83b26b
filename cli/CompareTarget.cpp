/*
 * Turns the bytes of the --compare target into a Task or a Lesson. The content decides what the
 * target is, not its extension: a lesson file is recognised by ReadCompareLesson, a task file or a
 * picture by ReadCompareTarget. Failures of the task, lesson and PNG readers are rethrown as
 * ETargetError, so the caller has one type to catch and a text that can still be translated.
 */
#include "CompareTarget.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "BmpReader.h"
#include "Language.h"
#include "TaskFile.h"

#if defined(TURTLEDRAW_EXPORT)
#include "LoadPictureModule.h"
#endif

namespace {

// An empty file gives an empty vector; nullopt is kept for a file that cannot be opened or breaks
// off with a read error.
std::optional<std::vector<unsigned char>> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The size is compared first, as std::equal would read past the end of a file shorter than the
// signature.
bool IsPng(const std::vector<unsigned char>& bytes) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= sizeof kSignature &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Gives nullopt for bytes that are no readable picture, which the caller words as a wrong kind of
// file, and throws where there is a more exact reason to tell.
std::optional<TBitmap> ReadPicture(const std::vector<unsigned char>& bytes,
                                   const std::string& name) {
  if (!IsPng(bytes)) return ReadBmp(bytes);
#if defined(TURTLEDRAW_EXPORT)
  DecodedPng png;
  try {
    if (!LoadPictureModule().ReadPng(bytes, png)) return std::nullopt;
  } catch (const Exception& error) {
    throw ETargetError(Msg("cannot read the target {name}: {reason}")
                           .With("name", name)
                           .With("reason", error.Message()));
  }
  TBitmap picture(png.Width, png.Height);
  // The decoded pixels lie without gaps, so at width 700 row 2 starts at pixel 1400. The cast
  // comes before the product to keep it out of int arithmetic.
  for (int y = 0; y < png.Height; ++y) {
    std::copy_n(png.Pixels.data() + static_cast<std::size_t>(y) * png.Width, png.Width,
                picture.Row(y));
  }
  return picture;
#else
  throw ETargetError(Msg("this turtle-render was built without PNG: save the target {name} as BMP")
                         .With("name", name));
#endif
}

}  // namespace

// The base class is initialised before text_, so the text is formatted before it is moved from.
ETargetError::ETargetError(::Message text) : Exception(Format(text, {})), text_(std::move(text)) {}

Task ReadCompareTarget(const RenderOptions& options) {
  const std::string& name = options.CompareTarget;
  const auto bytes = ReadWhole(name);
  if (!bytes) throw ETargetError(Msg("cannot open the target {name}").With("name", name));
  Task task;
  if (LooksLikeTaskFile({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
    try {
      task = ReadTaskFile({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, name);
    } catch (const ETaskFileError& error) {
      throw ETargetError(error.Text());
    }
  } else {
    auto picture = ReadPicture(*bytes, name);
    if (!picture) {
      throw ETargetError(
          Msg("{name} is neither a task file nor a BMP or PNG picture").With("name", name));
    }
    task.Target = std::move(*picture);
    // Only a picture takes the command line's move limit; a task file's own limit stays.
    task.MoveLimit = options.MoveLimit;
  }
  if (task.Target.Width() != TBitmap::kDefaultSize ||
      task.Target.Height() != TBitmap::kDefaultSize) {
    throw ETargetError(Msg("the target {name} is {width} x {height} pixels, not 700 x 700")
                           .With("name", name)
                           .With("width", task.Target.Width())
                           .With("height", task.Target.Height()));
  }
  // Applied last, so a value given on the command line wins over the task file's, while one not
  // given leaves it alone.
  if (options.Tolerance) task.Settings.Tolerance = *options.Tolerance;
  if (options.Allowance) task.Settings.Allowance = *options.Allowance;
  return task;
}

std::optional<Lesson> ReadCompareLesson(const RenderOptions& options) {
  const std::string& name = options.CompareTarget;
  const auto bytes = ReadWhole(name);
  if (!bytes) throw ETargetError(Msg("cannot open the target {name}").With("name", name));
  // A view into bytes, which must stay alive until ReadLessonFile has returned.
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!LooksLikeLessonFile(text)) return std::nullopt;
  try {
    return ReadLessonFile(text, name);
  } catch (const ELessonFileError& error) {
    throw ETargetError(error.Text());
  }
}
