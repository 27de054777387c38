/*
 * Implements RobotListView in memory so tests can read each row's column texts, its check and the
 * display order. AddRow appends an unchecked row whose texts come from RobotColumnText for every
 * column. The setters and RemoveRow find rows by id. ShowOrder rebuilds the rows in the given id
 * order and records the sort column and direction. Until the first ShowOrder these stay -1 and
 * ascending.
 */
#pragma once
// The robot list for tests, as a person sees it: rows in display order, each with its texts
// and its check.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/robot_list_view.h"

namespace tavrix::testing {

class ListOfRows final : public RobotListView {
 public:
  struct Row {
    RobotId id;
    std::array<std::string, kRobotListColumns> texts;
    bool checked = false;
  };

  void AddRow(RobotId id, const Robot& robot) override {
    rows.push_back({id, TextsOf(robot), false});
  }
  void SetRowTexts(RobotId id, const Robot& robot) override { RowOf(id).texts = TextsOf(robot); }
  void SetRowChecked(RobotId id, bool checked) override { RowOf(id).checked = checked; }
  void RemoveRow(RobotId id) override {
    rows.erase(std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; }));
  }
  void ShowOrder(const std::vector<RobotId>& order, int column, bool ascending) override {
    std::vector<Row> sorted;
    for (RobotId id : order) sorted.push_back(RowOf(id));
    // A differing count means the order named too few or too many ids. The assertion then ends the
    // call before the rows are replaced.
    ASSERT_EQ(sorted.size(), rows.size());
    rows = sorted;
    sortColumn = column;
    sortAscending = ascending;
  }

  Row& RowOf(RobotId id) {
    auto row = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
    EXPECT_NE(row, rows.end());
    return *row;
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (const Row& row : rows) texts.push_back(row.texts[column]);
    return texts;
  }

  std::vector<Row> rows;
  int sortColumn = -1;
  bool sortAscending = true;

 private:
  static std::array<std::string, kRobotListColumns> TextsOf(const Robot& robot) {
    std::array<std::string, kRobotListColumns> texts;
    for (int column = 0; column < kRobotListColumns; ++column) {
      texts[column] = RobotColumnText(robot, column);
    }
    return texts;
  }
};

}  // namespace tavrix::testing
