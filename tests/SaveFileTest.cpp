// Saving onto what is already there: a plain file is replaced only once the new one is
// complete; links, other users' files, read-only files and folders the user may not write
// are treated as writing the file in place would treat them.
#include "SaveFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Exception.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

// Each test sets up a file, link or folder in a temporary folder, saves kNew or a failing writer
// onto it, and reads back the bytes and, where it matters, the inode, mode or owner. The inode
// tells the two ways of saving apart: it stays when the file is written in place and changes when
// a new file takes the name. Cases that depend on permissions save through RunUnprivileged, which
// hands back the error's message, or an empty string when the save succeeds.
const std::string kNew = "the new picture";

// The span only borrows the string's memory, so the text has to outlive every use of it; a
// temporary lasts to the end of the full expression that makes the call.
std::span<const unsigned char> Bytes(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Uses lstat so that a symbolic link is described itself, not its target; the S_ISLNK checks
// depend on this.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// A folder under /tmp that the unprivileged user can reach (a temporary folder under root's
// home would not be), with the given mode.
std::unique_ptr<TempFolder> ReachableFolder(mode_t mode) {
  auto folder = std::make_unique<TempFolder>("/tmp");
  ::chmod(folder->Path().c_str(), mode);
  return folder;
}

// The bytes go in before the mode is set, since a mode such as 0444 would keep an ordinary user
// from writing them.
std::string FileWithMode(const TempFolder& folder, const std::string& name, mode_t mode) {
  const std::string path = folder / name;
  WriteBytes(path, "the old picture");
  ::chmod(path.c_str(), mode);
  return path;
}

TEST(SaveFile, ReadOnlyFileIsRefusedAndKept) {
  // The folder is open to everyone, so only the file's own mode stands in the way of the save.
  const auto folder = ReachableFolder(0777);
  const std::string path = FileWithMode(*folder, "picture.bmp", 0444);
  EXPECT_EQ(RunUnprivileged([&] { SaveFile(path, Bytes(kNew)); }), "Cannot create file " + path);
  EXPECT_EQ(ReadBytes(path), "the old picture");
  EXPECT_EQ(StatOf(path).st_mode & 0777, 0444u);
}

TEST(SaveFile, WritableFileInAFolderTheUserCannotWriteIsWrittenInPlace) {
  const auto folder = ReachableFolder(0755);
  const std::string path = FileWithMode(*folder, "picture.bmp", 0666);
  const ino_t inode = StatOf(path).st_ino;
  EXPECT_EQ(RunUnprivileged([&] { SaveFile(path, Bytes(kNew)); }), "");
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(StatOf(path).st_ino, inode);
}

TEST(SaveFile, AnotherUsersWritableFileKeepsItsOwner) {
  // Without root, the file's creator and the user saving it would be the same, and the owner could
  // not show a replacement.
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  const auto folder = ReachableFolder(0777);
  const std::string path = FileWithMode(*folder, "picture.bmp", 0666);
  EXPECT_EQ(RunUnprivileged([&] { SaveFile(path, Bytes(kNew)); }), "");
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(StatOf(path).st_uid, 0u);
}

TEST(SaveFile, FailedWriteInPlaceReportsAndKeepsWhatWasWritten) {
  const auto folder = ReachableFolder(0755);
  const std::string path = FileWithMode(*folder, "picture.bmp", 0666);
  // Room for 4 bytes lets through just "the " of the new picture; the old contents are already
  // gone by then.
  const auto disk = DiskWithRoomFor(4);
  EXPECT_EQ(RunUnprivileged([&] { SaveFile(path, Bytes(kNew), disk); }), "Stream write error");
  EXPECT_EQ(ReadBytes(path), "the ");
}

TEST(SaveFile, ContentsThatCannotBeMadeLeaveTheEarlierFileAndNoTemporary) {
  TempFolder folder;
  const std::string path = folder / "picture.bmp";
  WriteBytes(path, "the old picture");
  const FileContents failing = [](const FilePieceWriter& write) -> bool {
    write(Bytes("half of it"));
    throw EOutOfResources();
  };
  EXPECT_THROW(SaveFile(path, failing), EOutOfResources);
  EXPECT_EQ(ReadBytes(path), "the old picture");
  // The one entry left is picture.bmp itself; a forgotten temporary would make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(SaveFile, DanglingSymbolicLinkStaysAndItsTargetIsCreated) {
  TempFolder folder;
  const std::string link = folder / "picture.bmp";
  ASSERT_EQ(::symlink("target.bmp", link.c_str()), 0);
  SaveFile(link, Bytes(kNew));
  EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
  EXPECT_EQ(ReadBytes(folder / "target.bmp"), kNew);
}

TEST(SaveFile, SymbolicLinkToAFileReplacesTheFileAndKeepsTheLink) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "sub");
  WriteBytes(folder / "sub/target.bmp", "the old picture");
  const std::string link = folder / "picture.bmp";
  // A relative target is resolved from the link's own folder, not from the working directory.
  ASSERT_EQ(::symlink("sub/target.bmp", link.c_str()), 0);
  SaveFile(link, Bytes(kNew));
  EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
  EXPECT_EQ(ReadBytes(folder / "sub/target.bmp"), kNew);
}

TEST(SaveFile, HardLinkedFileShowsTheNewPictureUnderEveryName) {
  TempFolder folder;
  WriteBytes(folder / "picture.bmp", "the old picture");
  // Both names share one inode, so giving picture.bmp a new file would leave other.bmp with the
  // old picture.
  ASSERT_EQ(::link((folder / "picture.bmp").c_str(), (folder / "other.bmp").c_str()), 0);
  SaveFile(folder / "picture.bmp", Bytes(kNew));
  EXPECT_EQ(ReadBytes(folder / "picture.bmp"), kNew);
  EXPECT_EQ(ReadBytes(folder / "other.bmp"), kNew);
}

TEST(SaveFile, PlainFileIsReplacedWholeWithItsPermissions) {
  TempFolder folder;
  const std::string path = FileWithMode(folder, "picture.bmp", 0640);
  const ino_t inode = StatOf(path).st_ino;
  SaveFile(path, Bytes(kNew));
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_NE(StatOf(path).st_ino, inode);  // a new file took the name
  EXPECT_EQ(StatOf(path).st_mode & 0777, 0640u);
}

}  // namespace
