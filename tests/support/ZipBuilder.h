// ZIPs made in memory for the tests by libarchive's writer, with names in UTF-8 (flagged) or as
// raw bytes without the flag, as Windows' own tool writes them.
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct ZipMember {
  std::string Name;
  std::string Bytes;
  bool RawName = false;  // written as bytes, without the UTF-8 flag
};

// options: libarchive's zip writer's ("encryption=zipcrypt", "compression=store").
inline std::string MakeZip(const std::vector<ZipMember>& members, const char* options = nullptr,
                           const char* passphrase = nullptr) {
  std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                 archive_write_free);
  archive_write_set_format_zip(writer.get());
  if (options && archive_write_set_options(writer.get(), options) != ARCHIVE_OK)
    throw std::runtime_error(archive_error_string(writer.get()));
  if (passphrase) archive_write_set_passphrase(writer.get(), passphrase);
  std::string zip;
  auto write = [](archive*, void* data, const void* buffer, size_t length) -> la_ssize_t {
    static_cast<std::string*>(data)->append(static_cast<const char*>(buffer), length);
    return static_cast<la_ssize_t>(length);
  };
  archive_write_set_bytes_in_last_block(writer.get(), 1);
  archive_write_open(writer.get(), &zip, nullptr, write, nullptr);
  for (const ZipMember& member : members) {
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                        archive_entry_free);
    if (member.RawName)
      archive_entry_copy_pathname(entry.get(), member.Name.c_str());
    else
      archive_entry_update_pathname_utf8(entry.get(), member.Name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(member.Bytes.size()));
    if (archive_write_header(writer.get(), entry.get()) < ARCHIVE_WARN)
      throw std::runtime_error(archive_error_string(writer.get()));
    archive_write_data(writer.get(), member.Bytes.data(), member.Bytes.size());
  }
  archive_write_close(writer.get());
  return zip;
}

// Names with the UTF-8 flag, as most tools write them: written in a UTF-8 locale, where
// libarchive converts them and sets the flag.
inline std::string MakeFlaggedZip(const std::vector<ZipMember>& members) {
  const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
  if (!utf8) throw std::runtime_error("no C.UTF-8 locale");
  const locale_t previous = uselocale(utf8);
  std::string zip;
  try {
    zip = MakeZip(members, "zip:hdrcharset=UTF-8");
  } catch (...) {
    uselocale(previous);
    freelocale(utf8);
    throw;
  }
  uselocale(previous);
  freelocale(utf8);
  return zip;
}
