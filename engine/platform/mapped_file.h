// A whole file mapped read-only into memory for the life of the object: the
// archive reader looks at its bytes in place instead of reading them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vantor {

class MappedFile final {
 public:
  // None when the file cannot be opened, is not a regular file, is empty or
  // cannot be mapped.
  static std::unique_ptr<MappedFile> Open(const std::string& path);

  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const uint8_t* Data() const { return mData; }
  size_t Size() const { return mSize; }
  // Gives the pages read so far back to the system. The bytes stay where they
  // are: the next look at them reads them from the file again.
  void ReleasePages() const;

 private:
  MappedFile(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

  const uint8_t* mData;
  size_t mSize;
};

}  // namespace vantor
