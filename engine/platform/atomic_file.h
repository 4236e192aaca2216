// Saved state must survive a crash or a power cut in the middle of a write:
// the new contents go to a temporary file beside the target, reach the disk,
// and only then replace the old file in one rename.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Replaces the file at `path` with `contents`. False when any step fails; the
// old file is then left as it was and no temporary file remains.
bool WriteFileAtomically(const std::string& path, std::string_view contents);

// The temporary files that writes of `path` left behind when they were killed
// before their rename: "<file>.XXXXXX" beside it, six letters or digits as
// the temporary name gets them. Full paths, in name order.
std::vector<std::string> FindInterruptedWrites(const std::string& path);

// Removes them. Only one process may write `path` at a time: call this where
// no other one can be in the middle of a write (a running game holds the
// single-instance lock).
void RemoveInterruptedWrites(const std::string& path);

// Renames `from` to `to` (replacing it) and makes the new folder entry durable.
bool RenameFileDurably(const std::string& from, const std::string& to);

}  // namespace vantor
