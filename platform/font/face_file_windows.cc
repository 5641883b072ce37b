#include <cstdio>
#include <memory>

#include "platform/font/face_file.h"
#include "platform/text/wide_text.h"

namespace evap::platform {
namespace {

// FreeType reads the file through this stream; the face closes it, and with
// it the stream, when it is done.
struct FileStream {
  FT_StreamRec stream{};
  std::FILE* file = nullptr;
};

unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                         unsigned long count) {
  auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
  if (_fseeki64(file, static_cast<long long>(offset), SEEK_SET) != 0) return count == 0 ? 1 : 0;
  if (count == 0) return 0;
  return static_cast<unsigned long>(std::fread(buffer, 1, count, file));
}

void CloseStream(FT_Stream stream) {
  // Taken back from the face, which was handed it by OpenFaceFile.
  const std::unique_ptr<FileStream> owned(reinterpret_cast<FileStream*>(stream));
  std::fclose(owned->file);
}

}  // namespace

FT_Error OpenFaceFile(FT_Library library, const FontFile& file, FT_Face* face) {
  std::FILE* opened = _wfopen(WideFromUtf8(file.path).c_str(), L"rb");
  if (opened == nullptr) return FT_Err_Cannot_Open_Resource;
  auto holder = std::make_unique<FileStream>();
  holder->file = opened;
  _fseeki64(opened, 0, SEEK_END);
  holder->stream.size = static_cast<unsigned long>(_ftelli64(opened));
  holder->stream.descriptor.pointer = opened;
  holder->stream.read = ReadStream;
  holder->stream.close = CloseStream;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &holder->stream;
  // FreeType calls the close function also when the opening fails, so the
  // stream belongs to it from here on.
  FileStream* handed_over = holder.release();
  static_assert(offsetof(FileStream, stream) == 0);
  (void)handed_over;
  return FT_Open_Face(library, &args, file.index, face);
}

}  // namespace evap::platform
