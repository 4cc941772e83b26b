// What a class source hands over, whatever it is (a ZIP, a folder): its entries by path, each
// with its bytes where it may be a program, and a message for each entry it could not give.
#pragma once

#include <string>
#include <vector>

#include "Message.h"

struct ClassEntry {
  std::string Path;      // in UTF-8, as the source names it
  std::string Bytes;     // empty where the entry is, by its name, no program and was not read
  bool Readable = true;  // false where the source could not read it (encrypted, damaged)
};

struct ClassNote {
  std::string Path;  // the entry the message is about, or where reading stopped
  Message Text;
};

struct ClassEntries {
  std::vector<ClassEntry> Entries;
  std::vector<ClassNote> Notes;
};
