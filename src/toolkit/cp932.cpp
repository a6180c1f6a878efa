#include "toolkit/cp932.h"

#include <iconv.h>

#include <cerrno>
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
    std::string out;
    char buf[4096];
    auto* src = const_cast<char*>(in);
    while (inLeft > 0) {
      char* dst = buf;
      std::size_t dstLeft = sizeof buf;
      const std::size_t rc = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
      const int err = errno;
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (rc != static_cast<std::size_t>(-1)) continue;
      if (err == E2BIG) continue;  // drained above; go on
      // EILSEQ, or EINVAL for a cut sequence at the end: replace and skip.
      const std::size_t skip = onBad(out, src, inLeft);
      src += skip;
      inLeft -= skip;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

std::string toUtf16le(TextView text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t ch : text) {
    bytes.push_back(static_cast<char>(ch & 0xFF));
    bytes.push_back(static_cast<char>(ch >> 8));
  }
  return bytes;
}

// The UTF-16LE code unit at p is a high (or low) surrogate.
bool isHighSurrogate(const char* p) {
  const auto hi = static_cast<unsigned char>(p[1]);
  return hi >= 0xD8 && hi < 0xDC;
}
bool isLowSurrogate(const char* p) {
  const auto hi = static_cast<unsigned char>(p[1]);
  return hi >= 0xDC && hi < 0xE0;
}

}  // namespace

std::string encode(TextView text) {
  thread_local Converter conv("CP932", "UTF-16LE");
  const std::string in = toUtf16le(text);
  return conv.run(in.data(), in.size(), [](std::string& out, const char* src, std::size_t left) {
    out.push_back('?');
    // One '?' per character: a surrogate pair is one character, a lone surrogate is one too
    // and takes nothing after it along.
    const bool pair = left >= 4 && isHighSurrogate(src) && isLowSurrogate(src + 2);
    return pair ? std::size_t{4} : std::min<std::size_t>(2, left);
  });
}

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

bool canEncode(TextView text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'?') continue;
    if (encode(text.substr(i, 1)) == "?") return false;
  }
  return true;
}

}  // namespace toolkit::cp932
