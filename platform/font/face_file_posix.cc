#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>

#include "platform/font/face_file.h"

namespace evap::platform {
namespace {

// FreeType reads the file through this stream, a read at a time into its
// own buffers, instead of mapping the whole file: only the tables and glyphs
// it asks for become part of the program's memory.  The face closes the
// stream, and with it the file, when it is done.
struct FileStream {
  FT_StreamRec stream{};
  int fd = -1;
};

// A read of `count` bytes at `offset` (a count of 0 asks only whether the
// offset is inside the file: 0 for yes).  Returns the bytes read, fewer at
// the end of the file or on an error.
unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                         unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const int fd = static_cast<int>(stream->descriptor.value);
  unsigned long done = 0;
  while (done < count) {
    const ssize_t got = pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

void CloseStream(FT_Stream stream) {
  // Taken back from the face, which was handed it by OpenFaceFile.
  const std::unique_ptr<FileStream> owned(reinterpret_cast<FileStream*>(stream));
  close(owned->fd);
}

}  // namespace

FT_Error OpenFaceFile(FT_Library library, const FontFile& file, FT_Face* face) {
  const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FT_Err_Cannot_Open_Resource;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return FT_Err_Cannot_Open_Resource;
  }
  auto holder = std::make_unique<FileStream>();
  holder->fd = fd;
  holder->stream.size = static_cast<unsigned long>(info.st_size);
  holder->stream.descriptor.value = fd;
  holder->stream.read = ReadStream;
  holder->stream.close = CloseStream;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &holder->stream;
  // FreeType calls the close function also when the opening fails, so the
  // stream belongs to it from here on.
  static_assert(offsetof(FileStream, stream) == 0);
  (void)holder.release();
  return FT_Open_Face(library, &args, file.index, face);
}

}  // namespace evap::platform
