#pragma once
// The robots known to the program: one file per robot in the script folder, mirrored in store
// order by the list's rows. The folder listing is the catalogue and a robot's file is the
// authority whenever it is about to be changed; every change is written to the file at once.

#include <string>
#include <vector>

#include "app/robot_file.h"
#include "app/robot_hotkeys.h"
#include "app/robot_list_view.h"

namespace tavrix {

struct StoredRobot {
  RobotId id = kNoRobot;
  Robot robot;
};

class RobotStore {
 public:
  // `scriptFolder` without a trailing separator; it need not exist yet.
  RobotStore(std::string scriptFolder, RobotListView& view, RobotHotkeys& hotkeys);
  RobotStore(const RobotStore&) = delete;
  RobotStore& operator=(const RobotStore&) = delete;

  // Fills the store from the folder's "*.txt" files in the order the folder lists them; every
  // enabled robot's file is written back with Enable=1 and its hotkeys are registered. Returns
  // the paths of files that could not be read (they are not listed) or not written back.
  std::vector<std::string> LoadAll();

  // A robot the editor has just saved, as a new row, checked. kNoRobot when its file is not
  // there, so that nothing is listed that the disk does not hold.
  RobotId Append(const Robot& robot);

  // The edited robot, which the editor has just saved, in place of the robot `id`; checked. A
  // robot renamed by the edit loses its file under the old name, once the file under the new
  // one is there. False when that file is not there (nothing changes) or could not be written
  // back with Enable=1 (the row shows the robot as the editor saved it).
  bool Replace(RobotId id, const Robot& robot);

  // Withdraws an enabled robot's hotkeys, forgets it and deletes its file (a file that cannot
  // be deleted stays; the robot is listed again at the next start).
  void Remove(RobotId id);

  // The user checked or unchecked a row: the file is read again and saved with only Enable
  // changed, then the hotkeys are registered or withdrawn. False when the file could not be
  // read or written: the robot then stays as its file has it, and so does its row's check.
  bool SetEnabled(RobotId id, bool on);

  // Every robot's name in store order.
  std::vector<std::string> Names() const;
  // The name of the robot `id`; empty when there is none.
  std::string NameAt(RobotId id) const;
  // The file of the robot called `name`.
  std::string PathOf(const std::string& name) const;
  const std::vector<StoredRobot>& Robots() const { return robots_; }

  // Empty when `name` may be used for the robot being added (`adding`) or for the one being
  // edited; otherwise the message that tells the user why not. Names are file names, so a name
  // equal to another robot's, or to a file in the folder, ignoring letter case, is refused.
  std::string ValidateName(const std::string& name, bool adding) const;

  // The robot `id` as its file now holds it, for the editor; `editingIndex` points at it until
  // EndEdit. False, and no robot being edited, when the file cannot be read.
  bool BeginEdit(RobotId id, Robot& robot);
  void EndEdit() { editingIndex_ = -1; }
  // The store position of the robot being edited, -1 while none is (or one is being added).
  int editingIndex() const { return editingIndex_; }

  // Sorts the rows by a column: ascending on a new column, reversed by each further click on
  // the same one. Rows keep their robots; the store's own order does not change.
  void SortByColumn(int column);

 private:
  StoredRobot* Find(RobotId id);
  const StoredRobot* Find(RobotId id) const;
  RobotId Add(const Robot& robot);
  void UpdateRecord(StoredRobot& stored, const Robot& robot);
  bool IsNameTaken(const std::string& name, const std::string& ownName) const;

  std::string folder_;
  RobotListView& view_;
  RobotHotkeys& hotkeys_;
  std::vector<StoredRobot> robots_;
  RobotId nextId_ = kNoRobot + 1;
  int editingIndex_ = -1;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
};

}  // namespace tavrix
