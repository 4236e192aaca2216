// Saved state must survive a crash or a power cut in the middle of a write:
// the new contents go to a temporary file beside the target, reach the disk,
// and only then replace the old file in one rename.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Replaces the file at `path` with `contents`. False when any step fails; the
// old file is then left as it was and no temporary file remains.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

// Renames `from` to `to` (replacing it) and makes the new folder entry durable.
bool RenameFileDurably(const std::string& from, const std::string& to);

}  // namespace vantor
