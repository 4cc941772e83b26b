/*
 * Makes a ZIP in memory by letting libarchive write into a byte vector. The constructor sets the
 * format and registers Append, through which libarchive delivers its output; Add writes one file's
 * header and data, and Finish closes the archive and gives the bytes away. A libarchive call that
 * fails here ends in an Exception carrying the library's reason.
 */
#include "ZipWriter.h"

#include <archive.h>
#include <archive_entry.h>

#include <ctime>

#include "Exception.h"

struct ZipWriter::Archive {
  // libarchive holds the address of Bytes from the constructor on, so this struct must stay where
  // it is on the heap.
  archive* Writer = nullptr;
  std::vector<unsigned char> Bytes;
  bool Finished = false;
};

namespace {

la_ssize_t Append(archive*, void* data, const void* piece, size_t size) {
  auto& bytes = *static_cast<std::vector<unsigned char>*>(data);
  const auto* start = static_cast<const unsigned char*>(piece);
  bytes.insert(bytes.end(), start, start + size);
  // Returning the full size tells libarchive that the whole piece was taken.
  return static_cast<la_ssize_t>(size);
}

// libarchive's own words on what failed, for the one who reads the error.
[[noreturn]] void Fail(archive* writer) {
  const char* reason = archive_error_string(writer);
  throw Exception(std::string("Cannot make the ZIP: ") + (reason ? reason : "unknown error"));
}

}  // namespace

ZipWriter::ZipWriter() : archive_(std::make_unique<Archive>()) {
  archive_->Writer = archive_write_new();
  if (archive_->Writer == nullptr) throw EOutOfResources();
  archive* writer = archive_->Writer;
  // Names in UTF-8 with the flag that says so, whatever the program's locale.
  if (archive_write_set_format_zip(writer) != ARCHIVE_OK ||
      archive_write_set_options(writer, "zip:hdrcharset=UTF-8") != ARCHIVE_OK ||
      // no padding of the last block: the archive ends where its directory does
      archive_write_set_bytes_in_last_block(writer, 1) != ARCHIVE_OK ||
      archive_write_open2(writer, &archive_->Bytes, nullptr, Append, nullptr, nullptr) !=
          ARCHIVE_OK)
    Fail(writer);
}

ZipWriter::~ZipWriter() {
  // Freeing an archive that is still open closes it first, which may call Append again; Bytes is
  // still alive then, because archive_ is destroyed only after this body.
  archive_write_free(archive_->Writer);
}

void ZipWriter::Add(const std::string& path, std::string_view bytes) {
  archive_entry* entry = archive_entry_new();
  if (entry == nullptr) throw EOutOfResources();
  archive_entry_set_pathname_utf8(entry, path.c_str());
  archive_entry_set_filetype(entry, AE_IFREG);
  archive_entry_set_perm(entry, 0644);
  archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
  archive_entry_set_mtime(entry, std::time(nullptr), 0);
  const bool written = archive_write_header(archive_->Writer, entry) == ARCHIVE_OK &&
                       archive_write_data(archive_->Writer, bytes.data(), bytes.size()) ==
                           static_cast<la_ssize_t>(bytes.size());
  // Freed before the result is looked at, since Fail throws and would leave the entry behind.
  archive_entry_free(entry);
  if (!written) Fail(archive_->Writer);
}

std::vector<unsigned char> ZipWriter::Finish() {
  // Closing writes the ZIP's central directory, so Bytes is complete only after it. A second call
  // skips the close and returns an empty vector, the bytes having been moved out.
  if (!archive_->Finished && archive_write_close(archive_->Writer) != ARCHIVE_OK)
    Fail(archive_->Writer);
  archive_->Finished = true;
  return std::move(archive_->Bytes);
}
