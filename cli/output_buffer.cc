#include "cli/output_buffer.h"

namespace evap::cli {

OutputBuffer::OutputBuffer(ByteWriter& writer, std::size_t block_size)
    : writer_(writer), block_size_(block_size) {
  // Room for a whole block and the row that crosses its end, so that the
  // common appends never reallocate.
  buffer_.reserve(block_size + 4096);
}

void OutputBuffer::WriteBlock() {
  if (status_.ok()) status_ = writer_.Write(buffer_);
  buffer_.clear();
}

Status OutputBuffer::Flush() {
  WriteBlock();
  return status_;
}

}  // namespace evap::cli
