#pragma once
// The handlers of the built-in functions, bound to the entries of BuiltinTable by name.

#include <vector>

#include "engine/variant.h"

namespace tavrix {

class ScriptEngine;

// A handler's view of its arguments: reading beyond the count gives a fresh Number 0.
class BuiltinArguments {
 public:
  explicit BuiltinArguments(const std::vector<Variant>& values) : values_(values) {}
  size_t Count() const { return values_.size(); }
  const Variant& operator[](size_t index) const {
    static const Variant kMissing;
    return index < values_.size() ? values_[index] : kMissing;
  }

 private:
  const std::vector<Variant>& values_;
};

// 0 when the call completed (succeeded or not), 1 after a fatal error was reported.
using BuiltinHandler = int (*)(ScriptEngine& engine, const BuiltinArguments& arguments,
                               Variant& result);

// The handler of the built-in at `index` of BuiltinTable; every built-in has one.
BuiltinHandler BuiltinHandlerFor(int index);

}  // namespace tavrix
