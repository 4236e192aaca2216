// The per-user settings store: named values of two types (32-bit integer and
// string) under a key with sub-keys, kept in one text file.
//
// A value name may carry a sub-key path: in "Options\Sound\Volume" the part
// before the last backslash is the sub-key and "Volume" the value name. Key
// paths and value names compare without regard to ASCII case. Every write goes
// to a temporary file that is then renamed over the old one, so a crash never
// leaves half a file; a missing, unreadable or malformed file reads as empty.
//
// File format, one value a line:
//   Name=dword:123
//   Name=sz:text with \\ \n \r escaped
//   [Sub\Key]            (the values after it belong to that sub-key)
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vantor {

class SettingsStore final {
 public:
  explicit SettingsStore(std::filesystem::path file) : mFile(std::move(file)) {}

  const std::filesystem::path& GetFile() const { return mFile; }

  // False when the value is absent or not an integer; out is then unchanged.
  bool ReadInteger(const std::string& name, int32_t& out) const;
  // False when the value is absent or not a string; out is then unchanged.
  bool ReadString(const std::string& name, std::string& out) const;
  bool WriteInteger(const std::string& name, int32_t value);
  bool WriteString(const std::string& name, const std::string& value);
  bool DeleteValue(const std::string& name);

  // Removes the temporary files of writes that were killed before they
  // finished. Only while no other process can be writing the store.
  void ClearInterruptedWrites() const;

 private:
  std::filesystem::path mFile;
};

}  // namespace vantor
