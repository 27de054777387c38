// Global and local scopes, scope selectors, reference entries and the lifetime of variables.

#include "engine/variable_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

std::string TextOf(VariableTable& table, const char* name, ScopeSelector scope) {
  Variant* variable = table.Find(name, scope);
  return variable ? variable->AsText() : "<none>";
}

TEST(VariableTable, NamesIgnoreAsciiCase) {
  VariableTable table;
  table.Assign("$Counter", Variant::Integer(1), ScopeSelector::Auto);
  Variant* counter = table.Find("$COUNTER", ScopeSelector::Auto);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(table.Find("$counter", ScopeSelector::Global), counter);
  // Assigning to an existing name, in any case, updates it in place and returns the same variable
  // that Find gave.
  EXPECT_EQ(&table.Assign("$cOuNtEr", Variant::Integer(counter->AsInteger() + 1),
                          ScopeSelector::Auto),
            counter);
  EXPECT_EQ(counter->AsInteger(), 2);
  // Only ASCII letters fold: other bytes of the code page are matched as they are.
  table.Assign("\xC4x", Variant::String("upper"), ScopeSelector::Auto);
  EXPECT_EQ(table.Find("\xE4X", ScopeSelector::Auto), nullptr);
  EXPECT_EQ(table.Find("\xC4X", ScopeSelector::Auto)->AsText(), "upper");
  // Names match only whole: neither a prefix nor a longer name is found.
  EXPECT_EQ(table.Find("$Counte", ScopeSelector::Auto), nullptr);
  EXPECT_EQ(table.Find("$Counterr", ScopeSelector::Auto), nullptr);
}

// Outside any function, Local and Auto fall back to the globals. Inside one, Auto searches the
// current local scope and then the globals, Local searches only the current scope, and Global only
// the globals. A local of the same name hides the global for Auto and Local.
TEST(VariableTable, SelectorsChooseTheScopesSearched) {
  VariableTable table;
  table.Assign("g", Variant::String("global g"), ScopeSelector::Auto);
  table.Assign("both", Variant::String("global both"), ScopeSelector::Auto);
  struct Case {
    const char* name;
    ScopeSelector scope;
    const char* outside;  // no function running
    const char* inside;   // in a function that made "both" and "l"
  };
  const Case cases[] = {
      {"g", ScopeSelector::Auto, "global g", "global g"},
      {"g", ScopeSelector::Local, "global g", "<none>"},
      {"g", ScopeSelector::Global, "global g", "global g"},
      {"both", ScopeSelector::Auto, "global both", "local both"},
      {"both", ScopeSelector::Local, "global both", "local both"},
      {"both", ScopeSelector::Global, "global both", "global both"},
      {"l", ScopeSelector::Auto, "<none>", "local l"},
      {"l", ScopeSelector::Local, "<none>", "local l"},
      {"l", ScopeSelector::Global, "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOf(table, c.name, c.scope), c.outside) << c.name << static_cast<int>(c.scope);
  }
  table.PushScope();
  table.Assign("both", Variant::String("local both"), ScopeSelector::Local);
  table.Assign("l", Variant::String("local l"), ScopeSelector::Auto);
  for (const Case& c : cases) {
    EXPECT_EQ(TextOf(table, c.name, c.scope), c.inside) << c.name << static_cast<int>(c.scope);
  }
}

// FindScope gives 1 for a global, -1 for a name in the current local scope, and 0 when neither
// holds it.
TEST(VariableTable, AssignWritesToTheScopeItsSelectorChooses) {
  VariableTable table;
  table.Assign("outside", Variant::Integer(1), ScopeSelector::Local);  // global outside calls
  EXPECT_EQ(table.FindScope("outside"), 1);
  table.PushScope();
  // Inside a function, Auto and Local create locals and Global creates a global.
  table.Assign("x", Variant::Integer(1), ScopeSelector::Auto);
  table.Assign("y", Variant::Integer(2), ScopeSelector::Local);
  table.Assign("z", Variant::Integer(3), ScopeSelector::Global);
  table.Assign("outside", Variant::Integer(4), ScopeSelector::Auto);  // a new local
  EXPECT_EQ(table.FindScope("x"), -1);
  EXPECT_EQ(table.FindScope("Y"), -1);
  EXPECT_EQ(table.FindScope("z"), 1);
  EXPECT_EQ(table.FindScope("outside"), -1);
  EXPECT_EQ(table.FindScope("nothing"), 0);
  EXPECT_EQ(table.Find("outside", ScopeSelector::Global)->AsInteger(), 1);
  // Popping drops the scope's locals, so x is gone, and the global outside, which the local of
  // that name hid, reads 1 again.
  table.PopScope();
  EXPECT_EQ(table.FindScope("x"), 0);
  EXPECT_EQ(table.Find("outside", ScopeSelector::Auto)->AsInteger(), 1);
  EXPECT_EQ(table.Find("z", ScopeSelector::Auto)->AsInteger(), 3);
}

// Only the innermost scope and the globals are searched, never a caller's locals; LocalDepth
// counts the pushed scopes.
TEST(VariableTable, CallersScopesAreNotSearchedAndPoppedScopesAreGone) {
  VariableTable table;
  EXPECT_EQ(table.LocalDepth(), 0u);
  table.PushScope();
  table.Assign("caller", Variant::String("c"), ScopeSelector::Local);
  table.PushScope();
  EXPECT_EQ(table.LocalDepth(), 2u);
  EXPECT_EQ(table.Find("caller", ScopeSelector::Auto), nullptr);
  EXPECT_EQ(table.FindScope("caller"), 0);
  table.Assign("callee", Variant::String("d"), ScopeSelector::Local);
  table.PopScope();
  EXPECT_EQ(TextOf(table, "caller", ScopeSelector::Auto), "c");
  EXPECT_EQ(table.Find("callee", ScopeSelector::Auto), nullptr);
  // A new call starts with nothing of the one before it.
  table.PushScope();
  EXPECT_EQ(table.Find("callee", ScopeSelector::Auto), nullptr);
  // Three pops follow two pushes; the last one finds no scope and the depth stays 0.
  table.PopScope();
  table.PopScope();
  table.PopScope();  // with no function running, nothing to drop
  EXPECT_EQ(table.LocalDepth(), 0u);
}

// A reference is a name in the current local scope bound to an existing variable. Binding fails
// for a null target, such as a missing name gives, and when no function is running. Assigning or
// setting through the reference changes the target, which lives on after the scope is popped.
TEST(VariableTable, ReferenceEntriesWriteThroughAndOutliveTheirScope) {
  VariableTable table;
  EXPECT_FALSE(table.AssignReference("p", table.Find("v", ScopeSelector::Auto)));
  Variant& global = table.Assign("v", Variant::String("start"), ScopeSelector::Auto);
  EXPECT_FALSE(table.AssignReference("p", &global));  // no function running

  table.PushScope();
  Variant& callerLocal = table.Assign("inner", Variant::Integer(5), ScopeSelector::Local);
  table.PushScope();
  ASSERT_TRUE(table.AssignReference("P", &global));
  ASSERT_TRUE(table.AssignReference("q", &callerLocal));
  EXPECT_FALSE(table.AssignReference("none", nullptr));
  EXPECT_EQ(table.Find("p", ScopeSelector::Local), &global);
  // The reference counts as a local of this scope, and Find gives the target's own address.
  EXPECT_EQ(table.FindScope("p"), -1);
  table.Assign("p", Variant::Number(8), ScopeSelector::Auto);
  table.Find("Q", ScopeSelector::Auto)->SetString("through");
  table.PopScope();

  EXPECT_EQ(global.AsInteger(), 8);
  EXPECT_EQ(TextOf(table, "inner", ScopeSelector::Auto), "through");
}

// Binding over an owned local makes the name point at the target. Binding a variable to itself
// leaves both the name and its value as they were.
TEST(VariableTable, AReferenceReplacesAnOwnedLocal) {
  VariableTable table;
  Variant& target = table.Assign("target", Variant::Integer(1), ScopeSelector::Global);
  table.PushScope();
  Variant& local = table.Assign("x", Variant::String("local"), ScopeSelector::Local);
  ASSERT_TRUE(table.AssignReference("x", &target));
  EXPECT_EQ(table.Find("x", ScopeSelector::Auto), &target);
  EXPECT_EQ(local.AsText(), "0");  // released, but still there for anything pointing at it
  // A variable made to refer to itself stays itself.
  Variant& own = table.Assign("own", Variant::Integer(6), ScopeSelector::Local);
  ASSERT_TRUE(table.AssignReference("own", &own));
  EXPECT_EQ(table.Find("own", ScopeSelector::Auto), &own);
  EXPECT_EQ(own.AsInteger(), 6);
  table.PopScope();
  EXPECT_EQ(target.AsInteger(), 1);
}

// Addresses returned by Assign must stay valid while 10000 more variables are added and 500 scopes
// are pushed and popped, so growing the table must not move existing variables.
TEST(VariableTable, VariablesKeepTheirAddressWhileOthersAreAdded) {
  VariableTable table;
  Variant* first = &table.Assign("first", Variant::String("one"), ScopeSelector::Global);
  table.PushScope();
  Variant* local = &table.Assign("local", Variant::Integer(2), ScopeSelector::Local);
  for (int i = 0; i < 5000; ++i) {
    table.Assign("g" + std::to_string(i), Variant::Integer(i), ScopeSelector::Global);
    table.Assign("l" + std::to_string(i), Variant::Integer(i), ScopeSelector::Local);
  }
  // Many nested calls, each referring back to the first caller's variable.
  for (int depth = 0; depth < 500; ++depth) {
    table.PushScope();
    ASSERT_TRUE(table.AssignReference("r", local));
  }
  // Every nested scope bound r to the same variable, so the innermost lookup gives its address.
  EXPECT_EQ(table.Find("r", ScopeSelector::Auto), local);
  for (int depth = 0; depth < 500; ++depth) table.PopScope();
  EXPECT_EQ(table.Find("FIRST", ScopeSelector::Auto), first);
  EXPECT_EQ(table.Find("LOCAL", ScopeSelector::Auto), local);
  EXPECT_EQ(first->AsText(), "one");
  EXPECT_EQ(local->AsInteger(), 2);
  EXPECT_EQ(table.Find("g4999", ScopeSelector::Auto)->AsInteger(), 4999);
  EXPECT_EQ(table.Find("L4999", ScopeSelector::Auto)->AsInteger(), 4999);
}

// Assign stores a deep copy, array elements included, so later changes to the source array leave
// the stored value as it was.
TEST(VariableTable, AssignGivesADeepCopy) {
  VariableTable table;
  Variant array;
  ASSERT_TRUE(array.MakeArray(std::vector<int32_t>{2}));
  array.ElementAt(std::vector<int32_t>{1})->SetString("element");
  Variant& stored = table.Assign("a", array, ScopeSelector::Auto);
  array.ElementAt(std::vector<int32_t>{1})->SetString("changed");
  EXPECT_EQ(stored.ElementAt(std::vector<int32_t>{1})->AsText(), "element");
  // A variable assigned its own element, and one assigned itself.
  table.Assign("a", *stored.ElementAt(std::vector<int32_t>{1}), ScopeSelector::Auto);
  // Assigning a variable its own element, or itself, works only if the source is copied before the
  // old value goes; both cases leave the element's text.
  EXPECT_EQ(TextOf(table, "a", ScopeSelector::Auto), "element");
  table.Assign("a", stored, ScopeSelector::Auto);
  EXPECT_EQ(TextOf(table, "a", ScopeSelector::Auto), "element");
}

}  // namespace
}  // namespace tavrix
