#include "engine/platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  void* address = MAP_FAILED;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    address = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);  // the mapping keeps the file alive
  if (address == MAP_FAILED) return nullptr;
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<MappedFile>(
      new MappedFile(static_cast<const uint8_t*>(address), static_cast<size_t>(info.st_size)));
}

// The mapping is private and never written, so every page is the file's own
// and dropping it loses nothing.
void MappedFile::ReleasePages() const {
  ::madvise(const_cast<uint8_t*>(mData), mSize, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
  ::munmap(const_cast<uint8_t*>(mData), mSize);
}

}  // namespace vantor
