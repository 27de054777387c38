#include "builtins/file_copy_builtins.h"

#include <cstdint>
#include <string>

#include "builtins/file_pattern.h"
#include "platform/file_system.h"
#include "platform/full_path.h"

namespace tavrix {
namespace {

enum class Transfer { Copy, Move };

bool Exists(const std::string& path) {
  uint32_t attributes;
  return ReadAttributes(path, attributes);
}

// Copies over an existing file without ever losing it: the copy is made beside it under a free
// name and then takes its place in one step. Until then the old destination is untouched.
bool CopyReplacing(const std::string& source, const std::string& destination) {
  std::string spare = destination + ".tavrix-copy";
  for (int attempt = 1; Exists(spare); ++attempt) {
    spare = destination + ".tavrix-copy" + std::to_string(attempt);
  }
  if (!CopyNewFile(source, spare)) return false;
  if (MoveReplacing(spare, destination)) return true;
  DeleteOneFile(spare);
  return false;
}

bool TransferFile(const std::string& source, const std::string& destination, bool overwrite,
                  Transfer transfer) {
  const bool replacing = Exists(destination);
  if (replacing && !overwrite) return false;
  if (transfer == Transfer::Move && OnSameVolume(source, FolderOf(destination))) {
    return replacing ? MoveReplacing(source, destination) : RenameNew(source, destination);
  }
  const bool copied =
      replacing ? CopyReplacing(source, destination) : CopyNewFile(source, destination);
  // A move to another volume keeps the source when its copy failed, and the copy when the source
  // cannot be deleted: in both cases the file still exists somewhere.
  return copied && (transfer == Transfer::Copy || DeleteOneFile(source));
}

int CopyOrMove(const BuiltinArguments& arguments, Variant& result, Transfer transfer) {
  const std::string sourcePattern = FilesPattern(FullPath(arguments[0].AsText()));
  const std::string destinationPattern = FilesPattern(FullPath(arguments[1].AsText()));
  const bool overwrite = arguments.Count() > 2 && arguments[2].AsInteger() != 0;
  const std::string sourceFolder = FolderOf(sourcePattern);
  const std::string destinationFolder = FolderOf(destinationPattern);
  const std::string destinationName = NameOf(destinationPattern);

  const std::vector<std::string> names = MatchingFiles(sourcePattern);
  for (const std::string& name : names) {
    if (!TransferFile(sourceFolder + name,
                      destinationFolder + DestinationName(destinationName, name), overwrite,
                      transfer)) {
      result.SetInteger(0);
      return 0;
    }
  }
  result.SetInteger(names.empty() ? 0 : 1);
  return 0;
}

}  // namespace

int FileCopyBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return CopyOrMove(arguments, result, Transfer::Copy);
}

int FileMoveBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return CopyOrMove(arguments, result, Transfer::Move);
}

// One named file (no pattern), into a folder under its own name or to a new name.
int FileInstallBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string source = FullPath(arguments[0].AsText());
  std::string destination = FullPath(arguments[1].AsText());
  const bool overwrite = arguments.Count() > 2 && arguments[2].AsInteger() != 0;
  uint32_t attributes;
  if (!ReadAttributes(source, attributes) || (attributes & kAttributeDirectory) != 0) {
    result.SetInteger(0);
    return 0;
  }
  if (ReadAttributes(destination, attributes) && (attributes & kAttributeDirectory) != 0) {
    destination = FolderOf(FilesPattern(destination)) + NameOf(source);  // inside the folder
  }
  result.SetInteger(TransferFile(source, destination, overwrite, Transfer::Copy) ? 1 : 0);
  return 0;
}

}  // namespace tavrix
