#include "builtins/ini_builtins.h"

#include "platform/full_path.h"
#include "platform/profile_file.h"

namespace tavrix {

// The file name is made absolute first: the system would look for a bare name in the Windows
// folder, not in the current directory.

int IniReadBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetString(ReadIniValue(FullPath(arguments[0].AsText()), arguments[1].AsText(),
                                     arguments[2].AsText(), arguments[3].AsText()));
  return 0;
}

int IniWriteBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const bool written = WriteIniValue(FullPath(arguments[0].AsText()), arguments[1].AsText(),
                                          arguments[2].AsText(), arguments[3].AsText());
  result.SetInteger(written ? 1 : 0);
  return 0;
}

int IniDeleteBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const bool deleted = DeleteIniKey(FullPath(arguments[0].AsText()), arguments[1].AsText(),
                                        arguments[2].AsText());
  result.SetInteger(deleted ? 1 : 0);
  return 0;
}

}  // namespace tavrix
