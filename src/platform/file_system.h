#pragma once
// The file-system operations that the path built-ins are made of, each with the system's
// meaning. Each build links exactly one implementation: win32/file_system.cpp (the system calls)
// or posix/file_system.cpp (the nearest POSIX calls, for the native build and its tests).

#include <cstdint>
#include <string>

namespace tavrix {

// Attribute bits as the system gives them.
inline constexpr uint32_t kAttributeReadOnly = 0x1;
inline constexpr uint32_t kAttributeHidden = 0x2;
inline constexpr uint32_t kAttributeSystem = 0x4;
inline constexpr uint32_t kAttributeDirectory = 0x10;
inline constexpr uint32_t kAttributeArchive = 0x20;
inline constexpr uint32_t kAttributeNormal = 0x80;
inline constexpr uint32_t kAttributeTemporary = 0x100;
inline constexpr uint32_t kAttributeCompressed = 0x800;
inline constexpr uint32_t kAttributeOffline = 0x1000;

// False when the path does not exist or its attributes cannot be read.
bool ReadAttributes(const std::string& path, uint32_t& attributes);

// Gives the path exactly these attributes (the directory bit is the path's own and is ignored).
// False when they could not be set, or the host cannot store them.
bool WriteAttributes(const std::string& path, uint32_t attributes);

// False when the path names no file whose size can be read.
bool ReadFileSize(const std::string& path, uint64_t& size);

bool DeleteOneFile(const std::string& path);

// Copies a file to a destination that must not exist yet. A failed copy leaves no destination.
bool CopyNewFile(const std::string& source, const std::string& destination);

// Moves `source` over `destination` in one step, replacing it when it exists; both on one
// volume. False when that could not be done; both are then as they were.
bool MoveReplacing(const std::string& source, const std::string& destination);

// Renames within one volume; fails when the destination exists.
bool RenameNew(const std::string& source, const std::string& destination);

// True when both existing paths lie on the same volume, so a rename can move between them.
bool OnSameVolume(const std::string& a, const std::string& b);

// Creates one folder; false with `notFound` set when its parent does not exist.
bool CreateFolder(const std::string& path, bool& notFound);

bool RemoveEmptyFolder(const std::string& path);

// Deletes the folder with everything in it, without asking anyone; false when it did not go.
bool RemoveFolderTree(const std::string& path);

// Copies everything inside `source` (files and folders) into the existing folder `destination`,
// replacing files of the same names, without asking anyone. Absolute paths.
bool CopyFolderContents(const std::string& source, const std::string& destination);

// Moves the folder to a path that does not exist yet on the same volume. Absolute paths.
bool MoveFolder(const std::string& source, const std::string& destination);

bool ChangeCurrentFolder(const std::string& path);

}  // namespace tavrix
