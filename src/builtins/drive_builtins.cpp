/*
 * Implements the drive built-ins over the platform's drive and network calls, turning each call's
 * outcome into a script result and error value. Paths go through RootPath to get a trailing
 * backslash before any volume call. Most failures go through Fail, which sets error 1 and an empty
 * string. kKindNames serves both DRIVEGETDRIVE's type filter and DRIVEGETTYPE's answer. SetSpace
 * and SetVolumeFact are each shared by several built-ins, which differ only by a flag or by a
 * lambda that reads one field.
 */
#include "builtins/drive_builtins.h"

#include <string_view>
#include <vector>

#include "engine/builtin_context.h"
#include "platform/ansi_text.h"
#include "platform/drives.h"

namespace tavrix {
namespace {

constexpr double kBytesPerMegabyte = 1048576.0;
constexpr uint32_t kConnectRedirect = 0x80;  // let the system choose the drive letter

struct KindName {
  std::string_view name;  // DRIVEGETDRIVE's lower-case spelling
  std::string_view typeName;  // DRIVEGETTYPE's answer
  DriveKind kind;
};

// DriveKind::kNoRoot has no row here, so DRIVEGETTYPE fails on such a path, and only "all" filters
// it out in DRIVEGETDRIVE.
constexpr KindName kKindNames[] = {
    {"removable", "Removable", DriveKind::kRemovable}, {"fixed", "Fixed", DriveKind::kFixed},
    {"network", "Network", DriveKind::kNetwork},       {"cdrom", "CDROM", DriveKind::kCdrom},
    {"ramdisk", "RAMDisk", DriveKind::kRamDisk},       {"unknown", "Unknown", DriveKind::kUnknown},
};

// The drive path with the trailing backslash the system's drive calls want.
std::string RootPath(const Variant& argument) {
  std::string root = argument.AsText();
  // For example "C:" becomes "C:\" and "C:\" stays as it is; an empty argument becomes a lone
  // backslash.
  if (root.empty() || root.back() != '\\') root += '\\';
  return root;
}

void Fail(BuiltinContext& context, Variant& result) {
  context.SetError(1);
  result.SetString("");
}

void SetTextArray(Variant& result, const std::vector<std::string>& elements) {
  // The array has one dimension sized to the element count and is filled in order from subscript
  // 0.
  const int32_t sizes[] = {static_cast<int32_t>(elements.size())};
  result.MakeArray(sizes);
  for (size_t index = 0; index < elements.size(); ++index) {
    const int32_t subscripts[] = {static_cast<int32_t>(index)};
    result.ElementAt(subscripts)->SetString(elements[index]);
  }
}

int SetSpace(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
             bool total) {
  uint64_t freeBytes = 0;
  uint64_t totalBytes = 0;
  if (!DriveSpace(RootPath(arguments[0]), freeBytes, totalBytes)) {
    context.SetError(1);
    // Here failure gives the number 0 with error 1, not the empty string that Fail would give.
    result.SetInteger(0);
    return 0;
  }
  // Bytes are divided by 1048576: 5368709120 free bytes give 5120.
  result.SetNumber(static_cast<double>(total ? totalBytes : freeBytes) / kBytesPerMegabyte);
  return 0;
}

// One fact of the volume, or "" with the error value when the volume cannot be read.
template <typename Read>
int SetVolumeFact(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                  Read read) {
  VolumeFacts facts;
  if (!ReadVolumeFacts(RootPath(arguments[0]), facts)) {
    Fail(context, result);
    return 0;
  }
  // The lambda runs only after the facts were read, and each built-in copies one field out of
  // them.
  read(facts, result);
  return 0;
}

}  // namespace

int32_t DriveMapErrorValue(ConnectStatus status) {
  switch (status) {
    case ConnectStatus::kAccessDenied: return 2;
    case ConnectStatus::kDeviceInUse: return 3;
    case ConnectStatus::kInvalidDevice: return 4;
    case ConnectStatus::kShareNotFound: return 5;
    case ConnectStatus::kInvalidPassword: return 6;
    default: return 1;
  }
}

int DriveGetDriveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  // The type is lower-cased first, so "FIXED" and "Fixed" both select the "fixed" row.
  std::string type = arguments[0].AsText();
  AnsiLowerInPlace(type);
  const bool all = type == "all";
  const KindName* wanted = nullptr;
  for (const KindName& kind : kKindNames) {
    if (kind.name == type) wanted = &kind;
  }
  if (!all && wanted == nullptr) {
    Fail(context, result);
    return 0;
  }
  std::vector<std::string> roots;
  // Each letter is probed in lower case as "x:\". With "all", any drive that has a root counts.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string root = std::string(1, letter) + ":\\";
    const DriveKind kind = DriveKindOf(root);
    if (all ? kind != DriveKind::kNoRoot : kind == wanted->kind) roots.push_back(root);
  }
  if (roots.empty()) {
    Fail(context, result);
    return 0;
  }
  // The count goes in front as element 0: two fixed drives c and d give "2", "c:\", "d:\".
  roots.insert(roots.begin(), std::to_string(roots.size()));
  SetTextArray(result, roots);
  return 0;
}

int DriveGetTypeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  const DriveKind kind = DriveKindOf(RootPath(arguments[0]));
  for (const KindName& name : kKindNames) {
    if (name.kind == kind) {
      result.SetString(std::string(name.typeName));
      return 0;
    }
  }
  // Reached for a kind that has no table row, such as a path with no root.
  Fail(context, result);
  return 0;
}

int DriveStatusBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // Every state maps to a word, and this built-in never sets the error value.
  switch (DriveStateOf(RootPath(arguments[0]))) {
    case DriveState::kReady: result.SetString("READY"); break;
    case DriveState::kInvalid: result.SetString("INVALID"); break;
    case DriveState::kReadOnly: result.SetString("READONLY"); break;
    case DriveState::kNotReady: result.SetString("NOTREADY"); break;
    case DriveState::kUnknown: result.SetString("UNKNOWN"); break;
  }
  return 0;
}

int DriveSpaceFreeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  return SetSpace(context, arguments, result, false);
}

int DriveSpaceTotalBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result) {
  return SetSpace(context, arguments, result, true);
}

int DriveGetFileSystemBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result) {
  return SetVolumeFact(context, arguments, result, [](const VolumeFacts& facts, Variant& value) {
    value.SetString(facts.fileSystem);
  });
}

int DriveGetLabelBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  return SetVolumeFact(context, arguments, result, [](const VolumeFacts& facts, Variant& value) {
    value.SetString(facts.label);
  });
}

int DriveGetSerialBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  return SetVolumeFact(context, arguments, result, [](const VolumeFacts& facts, Variant& value) {
    value.SetNumber(facts.serial);
  });
}

int DriveSetLabelBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // Gives only 1 or 0; a failed label write sets no error value.
  result.SetInteger(WriteVolumeLabel(RootPath(arguments[0]), arguments[1].AsText()) ? 1 : 0);
  return 0;
}

int DriveMapAddBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  ConnectRequest request;
  const std::string device = arguments[0].AsText();
  // With "*", no device is named and the redirect flag is added to the caller's flags. The result
  // is then the letter the system assigned rather than 1.
  const bool anyLetter = device == "*";
  if (!anyLetter) request.device = device;
  request.share = arguments[1].AsText();
  request.flags = static_cast<uint32_t>(arguments[2].AsInteger());
  if (anyLetter) request.flags |= kConnectRedirect;
  // Credentials reach the system only on the NT family, and only those the script gave.
  if (context.System().Version().family != SystemFamily::Windows95) {
    if (arguments.Count() > 3) request.user = arguments[3].AsText();
    if (arguments.Count() > 4) request.password = arguments[4].AsText();
  }
  std::string assigned;
  const ConnectStatus status = ConnectNetworkDrive(request, assigned);
  if (status != ConnectStatus::kConnected) {
    // DriveMapErrorValue translates the failing status; the result is 0 in every failing case.
    context.SetError(DriveMapErrorValue(status));
    result.SetInteger(0);
  } else if (anyLetter) {
    result.SetString(assigned);
  } else {
    result.SetInteger(1);
  }
  return 0;
}

int DriveMapDelBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(DisconnectNetworkDrive(arguments[0].AsText()) ? 1 : 0);
  return 0;
}

int DriveMapGetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  std::string share;
  // A device with no connected share fails with error 1 and an empty string.
  if (!ConnectedShare(arguments[0].AsText(), share)) {
    Fail(context, result);
    return 0;
  }
  result.SetString(share);
  return 0;
}

}  // namespace tavrix
