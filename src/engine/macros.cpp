// Reading a macro: its name looked up in the macro table, its value made afresh each time.

#include "engine/macro_table.h"
#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {

int ScriptEngine::MacroValue(const TokenList& tokens, size_t& position, Variant& result) {
  const Token& token = tokens.At(position++);
  const int index = LookupMacro(token.value.AsText());
  if (index < 0) {
    ReportError(kErrorUnknownMacro, token.column);
    return 1;
  }
  const MacroSources sources{run_.ErrorCode,     location_.path, location_.directory,
                             location_.fileName, version_,       host_.system,
                             host_.environment};
  result = MacroTable[index].value(sources);
  return 0;
}

}  // namespace tavrix
