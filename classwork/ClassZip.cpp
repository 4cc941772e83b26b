#include "ClassZip.h"

#include <archive.h>
#include <archive_entry.h>

#include <locale.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ClassWork.h"
#include "ZipNameText.h"

namespace {

using ArchivePointer = std::unique_ptr<archive, decltype(&archive_read_free)>;

std::string ErrorOf(archive* reader) {
  const char* error = archive_error_string(reader);
  return error ? ZipNameText(error) : std::string();
}

// A name with the UTF-8 flag comes as UTF-8 and one without it as its bytes, both as the
// "pathname": libarchive converts a flagged name to the locale's character set, which is why the
// reading is done in a UTF-8 locale.
std::string EntryName(archive_entry* entry) {
  if (const char* name = archive_entry_pathname(entry)) return ZipNameText(name);
  const char* utf8 = archive_entry_pathname_utf8(entry);
  return utf8 ? ZipNameText(utf8) : std::string();
}

// This thread in a UTF-8 locale while it lives, so that libarchive hands over flagged names
// whatever the program's locale (often "C", where it could not convert them).
class Utf8Locale {
 public:
  Utf8Locale() : utf8_(newlocale(LC_ALL_MASK, "C.UTF-8", nullptr)) {
    if (utf8_) previous_ = uselocale(utf8_);
  }
  ~Utf8Locale() {
    if (!utf8_) return;
    uselocale(previous_);
    freelocale(utf8_);
  }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

 private:
  locale_t utf8_;
  locale_t previous_ = nullptr;
};

class ZipReader {
 public:
  ZipReader(std::string name, const ClassZipLimits& limits, ClassEntries& result)
      : name_(std::move(name)), limits_(limits), result_(result) {}

  // Reads the archive's entries into the result, their paths under prefix; false where the rest
  // of the class is refused.
  bool Read(std::string_view bytes, const std::string& prefix, bool outer) {
    ArchivePointer reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
      Note(prefix, Msg("{path}: this is no ZIP archive that can be read ({reason}).")
                       .With("reason", ErrorOf(reader.get())));
      return true;
    }
    for (;;) {
      archive_entry* entry = nullptr;
      const int status = archive_read_next_header(reader.get(), &entry);
      if (status == ARCHIVE_EOF) return true;
      if (status < ARCHIVE_WARN) {
        Note(prefix, MsgPlural("{path}: the archive is damaged or cut short after {count} entry; "
                               "the entry before is kept.",
                               "{path}: the archive is damaged or cut short after {count} "
                               "entries; the entries before are kept.",
                               entries_));
        return true;
      }
      const std::string path = prefix + EntryName(entry);
      if (++entries_ > limits_.Entries) {
        Note(path, MsgPlural("{path}: the class has more than {count} entry; this entry and "
                             "those after it are left out.",
                             "{path}: the class has more than {count} entries; this entry and "
                             "those after it are left out.",
                             limits_.Entries));
        return false;
      }
      if (archive_entry_filetype(entry) != AE_IFREG) continue;
      if (archive_entry_is_encrypted(entry)) {
        Note(path, Msg("{path}: this entry is encrypted, so it cannot be read."));
        result_.Entries.push_back({path, {}, false});
        continue;
      }
      const bool nested = outer && IsZipName(path);
      if (!nested && !MayBeProgram(path)) {
        result_.Entries.push_back({path, {}});
        continue;
      }
      std::string data;
      const ReadEnd end = ReadData(reader.get(), bytes.size(), data);
      if (end == ReadEnd::Damaged || end == ReadEnd::Cut) {
        Note(path, Msg("{path}: this entry is damaged or cut short ({reason}), so it is left out.")
                       .With("reason", ErrorOf(reader.get())));
        result_.Entries.push_back({path, {}, false});
        // Past a fatal error libarchive reads nothing more of this archive.
        if (end == ReadEnd::Cut) return true;
        continue;
      }
      if (end != ReadEnd::Whole) {
        Note(path, end == ReadEnd::Inflated
                       ? Msg("{path}: this entry grows more than {count} times its packed size; "
                             "it and the entries after it are left out.")
                             .With("count", static_cast<std::int64_t>(limits_.Inflation))
                       : Msg("{path}: the class's programs exceed {count} MiB; this entry and "
                             "those after it are left out.")
                             .With("count", static_cast<std::int64_t>(limits_.ProgramBytes >> 20)));
        return false;
      }
      if (nested) {
        if (!Read(data, path + "/", false)) return false;
      } else {
        result_.Entries.push_back({path, std::move(data)});
      }
    }
  }

 private:
  enum class ReadEnd { Whole, Damaged, Cut, Inflated, TooMuch };

  // No entry's packed bytes are more than its archive's, so an entry that grows past the
  // inflation limit times the archive's size is a bomb, whatever libarchive tells of its packing.
  ReadEnd ReadData(archive* reader, std::uint64_t archiveSize, std::string& data) {
    const std::uint64_t largest = limits_.Inflation * std::max<std::uint64_t>(archiveSize, 1);
    char buffer[64 * 1024];
    for (;;) {
      const la_ssize_t got = archive_read_data(reader, buffer, sizeof buffer);
      if (got == 0) return ReadEnd::Whole;
      if (got == ARCHIVE_FATAL) return ReadEnd::Cut;
      if (got < 0) return ReadEnd::Damaged;
      read_ += static_cast<std::uint64_t>(got);
      if (read_ > limits_.ProgramBytes) return ReadEnd::TooMuch;
      data.append(buffer, static_cast<std::size_t>(got));
      if (data.size() > largest) return ReadEnd::Inflated;
    }
  }

  void Note(const std::string& path, Message text) {
    const std::string& shown = path.empty() ? name_ : path;
    result_.Notes.push_back({shown, std::move(text.With("path", shown))});
  }

  const std::string name_;
  const ClassZipLimits& limits_;
  ClassEntries& result_;
  std::uint64_t entries_ = 0;
  std::uint64_t read_ = 0;
};

}  // namespace

bool IsZip(std::string_view bytes) {
  return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
         bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

bool IsZipName(const std::string& path) {
  return path.size() > 4 && (path.ends_with(".zip") || path.ends_with(".ZIP"));
}

ClassEntries ReadClassZip(std::string_view bytes, const std::string& name,
                          const ClassZipLimits& limits) {
  const Utf8Locale locale;
  ClassEntries result;
  ZipReader(name, limits, result).Read(bytes, {}, true);
  return result;
}
