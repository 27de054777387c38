/*
 * Drives the media control interface with command strings. Sounds play under the alias PlayMe, and
 * the CD tray is opened or closed under the alias cd. Each alias is closed again once its command
 * has finished or failed. Send discards the interface's answer and reports only whether the
 * command succeeded.
 */
#include "builtins/sound_builtins.h"

#include <string>

#include "engine/builtin_context.h"
#include "platform/media_control.h"

namespace tavrix {
namespace {

bool Send(const std::string& command) {
  std::string answer;
  return SendMediaCommand(command, answer);
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

}  // namespace

int SoundPlayBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // Whatever is playing stops first.
  std::string mode;
  // Asking for the mode succeeds only while PlayMe is open, so the close follows only then. This
  // comes before the empty-name check, so an empty file name just stops the sound and answers 1.
  if (SendMediaCommand("status PlayMe mode", mode)) Send("close PlayMe");
  const std::string file = arguments[0].AsText();
  if (file.empty()) {
    result.SetInteger(1);
    return 0;
  }
  result.SetInteger(0);
  if (!Send("open \"" + file + "\" alias PlayMe")) return 0;
  // Only the value 1 waits. The result then reports whether the waiting play succeeded, and the
  // alias is closed at once.
  const bool wait = arguments.Count() > 1 && arguments[1].AsInteger() == 1;
  if (wait) {
    const bool played = Send("play PlayMe wait");
    Send("close PlayMe");
    result.SetInteger(played ? 1 : 0);
    return 0;
  }
  if (!Send("play PlayMe")) {
    Send("close PlayMe");
    return 0;
  }
  result.SetInteger(1);
  return 0;
}

int SoundSetWaveVolumeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result) {
  result.SetInteger(0);
  const double percent = arguments[0].AsNumber();
  if (!(percent >= 0 && percent <= 100)) {
    context.SetError(1);
    return 0;
  }
  // Scales 0..100 to 0..65535 and truncates, so 50 gives 32767 (32767.5 cut). The same level goes
  // to both channels.
  const auto level = static_cast<uint16_t>(percent * 65535 / 100);
  result.SetInteger(SetWaveOutputVolume(level, level) ? 1 : 0);
  return 0;
}

int CdTrayBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(0);
  const std::string drive = arguments[0].AsText();
  std::string action = LowerCase(arguments[1].AsText());
  // "close" becomes "closed", the door state the set command takes. The test runs on the
  // lower-cased action, so "Close" works too.
  if (action == "close") action = "closed";
  if ((action != "open" && action != "closed") || !IsCdDrive(drive)) return 0;
  if (!Send("open " + drive + " type cdaudio alias cd wait")) return 0;
  const bool done = Send("set cd door " + action + " wait");
  Send("close cd wait");
  result.SetInteger(done ? 1 : 0);
  return 0;
}

}  // namespace tavrix
