/*
 * Checks an ELF file step by step without loading it, and returns a phrase for the first step that
 * fails. It goes from the file itself to the ELF header, the segment and section tables, the file
 * ranges they name and last the dynamic symbols. The order matters: the file's size must be known
 * before a range can be judged, and each table is read only after the header that locates it has
 * passed.
 */
#include "platform/desktop_loader/module_file.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/desktop/module.h"

namespace plat::desktop {
namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);
using Symbol = ElfW(Sym);

constexpr unsigned char NativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char NativeData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
// The program's own header, which the linker places before everything else.
extern "C" const Header __ehdr_start;

class File {
 public:
  // Without O_NONBLOCK, opening a named pipe would wait for a writer; this way it opens and
  // Problem refuses it as not regular.
  explicit File(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~File() {
    if (fd_ >= 0) close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Nothing when the file is open and regular (its size then known), else why not.
  std::string Problem() {
    struct stat status{};
    // When the open failed, fstat is skipped, so errno still holds the reason from the
    // constructor.
    if (fd_ < 0 || fstat(fd_, &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    size_ = std::uint64_t(status.st_size);
    return "";
  }
  // Whether count records of `size` bytes from offset lie inside the file.
  bool Holds(std::uint64_t offset, std::uint64_t count, std::uint64_t size) const {
    // Subtracting and dividing avoids the overflow that offset + count * size could have. In a
    // file of 100 bytes, 3 records of 4 bytes at offset 90 are refused, as (100 - 90) / 4 is 2.
    return offset <= size_ && size != 0 && count <= (size_ - offset) / size;
  }
  // count records of T at offset, when the file holds them whole.
  template <class T>
  bool Read(std::uint64_t offset, std::uint64_t count, std::vector<T>& records) const {
    // Checked before the resize, so a damaged count cannot ask for more memory than the file has
    // bytes for.
    if (!Holds(offset, count, sizeof(T))) return false;
    records.resize(count);
    const auto bytes = count * sizeof(T);
    return pread(fd_, records.data(), bytes, off_t(offset)) == ssize_t(bytes);
  }

 private:
  int fd_;
  std::uint64_t size_ = 0;
};

// Whether the dynamic symbols define the version entry.
bool DefinesVersionEntry(const File& file, const std::vector<SectionHeader>& sections) {
  for (const SectionHeader& table : sections) {
    // sh_link is the index of the section with the symbols' names, so it must be in range before
    // it is used below.
    if (table.sh_type != SHT_DYNSYM || table.sh_entsize != sizeof(Symbol) || table.sh_link >= sections.size())
      continue;
    std::vector<Symbol> symbols;
    std::vector<char> names;
    const SectionHeader& strings = sections[table.sh_link];
    if (!file.Read(table.sh_offset, table.sh_size / sizeof(Symbol), symbols) ||
        !file.Read(strings.sh_offset, strings.sh_size, names))
      return false;
    // The comparison takes length + 1 bytes, so the closing zero must match too and a longer name
    // with this beginning does not pass. Undefined symbols, which the file merely imports, do not
    // count.
    const std::size_t length = std::strlen(ModuleVersionSymbol);
    for (const Symbol& s : symbols)
      if (s.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(s.st_info) == STT_FUNC && s.st_name < names.size() &&
          names.size() - s.st_name > length && std::memcmp(&names[s.st_name], ModuleVersionSymbol, length + 1) == 0)
        return true;
  }
  return false;
}

}  // namespace

std::string ModuleFileProblem(const std::string& path) {
  File file(path);
  if (std::string problem = file.Problem(); !problem.empty()) return problem;
  std::vector<Header> header;
  if (!file.Read(0, 1, header) || std::memcmp(header[0].e_ident, ELFMAG, SELFMAG) != 0)
    return "not a shared object";
  const Header& h = header[0];
  if (h.e_ident[EI_CLASS] != NativeClass || h.e_ident[EI_DATA] != NativeData || h.e_type != ET_DYN ||
      h.e_machine != __ehdr_start.e_machine)
    return "a shared object of another kind of machine";
  std::vector<ProgramHeader> segments;
  std::vector<SectionHeader> sections;
  // The tables are read as arrays of these structs, so entries of another size would be misread.
  if (h.e_phentsize != sizeof(ProgramHeader) || h.e_shentsize != sizeof(SectionHeader) ||
      !file.Read(h.e_phoff, h.e_phnum, segments) || !file.Read(h.e_shoff, h.e_shnum, sections))
    return "damaged or cut short";
  // p_filesz is the part stored in the file; memory beyond it is zero-filled and needs no bytes
  // there.
  for (const ProgramHeader& p : segments)
    if (p.p_type == PT_LOAD && p.p_filesz && !file.Holds(p.p_offset, 1, p.p_filesz)) return "damaged or cut short";
  // SHT_NOBITS sections, such as .bss, take no room in the file, so their offset and size prove
  // nothing about it.
  for (const SectionHeader& s : sections)
    if (s.sh_type != SHT_NOBITS && s.sh_size && !file.Holds(s.sh_offset, 1, s.sh_size)) return "damaged or cut short";
  if (!DefinesVersionEntry(file, sections)) return "no version entry of the module in it";
  return "";
}

}  // namespace plat::desktop
