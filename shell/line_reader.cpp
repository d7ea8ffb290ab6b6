/*
 * Splits a stream into lines through one buffer that never grows, however long a line is. Next
 * searches the unread bytes between begin_ and end_ for a newline and calls Fill while there is
 * none; PassOverlongLine discards a line beyond the limit. The returned view points into the
 * buffer, so it must be used before the next call.
 */
#include "shell/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <utility>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Next calls Fill with at most limit bytes unread, so after they move to the front at least
// BlockSize bytes are free.
LineReader::LineReader(std::istream& in, std::size_t limit, std::function<void()> beforeWait)
    : in_(in), limit_(limit), beforeWait_(std::move(beforeWait)), buffer_(BlockSize + limit) {}

bool LineReader::Fill() {
  if (ended_) return false;
  // The file buffer throws when a read fails, whatever the stream's exception mask.
  try {
    errno = 0;
    return FillFromStream();
  } catch (const std::ios_base::failure&) {
    failure_ = errno ? std::strerror(errno) : "read error";
  }
  ended_ = true;
  return false;
}

bool LineReader::FillFromStream() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  std::streambuf& source = *in_.rdbuf();
  std::streamsize ready = source.in_avail();
  if (ready <= 0) {
    // sgetc may block, so the callback runs first; it only peeks, leaving the byte for sgetn.
    if (beforeWait_) beforeWait_();
    if (source.sgetc() == std::char_traits<char>::eof()) {
      ended_ = true;
      return false;
    }
    ready = std::max<std::streamsize>(source.in_avail(), 1);
  }
  const auto room = std::streamsize(buffer_.size() - end_);
  end_ += std::size_t(source.sgetn(buffer_.data() + end_, std::min(ready, room)));
  return true;
}

LineReader::Result LineReader::Next(std::string_view& line) {
  for (;;) {
    const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
    const std::size_t newline = unread.find('\n');
    if (newline != std::string_view::npos) {
      // With a limit of 5, "abcde" passes and "abcdef" does not; a carriage return counts too.
      if (newline > limit_) break;
      line = unread.substr(0, newline);
      begin_ += newline + 1;
      return Result::Line;
    }
    if (unread.size() > limit_) break;
    if (!Fill()) {  // the last line may lack its newline
      // After a failed read the leftover bytes may be half a line, so they are not returned as
      // one.
      if (!failure_.empty()) return Result::Unreadable;
      if (begin_ == end_) return Result::End;
      line = std::string_view(buffer_.data() + begin_, end_ - begin_);
      begin_ = end_;
      return Result::Line;
    }
  }
  return PassOverlongLine(line);
}

LineReader::Result LineReader::PassOverlongLine(std::string_view& line) {
  bool blank = true;
  for (;;) {
    const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
    const std::size_t newline = unread.find('\n');
    // Without a newline substr takes the whole piece, so blankness is tracked across refills.
    blank = blank && IsBlankLine(unread.substr(0, newline));
    if (newline != std::string_view::npos) {
      begin_ += newline + 1;
      break;
    }
    begin_ = end_;
    if (!Fill()) break;
  }
  line = {};
  return blank ? Result::Line : Result::TooLong;
}
