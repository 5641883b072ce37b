// embed_bytes OUT.cc HEADER NAMESPACE (FUNCTION FILE)...
//
// Writes OUT.cc, which includes HEADER and defines, in NAMESPACE, for each
// pair a function `std::span<const std::uint8_t> FUNCTION()` returning the
// bytes of FILE as they were at build time.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Opens the file in binary mode and reads it to the end. Reaching the end of the file does not set
// badbit, so only badbit counts as a read error. An empty file still returns true with no bytes,
// and the caller rejects it.
bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void WriteArray(std::ostringstream& out, const std::string& name,
                const std::vector<unsigned char>& bytes) {
  // The array's name is FUNCTION with "k" in front, so each FUNCTION must be an identifier that
  // stays valid with that prefix.
  out << "alignas(8) constexpr std::uint8_t k" << name << "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Writes each byte as a decimal number followed by a comma, 16 to a line. For example, 20
    // bytes give one line of 16 and one of 4. C++ allows the trailing comma after the last byte.
    out << (i % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(bytes[i]) << ',';
  }
  out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Needs the program name, three fixed arguments and whole FUNCTION FILE pairs. An argc of 6
  // means one pair and 8 means two; 5 or 7 is rejected.
  if (argc < 6 || (argc - 4) % 2 != 0) {
    std::fprintf(stderr, "usage: embed_bytes OUT.cc HEADER NAMESPACE (FUNCTION FILE)...\n");
    return 2;
  }
  std::ostringstream arrays;
  std::ostringstream functions;
  for (int arg = 4; arg < argc; arg += 2) {
    std::string name = argv[arg];
    std::vector<unsigned char> bytes;
    // An empty file is refused because an array of unknown bound with an empty initializer is
    // ill-formed C++.
    if (!ReadFile(argv[arg + 1], bytes) || bytes.empty()) {
      std::fprintf(stderr, "embed_bytes: cannot read %s, or it is empty\n", argv[arg + 1]);
      return 1;
    }
    WriteArray(arrays, name, bytes);
    functions << "std::span<const std::uint8_t> " << name << "() { return k" << name << "; }\n";
  }
  // OUT.cc is opened only after every input has been read, so a failed read leaves no output file.
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated at build time by embed_bytes; not to be edited.\n\n"
      << "#include \"" << argv[2] << "\"\n\n#include <cstdint>\n#include <span>\n\n"
      << "namespace " << argv[3] << " {\nnamespace {\n\n"
      << arrays.str() << "}  // namespace\n\n"
      << functions.str() << "\n}  // namespace " << argv[3] << "\n";
  out.close();
  // Checked after close so that a failed open, write or flush is caught.
  if (!out) {
    std::fprintf(stderr, "embed_bytes: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
