#include "app/robot_store.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/column_sort.h"
#include "platform/ansi_text.h"
#include "platform/file_search.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

constexpr char kNameEmpty[] = "Robot name is empty. Please enter robot name.";
constexpr char kNameHasForbiddenCharacter[] =
    "cannot contain any of the following characters:\n \\ / : * ? \" < > |";
constexpr char kNameExists[] = "Robot name already exists, please choose another one.";

// The characters a file name cannot hold.
constexpr std::string_view kForbiddenNameCharacters = "\\/:*?\"<>|";

// Spells a file's name anew when only its letter case changes: where the file system ignores
// case, saving under the new spelling keeps the old one. Two renames, as a rename onto the same
// file is not one that every system makes.
void RespellFile(const std::string& from, const std::string& to) {
  const std::string interim = to + ".respell";
  if (!ReplaceFileWith(from, interim)) return;
  if (!ReplaceFileWith(interim, to)) ReplaceFileWith(interim, from);
}

}  // namespace

RobotStore::RobotStore(std::string scriptFolder, RobotListView& view, RobotHotkeys& hotkeys)
    : folder_(std::move(scriptFolder)), view_(view), hotkeys_(hotkeys) {}

std::vector<std::string> RobotStore::LoadAll() {
  std::vector<std::string> problems;
  // The names come first: writing files back while the folder is being listed could make the
  // listing show a file twice or miss one.
  std::vector<std::string> fileNames;
  FoundName found;
  if (auto search = StartFileSearch(folder_ + kPathSeparator + "*.txt", found)) {
    do {
      if (!found.isDirectory) fileNames.push_back(found.name);
    } while (search->Next(found));
  }
  for (const std::string& fileName : fileNames) {
    const std::string path = folder_ + kPathSeparator + fileName;
    Robot robot;
    if (!LoadRobot(robot, path)) {
      problems.push_back(path);
      continue;
    }
    const RobotId id = Add(robot);
    if (robot.Enable != 0 && !SetEnabled(id, true)) problems.push_back(path);
  }
  return problems;
}

RobotId RobotStore::Append(const Robot& robot) {
  if (!PathExists(PathOf(robot.Name))) return kNoRobot;
  const RobotId id = Add(robot);
  SetEnabled(id, true);
  return id;
}

bool RobotStore::Replace(RobotId id, const Robot& robot) {
  StoredRobot* stored = Find(id);
  const std::string newPath = PathOf(robot.Name);
  if (stored == nullptr || !PathExists(newPath)) return false;
  // A new name differing only in letter case may name the very file just saved.
  const std::string oldPath = PathOf(stored->robot.Name);
  if (stored->robot.Name != robot.Name) {
    if (SameFile(oldPath, newPath)) {
      RespellFile(oldPath, newPath);
    } else {
      RemoveFile(oldPath);
    }
  }
  // The robot as the editor saved it; enabling it reads it back and registers its keys.
  Robot edited = robot;
  edited.Enable = stored->robot.Enable;
  UpdateRecord(*stored, edited);
  view_.SetRowTexts(id, robot);
  return SetEnabled(id, true);
}

void RobotStore::Remove(RobotId id) {
  auto stored = std::find_if(robots_.begin(), robots_.end(),
                             [id](const StoredRobot& candidate) { return candidate.id == id; });
  if (stored == robots_.end()) return;
  if (stored->robot.Enable != 0) {
    hotkeys_.DropHotkey(stored->robot.StartKey);
    hotkeys_.DropHotkey(stored->robot.EndKey);
  }
  const std::string path = PathOf(stored->robot.Name);
  robots_.erase(stored);
  RemoveFile(path);
  view_.RemoveRow(id);
}

bool RobotStore::SetEnabled(RobotId id, bool on) {
  StoredRobot* stored = Find(id);
  if (stored == nullptr) return false;
  Robot fresh;
  if (!LoadRobot(fresh, PathOf(stored->robot.Name))) {
    view_.SetRowChecked(id, stored->robot.Enable != 0);
    return false;
  }
  Robot updated = fresh;
  updated.Enable = on ? 1 : 0;
  const bool saved = SaveRobot(updated, folder_);
  // What the disk now holds: the update, or the file as it was when it could not be written.
  UpdateRecord(*stored, saved ? updated : fresh);
  view_.SetRowChecked(id, stored->robot.Enable != 0);
  return saved;
}

std::vector<std::string> RobotStore::Names() const {
  std::vector<std::string> names;
  names.reserve(robots_.size());
  for (const StoredRobot& stored : robots_) names.push_back(stored.robot.Name);
  return names;
}

std::string RobotStore::NameAt(RobotId id) const {
  const StoredRobot* stored = Find(id);
  return stored == nullptr ? std::string() : stored->robot.Name;
}

std::string RobotStore::PathOf(const std::string& name) const {
  return folder_ + kPathSeparator + name + ".txt";
}

std::string RobotStore::ValidateName(const std::string& name, bool adding) const {
  if (name.empty()) return kNameEmpty;
  if (name.find_first_of(kForbiddenNameCharacters) != std::string::npos) {
    return kNameHasForbiddenCharacter;
  }
  const bool editing = !adding && editingIndex_ >= 0;
  if (IsNameTaken(name, editing ? robots_[editingIndex_].robot.Name : std::string())) {
    return kNameExists;
  }
  return {};
}

// Taken by another robot of the store, or by a file in the folder that is not the edited
// robot's own (`ownName` is empty while a robot is added).
bool RobotStore::IsNameTaken(const std::string& name, const std::string& ownName) const {
  for (size_t i = 0; i < robots_.size(); ++i) {
    if (static_cast<int>(i) == editingIndex_ && !ownName.empty()) continue;
    if (AnsiEqualIgnoringCase(robots_[i].robot.Name, name)) return true;
  }
  if (!ownName.empty() && AnsiEqualIgnoringCase(name, ownName)) return false;
  const std::string path = PathOf(name);
  return PathExists(path) && (ownName.empty() || !SameFile(path, PathOf(ownName)));
}

bool RobotStore::BeginEdit(RobotId id, Robot& robot) {
  editingIndex_ = -1;
  for (size_t i = 0; i < robots_.size(); ++i) {
    if (robots_[i].id != id) continue;
    if (!LoadRobot(robot, PathOf(robots_[i].robot.Name))) return false;
    editingIndex_ = static_cast<int>(i);
    return true;
  }
  return false;
}

void RobotStore::SortByColumn(int column) {
  sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
  sortColumn_ = column;
  std::vector<std::string> texts;
  texts.reserve(robots_.size());
  for (const StoredRobot& stored : robots_) texts.push_back(RobotColumnText(stored.robot, column));
  std::vector<RobotId> order;
  order.reserve(robots_.size());
  for (size_t position : SortedOrder(texts, sortAscending_)) order.push_back(robots_[position].id);
  view_.ShowOrder(order, column, sortAscending_);
}

// An enabled robot in memory has its keys registered; disabled, it has none. Keys that stay
// are not withdrawn and registered again.
void RobotStore::UpdateRecord(StoredRobot& stored, const Robot& robot) {
  const bool wasOn = stored.robot.Enable != 0;
  const bool nowOn = robot.Enable != 0;
  const bool keysChanged =
      stored.robot.StartKey != robot.StartKey || stored.robot.EndKey != robot.EndKey;
  if (wasOn && (!nowOn || keysChanged)) {
    hotkeys_.DropHotkey(stored.robot.StartKey);
    hotkeys_.DropHotkey(stored.robot.EndKey);
  }
  if (nowOn && (!wasOn || keysChanged)) {
    hotkeys_.AddHotkey(robot.StartKey);
    hotkeys_.AddHotkey(robot.EndKey);
  }
  stored.robot = robot;
}

StoredRobot* RobotStore::Find(RobotId id) {
  return const_cast<StoredRobot*>(std::as_const(*this).Find(id));
}

const StoredRobot* RobotStore::Find(RobotId id) const {
  for (const StoredRobot& stored : robots_) {
    if (stored.id == id) return &stored;
  }
  return nullptr;
}

// A new row, unchecked: the robot counts as disabled until SetEnabled registers its keys.
RobotId RobotStore::Add(const Robot& robot) {
  const RobotId id = nextId_++;
  robots_.push_back({id, robot});
  robots_.back().robot.Enable = 0;
  view_.AddRow(id, robot);
  return id;
}

}  // namespace tavrix
