// Arrays, references, copies and moves of script values. (How Numbers and Strings read as one
// another is in value_text_test.cpp.)

#include "engine/variant.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace tavrix {
namespace {

using Sizes = std::vector<int32_t>;

// Builds a new array of the given sizes. A refused shape fails the calling test through
// EXPECT_TRUE, but the value is still returned, so the caller carries on with a non-array.
Variant MakeArrayOf(const Sizes& sizes) {
  Variant array;
  EXPECT_TRUE(array.MakeArray(sizes));
  return array;
}

// Every element of a 2-dimensional array set to 10 * row + column.
Variant NumberedGrid(int32_t rows, int32_t columns) {
  Variant grid = MakeArrayOf({rows, columns});
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      // (1, 2) holds 12, so later tests can tell which source element landed where. The result of
      // ElementAt is used without a null check, so rows and columns must fit the shape made just
      // above.
      grid.ElementAt(Sizes{row, column})->SetInteger(10 * row + column);
    }
  }
  return grid;
}

TEST(VariantArray, EverySubscriptListAddressesItsOwnElement) {
  // 2 * 3 * 4 = 24 elements. The first loop numbers them 0 to 23 with the last subscript changing
  // fastest.
  Variant array = MakeArrayOf({2, 3, 4});
  int32_t next = 0;
  for (int32_t i = 0; i < 2; ++i) {
    for (int32_t j = 0; j < 3; ++j) {
      for (int32_t k = 0; k < 4; ++k) {
        Variant* element = array.ElementAt(Sizes{i, j, k});
        ASSERT_NE(element, nullptr);
        element->SetInteger(next++);
      }
    }
  }
  // Collecting the addresses shows that no two subscript lists share storage: 24 lists must give
  // 24 distinct pointers.
  std::set<const Variant*> seen;
  next = 0;
  for (int32_t i = 0; i < 2; ++i) {
    for (int32_t j = 0; j < 3; ++j) {
      for (int32_t k = 0; k < 4; ++k) {
        Variant* element = array.ElementAt(Sizes{i, j, k});
        EXPECT_EQ(element->AsInteger(), next++) << i << ',' << j << ',' << k;
        seen.insert(element);
      }
    }
  }
  EXPECT_EQ(seen.size(), 24u);
  // All 24 elements were touched and the array is smaller than one chunk, so the made count equals
  // the whole array.
  EXPECT_EQ(array.MadeElementCount(), 24);
}

// A list misses when its length differs from the dimension count (none, one or three subscripts
// here), or when any subscript is negative or not below its size. INT32_MAX must also miss rather
// than wrap into range.
TEST(VariantArray, SubscriptsThatDoNotFitAddressNothing) {
  Variant array = MakeArrayOf({3, 2});
  const Sizes misses[] = {{}, {0}, {0, 0, 0}, {3, 0}, {0, 2}, {-1, 0}, {0, -1}, {INT32_MAX, 0}};
  for (const Sizes& subscripts : misses) {
    EXPECT_EQ(array.ElementAt(subscripts), nullptr) << subscripts.size();
  }
  // (2, 1) is the last element of a 3 x 2 array; only a subscript equal to its size is out of
  // range.
  EXPECT_NE(array.ElementAt(Sizes{2, 1}), nullptr);

  // A non-array value has no elements at all, so it is not treated as a one-element array.
  Variant notArray = Variant::String("abc");
  EXPECT_EQ(notArray.ElementAt(Sizes{0}), nullptr);
}

// Storage is made one chunk at a time, when one of its elements is first used; the last chunk
// holds what is left of the array.
TEST(VariantArray, ElementsAreMadeOnFirstUseAsTheNumberZero) {
  // 4095 * 4096 = 16,773,120 elements, and MakeArray itself makes none of them.
  Variant array = MakeArrayOf({4095, 4096});
  EXPECT_EQ(array.MadeElementCount(), 0);
  // Touching the very last element makes only the final chunk. A new element starts as the Number
  // 0, which reads as "0" and as false.
  Variant* last = array.ElementAt(Sizes{4094, 4095});
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->IsNumber());
  EXPECT_EQ(last->AsText(), "0");
  EXPECT_FALSE(last->IsTrue());
  // The test bounds the chunk size only to between 1 and 4095, because the array's remainder sets
  // the size of the final chunk.
  const int64_t oneChunk = array.MadeElementCount();
  EXPECT_GT(oneChunk, 0);
  EXPECT_LT(oneChunk, 4096);
  // MadeElement takes a flat index with the last subscript changing fastest. Index 0 lies in a
  // chunk never used, so it gives nullptr.
  EXPECT_EQ(array.MadeElement(0), nullptr);
  last->SetString("kept");
  // Elements stay put: a second lookup finds the same address, and storing a string neither moves
  // the element nor makes more storage.
  EXPECT_EQ(array.ElementAt(Sizes{4094, 4095}), last);
  EXPECT_EQ(last->AsText(), "kept");
  EXPECT_EQ(array.MadeElementCount(), oneChunk);
  // (4094, 4094) is the neighbour of (4094, 4095), so no new chunk is made.
  EXPECT_EQ(array.ElementAt(Sizes{4094, 4094})->AsInteger(), 0);  // the same chunk
  EXPECT_EQ(array.MadeElementCount(), oneChunk);
  EXPECT_EQ(array.ElementAt(Sizes{0, 0})->AsInteger(), 0);
  // Making the first chunk adds exactly oneChunk more, so for this shape the first chunk is the
  // same size as the last.
  EXPECT_EQ(array.MadeElementCount(), 2 * oneChunk);
}

// Limits shown by the cases: at most 16,777,215 elements (4095 * 4096 passes; 4096 * 4096 = 2 *
// 8388608 = 16,777,216 fails), one to eight dimensions, and every size at least 1. 65536^4 is
// 2^64, which wraps to zero in 64 bits, yet it must still be refused.
TEST(VariantArray, ShapesAreLimitedInSizeAndForm) {
  struct Case {
    Sizes sizes;
    bool made;
  };
  const Case cases[] = {
      {{16777215}, true},
      {{4095, 4096}, true},
      {{1, 1, 1, 1, 1, 1, 1, 1}, true},
      {{16777216}, false},
      {{4096, 4096}, false},
      {{2, 8388608}, false},
      {{8388608, 2, 1}, false},
      {{65536, 65536, 65536, 65536}, false},  // would overflow a 64-bit product
      {{INT32_MAX, INT32_MAX, INT32_MAX}, false},
      {{}, false},
      {{0}, false},
      {{3, -2}, false},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    // Starting from a string shows that a refused MakeArray leaves the old value in place.
    Variant value = Variant::String("before");
    EXPECT_EQ(value.MakeArray(c.sizes), c.made) << c.sizes.size() << " sizes";
    if (c.made) {
      EXPECT_TRUE(value.IsArray());
      // DimensionSize(0) is the number of dimensions, not the first size.
      EXPECT_EQ(value.DimensionSize(0), static_cast<int32_t>(c.sizes.size()));
    } else {
      EXPECT_EQ(value.AsText(), "before");  // a refused shape leaves the value alone
    }
  }
}

TEST(VariantArray, EightDimensionsAddressTheirElements) {
  // Sizes(8, 2) is eight dimensions of size 2, the most dimensions accepted, which gives 256
  // elements. Sizes(9, 0) is nine zeros, one subscript too many.
  Variant value = MakeArrayOf(Sizes(8, 2));
  EXPECT_EQ(value.DimensionSize(0), 8);
  value.ElementAt(Sizes{1, 0, 1, 0, 1, 0, 1, 0})->SetInteger(5);
  EXPECT_EQ(value.ElementAt(Sizes{1, 0, 1, 0, 1, 0, 1, 0})->AsInteger(), 5);
  EXPECT_EQ(value.ElementAt(Sizes{0, 1, 0, 1, 0, 1, 0, 1})->AsInteger(), 0);
  EXPECT_EQ(value.ElementAt(Sizes(9, 0)), nullptr);
}

TEST(VariantArray, DimensionSizeGivesTheCountThenEachSize) {
  Variant array = MakeArrayOf({7, 1, 3});
  // For {7, 1, 3}: index 0 gives the count 3, indexes 1 to 3 give each size in order, and 4 or -1
  // fall outside and give 0.
  const std::pair<int32_t, int32_t> cases[] = {{0, 3}, {1, 7}, {2, 1}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& [dimension, size] : cases) {
    EXPECT_EQ(array.DimensionSize(dimension), size) << dimension;
  }
  // Values that are not arrays report zero dimensions.
  EXPECT_EQ(Variant::Number(3).DimensionSize(0), 0);
  EXPECT_EQ(Variant::String("x").DimensionSize(1), 0);
}

TEST(VariantArray, CopiesAreDeepAndKeepUnusedStorageUnmade) {
  Variant original = MakeArrayOf({5000});
  original.ElementAt(Sizes{0})->SetString("text");
  // Element 3 holds its own array, so the copies must be deep through the nesting as well as at
  // the top.
  original.ElementAt(Sizes{3})->MakeArray(Sizes{2});
  original.ElementAt(Sizes{3})->ElementAt(Sizes{1})->SetInteger(42);
  const int64_t made = original.MadeElementCount();
  // Only the chunks touched by elements 0 and 3 exist. Each copy must report the same made count,
  // so copying does not fill in unused chunks.
  ASSERT_LT(made, 5000);

  // Three copy paths are checked: construction, assignment, and CopyFrom over a string.
  Variant constructed(original);
  Variant assigned;
  assigned = original;
  Variant copied = Variant::String("old");
  copied.CopyFrom(original);
  for (Variant* copy : {&constructed, &assigned, &copied}) {
    ASSERT_TRUE(copy->IsArray());
    EXPECT_EQ(copy->MadeElementCount(), made);
    EXPECT_EQ(copy->ElementAt(Sizes{0})->AsText(), "text");
    Variant* inner = copy->ElementAt(Sizes{3});
    EXPECT_NE(inner, original.ElementAt(Sizes{3}));
    EXPECT_EQ(inner->ElementAt(Sizes{1})->AsInteger(), 42);
    // Writing through every copy must leave the original untouched, as the checks after the loop
    // show.
    inner->ElementAt(Sizes{1})->SetInteger(-1);
    copy->ElementAt(Sizes{0})->SetString("changed");
  }
  EXPECT_EQ(original.ElementAt(Sizes{0})->AsText(), "text");
  EXPECT_EQ(original.ElementAt(Sizes{3})->ElementAt(Sizes{1})->AsInteger(), 42);
}

TEST(VariantArray, CopyingAnArrayIntoOrOutOfItselfIsSafe) {
  // An element replaced by its own array: the copy is taken before anything is released.
  Variant array = NumberedGrid(2, 2);
  // The element is overwritten with its own enclosing grid. Its (1, 1) then reads 11, the value
  // the element held before, which shows the snapshot was taken before anything was released.
  Variant* element = array.ElementAt(Sizes{1, 1});
  element->CopyFrom(array);
  ASSERT_TRUE(element->IsArray());
  EXPECT_EQ(element->ElementAt(Sizes{1, 1})->AsInteger(), 11);
  EXPECT_EQ(element->ElementAt(Sizes{0, 1})->AsInteger(), 1);

  // An array replaced by one of its elements, by copy and by move.
  Variant byCopy = NumberedGrid(2, 2);
  // The source is an element inside byCopy itself. It must be read before byCopy's array is freed,
  // which leaves the Number 10 from (1, 0).
  byCopy.CopyFrom(*byCopy.ElementAt(Sizes{1, 0}));
  EXPECT_TRUE(byCopy.IsNumber());
  EXPECT_EQ(byCopy.AsInteger(), 10);
  Variant byMove = NumberedGrid(2, 2);
  byMove = std::move(*byMove.ElementAt(Sizes{0, 1}));
  EXPECT_EQ(byMove.AsInteger(), 1);

  Variant same = NumberedGrid(1, 2);
  // Copying a value onto itself, by CopyFrom and by assignment, leaves the grid intact.
  same.CopyFrom(same);
  same = same;
  EXPECT_EQ(same.ElementAt(Sizes{0, 1})->AsInteger(), 1);
}

TEST(VariantArray, MovesHandOverTheElementsAndLeaveTheNumberZero) {
  Variant source = NumberedGrid(3, 3);
  // The address is taken before the move. Finding it in the destination shows the element storage
  // is handed over, not copied.
  Variant* element = source.ElementAt(Sizes{2, 1});
  Variant moved(std::move(source));
  EXPECT_EQ(moved.ElementAt(Sizes{2, 1}), element);
  // The moved-from value becomes the Number 0 with no dimensions.
  EXPECT_TRUE(source.IsNumber());
  EXPECT_EQ(source.AsText(), "0");
  EXPECT_EQ(source.DimensionSize(0), 0);

  Variant target = Variant::String("replaced");
  // Move assignment over a string works the same way and empties `moved` in turn.
  target = std::move(moved);
  EXPECT_EQ(target.ElementAt(Sizes{2, 1}), element);
  EXPECT_TRUE(moved.IsNumber());
}

// CopyOverlap copies the elements whose subscripts fit both shapes; the rest stay 0. With new
// shape {1, 5}, row 0 gets 0, 1, 2 and columns 3 and 4 stay 0.
TEST(VariantArray, CopyOverlapKeepsElementsValidInBothShapes) {
  struct Case {
    Sizes newSizes;
  };
  const Case cases[] = {{{3, 3}}, {{2, 3}}, {{1, 5}}, {{4, 1}}, {{1, 1}}};
  for (const Case& c : cases) {
    // `old` is const, so CopyOverlap has to copy from it rather than move.
    const Variant old = NumberedGrid(2, 3);
    Variant fresh = MakeArrayOf(c.newSizes);
    fresh.CopyOverlap(old);
    for (int32_t row = 0; row < c.newSizes[0]; ++row) {
      for (int32_t column = 0; column < c.newSizes[1]; ++column) {
        const Variant& element = *fresh.ElementAt(Sizes{row, column});
        const int32_t expected = row < 2 && column < 3 ? 10 * row + column : 0;
        EXPECT_EQ(element.AsInteger(), expected) << row << ',' << column;
      }
    }
    // Flat index 5 of the 2 x 3 source is (1, 2), which still holds 12.
    EXPECT_EQ(old.MadeElement(5)->AsInteger(), 12);  // the source is left as it was
  }
}

TEST(VariantArray, CopyOverlapCopiesOnlyStorageThatExists) {
  Variant old = MakeArrayOf({4, 2, 2048});
  // Two chunks of `old` are made. Only (1, 1, 2) lies inside the 2 x 5 x 4096 target, while (3, 0,
  // 0) is past its two rows.
  old.ElementAt(Sizes{1, 1, 2})->SetString("deep");
  old.ElementAt(Sizes{3, 0, 0})->SetInteger(9);  // outside the new shape
  Variant fresh = MakeArrayOf({2, 5, 4096});
  fresh.CopyOverlap(old);
  // Only the chunk around the element inside the overlap was made, so only one is copied.
  Variant probe = MakeArrayOf({100000});
  probe.ElementAt(Sizes{0});
  // The source has two chunks made, the target only the one copied into.
  EXPECT_EQ(old.MadeElementCount(), 2 * probe.MadeElementCount());
  EXPECT_EQ(fresh.MadeElementCount(), probe.MadeElementCount());
  EXPECT_EQ(fresh.ElementAt(Sizes{1, 1, 2})->AsText(), "deep");
  fresh.ElementAt(Sizes{1, 1, 2})->SetString("new");
  // The copied string is a separate value, so changing it leaves the source as it was.
  EXPECT_EQ(old.ElementAt(Sizes{1, 1, 2})->AsText(), "deep");
}

TEST(VariantArray, CopyOverlapLeavesTheArrayEmptyForAnotherDimensionCount) {
  const Variant old = NumberedGrid(2, 3);
  // Sources with another dimension count (two against one) or that are not arrays copy nothing,
  // and no storage is made in the target.
  Variant fresh = MakeArrayOf({6});
  fresh.CopyOverlap(old);
  EXPECT_EQ(fresh.MadeElementCount(), 0);
  Variant fromNumber = MakeArrayOf({2, 3});
  fromNumber.CopyOverlap(Variant::Number(4));
  EXPECT_EQ(fromNumber.MadeElementCount(), 0);
}

TEST(VariantArray, CopyOverlapFromATemporaryMovesTheElements) {
  Variant old = NumberedGrid(3, 2);
  // SharedElementAt gives an owning pointer to the element itself, at the same address ElementAt
  // returns.
  const std::shared_ptr<Variant> bound = old.SharedElementAt(Sizes{1, 1});
  ASSERT_EQ(old.ElementAt(Sizes{1, 1}), bound.get());
  Variant fresh = MakeArrayOf({2, 4});
  // From an rvalue, elements are moved rather than copied, so the very object the binding owns
  // becomes (1, 1) of the new shape.
  fresh.CopyOverlap(std::move(old));
  // An element a binding shares is still the array's element after the reshape.
  EXPECT_EQ(fresh.ElementAt(Sizes{1, 1}), bound.get());
  bound->SetInteger(111);
  EXPECT_EQ(fresh.ElementAt(Sizes{1, 1})->AsInteger(), 111);
  EXPECT_EQ(fresh.ElementAt(Sizes{1, 0})->AsInteger(), 10);
  // Column 3 lies outside the old 3 x 2 shape, so it keeps the new element's Number 0.
  EXPECT_EQ(fresh.ElementAt(Sizes{0, 3})->AsInteger(), 0);
  // Row 2 is past the new shape's two rows, so that element is not taken and still reads 21.
  EXPECT_EQ(old.ElementAt(Sizes{2, 1})->AsInteger(), 21);  // outside the new shape: left behind
}

TEST(VariantArray, ASharedElementOutlivesItsArrayAndIsNotSharedByCopies) {
  Variant array = NumberedGrid(2, 2);
  const std::shared_ptr<Variant> bound = array.SharedElementAt(Sizes{0, 1});
  // Repeated calls share one owner, and out-of-range subscripts give nullptr.
  EXPECT_EQ(array.SharedElementAt(Sizes{0, 1}), bound);
  EXPECT_EQ(array.SharedElementAt(Sizes{2, 0}), nullptr);
  Variant copy(array);
  bound->SetString("bound");
  EXPECT_EQ(array.ElementAt(Sizes{0, 1})->AsText(), "bound");
  // The copy made before the write has its own elements and keeps the old 1.
  EXPECT_EQ(copy.ElementAt(Sizes{0, 1})->AsInteger(), 1);
  array.SetNumber(7);  // the array is replaced; the binding keeps its value
  // The shared pointer keeps the element alive after the array it came from is gone.
  EXPECT_EQ(bound->AsText(), "bound");
}

TEST(VariantKinds, ArraysAndReferencesReadAsZeroEmptyAndFalse) {
  Variant target = Variant::Number(7);
  Variant reference;
  reference.SetReference(&target);
  Variant array = MakeArrayOf({2});
  // References and arrays are both array-side: they read as the number 0, the integer 0, empty
  // text, and false.
  for (Variant* value : {&reference, &array}) {
    EXPECT_TRUE(value->IsArraySide());
    EXPECT_EQ(value->AsNumber(), 0);
    EXPECT_EQ(value->AsInteger(), 0);
    EXPECT_EQ(value->AsText(), "");
    EXPECT_FALSE(value->IsTrue());
  }
  // Converting copies leaves the array and the reference unchanged. An array converted to a number
  // becomes 0, and a reference converted to a string becomes "" and loses its target.
  Variant asNumber(array);
  asNumber.ToNumberKind();
  EXPECT_TRUE(asNumber.IsNumber());
  EXPECT_EQ(asNumber.AsText(), "0");
  Variant asString(reference);
  asString.ToStringKind();
  EXPECT_TRUE(asString.IsString());
  EXPECT_EQ(asString.AsText(), "");
  EXPECT_EQ(asString.Referent(), nullptr);
}

TEST(VariantKinds, AReferenceLeadsToItsTarget) {
  Variant target = Variant::String("before");
  Variant reference;
  reference.SetReference(&target);
  EXPECT_TRUE(reference.IsReference());
  // Referent gives the target's address, so writing through it changes the target itself.
  ASSERT_EQ(reference.Referent(), &target);
  reference.Referent()->SetInteger(3);
  EXPECT_EQ(target.AsInteger(), 3);

  // A copied reference points at the same target, yet reading the reference gives "" rather than
  // the target's text.
  Variant copy(reference);
  EXPECT_EQ(copy.Referent(), &target);
  EXPECT_EQ(copy.AsText(), "");

  // Setting a plain value on a reference drops the link without touching the target.
  reference.SetString("own");
  EXPECT_EQ(reference.Referent(), nullptr);
  EXPECT_EQ(target.AsInteger(), 3);
  EXPECT_EQ(Variant::Number(1).Referent(), nullptr);
}

TEST(VariantKinds, ChangingKindDropsTheReadingsOfTheOldValue) {
  // Each setter replaces the kind and every cached reading. "12" reads as 12 until MakeArray turns
  // it into 0 and "". The text "0x1f" reads as the integer 31.
  Variant value = Variant::String("12");
  EXPECT_EQ(value.AsNumber(), 12);
  ASSERT_TRUE(value.MakeArray(Sizes{3}));
  EXPECT_EQ(value.AsNumber(), 0);
  EXPECT_EQ(value.AsText(), "");
  value.SetString("0x1f");
  EXPECT_EQ(value.AsInteger(), 31);
  // Back as a string, the value has no dimensions or elements left.
  EXPECT_EQ(value.DimensionSize(0), 0);
  EXPECT_EQ(value.ElementAt(Sizes{0}), nullptr);

  value.SetNumber(2.5);
  EXPECT_EQ(value.AsText(), "2.5");
  Variant other;
  value.SetReference(&other);
  EXPECT_EQ(value.AsText(), "");
  value.SetInteger(-4);
  EXPECT_EQ(value.AsText(), "-4");
  EXPECT_TRUE(value.IsTrue());
  ASSERT_TRUE(value.MakeArray(Sizes{1}));
  // Turning an array into the Number 0 gives false and "0".
  value.SetNumber(0);
  EXPECT_FALSE(value.IsTrue());
  EXPECT_EQ(value.AsText(), "0");

  // After a 100000-character string is replaced by 1.5, none of the old text may show through in
  // AsText.
  const std::string longText(100000, 'x');
  value.SetString(longText);
  value.SetNumber(1.5);
  EXPECT_EQ(value.AsText(), "1.5");
  EXPECT_EQ(value.AsNumber(), 1.5);
}

}  // namespace
}  // namespace tavrix
