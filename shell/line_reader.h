// Lines of a stream read in blocks, each at most a limit long: a longer line is passed over
// without being kept whole.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Whether a line holds only spaces, tabs and carriage returns.
bool IsBlankLine(std::string_view line);

class LineReader {
 public:
  // Unreadable: the stream failed (a directory, a closed descriptor); Failure() says why.
  enum class Result { Line, TooLong, End, Unreadable };

  // beforeWait runs before a read that may block for more input, so that answers to the
  // lines read so far can go out first.
  LineReader(std::istream& in, std::size_t limit, std::function<void()> beforeWait);

  // The next line, without its newline; valid until the next call. A line longer than the
  // limit gives TooLong, unless it was blank: then it reads as an empty line.
  Result Next(std::string_view& line);
  const std::string& Failure() const { return failure_; }

 private:
  // Appends what the stream has to the buffer; false at its end or when it cannot be read.
  bool Fill();
  bool FillFromStream();
  // Reads past the rest of a line longer than the limit.
  Result PassOverlongLine(std::string_view& line);

  std::istream& in_;
  std::size_t limit_;
  std::function<void()> beforeWait_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // unread text is [begin_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;
  std::string failure_;  // why the stream could not be read; empty while it could
};
