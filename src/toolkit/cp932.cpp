#include "toolkit/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace toolkit::cp932 {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input. On a sequence it cannot take, it calls onBad, which appends
  // the replacement and tells how many input bytes to skip.
  template <class OnBad>
  std::string run(const char* in, std::size_t inLeft, OnBad onBad) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // Converted in place into the result, which grows only when the output runs longer than
    // the input (never from UTF-16 to code page 932).
    std::string out(inLeft + 16, '\0');
    std::size_t used = 0;
    auto* src = const_cast<char*>(in);
    while (inLeft > 0) {
      char* dst = out.data() + used;
      std::size_t dstLeft = out.size() - used;
      const std::size_t rc = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
      const int err = errno;
      used = static_cast<std::size_t>(dst - out.data());
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (err == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ, or EINVAL for a cut sequence at the end: replace and skip.
      out.resize(used);
      const std::size_t skip = onBad(out, src, inLeft);
      src += skip;
      inLeft -= skip;
      used = out.size();
      out.resize(used + inLeft + 16);
    }
    out.resize(used);
    return out;
  }

 private:
  iconv_t cd_;
};

bool isHighSurrogate(char16_t ch) { return ch >= 0xD800 && ch < 0xDC00; }
bool isLowSurrogate(char16_t ch) { return ch >= 0xDC00 && ch < 0xE000; }

// Encodes character by character, asking iconv once for each character it meets and keeping
// the answer: a long text of a few hundred distinct characters costs a few hundred calls.
class Encoder {
 public:
  Encoder() : cd_(iconv_open("CP932", "UTF-16LE")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("iconv cannot convert UTF-16LE to CP932");
    }
    code_.fill(NOT_ASKED);
  }
  ~Encoder() { iconv_close(cd_); }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void append(std::string& out, TextView text) {
    const std::size_t start = out.size();
    out.resize(start + text.size() * 2);  // at most two bytes a character
    char* p = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::uint16_t code = codeOf(text[i]);
      if (code == NONE) {
        // One '?' per character: a surrogate pair is one character, a lone surrogate is
        // one too and takes nothing after it along.
        *p++ = '?';
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) ++i;
      } else if (code > 0xFF) {
        *p++ = static_cast<char>(code >> 8);
        *p++ = static_cast<char>(code & 0xFF);
      } else {
        *p++ = static_cast<char>(code);
      }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
  }

  bool canEncode(TextView text) {
    return std::none_of(text.begin(), text.end(), [this](char16_t ch) { return codeOf(ch) == NONE; });
  }

 private:
  // A code is one byte (up to 0xDF) or two (lead byte 0x81 or above); code page 932 has no
  // lead byte 0xFF, so these two values are no codes.
  static constexpr std::uint16_t NOT_ASKED = 0xFFFF;
  static constexpr std::uint16_t NONE = 0xFFFE;

  std::uint16_t codeOf(char16_t ch) {
    std::uint16_t& code = code_[ch];
    if (code == NOT_ASKED) code = ask(ch);
    return code;
  }

  std::uint16_t ask(char16_t ch) {
    if (isHighSurrogate(ch) || isLowSurrogate(ch)) return NONE;
    char in[2] = {static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8)};
    char out[4];
    char* src = in;
    char* dst = out;
    std::size_t inLeft = sizeof in, outLeft = sizeof out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &src, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1)) return NONE;
    const auto first = static_cast<unsigned char>(out[0]);
    if (dst - out == 2) return static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(out[1]));
    return dst - out == 1 ? first : NONE;
  }

  iconv_t cd_;
  std::array<std::uint16_t, 0x10000> code_;
};

Encoder& encoder() {
  thread_local Encoder e;
  return e;
}

}  // namespace

std::string encode(TextView text) {
  std::string out;
  encoder().append(out, text);
  return out;
}

void appendEncoded(std::string& out, TextView text) { encoder().append(out, text); }

Text decode(std::string_view bytes) {
  thread_local Converter conv("UTF-16LE", "CP932");
  const std::string out =
      conv.run(bytes.data(), bytes.size(), [](std::string& o, const char*, std::size_t) {
        o.push_back(static_cast<char>(0xFD));
        o.push_back(static_cast<char>(0xFF));
        return std::size_t{1};
      });
  Text text;
  text.reserve(out.size() / 2);
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(out[i]) |
                                         (static_cast<unsigned char>(out[i + 1]) << 8)));
  }
  return text;
}

bool canEncode(TextView text) { return encoder().canEncode(text); }

}  // namespace toolkit::cp932
