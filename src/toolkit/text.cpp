/*
 * Converts between UTF-8 bytes and UTF-16 Text, takes 1-based substrings, and cleans up what a
 * single-line box holds after an edit. fromUtf8 decodes each sequence by its leading byte, and
 * toUtf8 joins surrogate pairs before it encodes. keepFirstPastedLine finds the first and last
 * line break, then copies two ranges of the edited text, dropping control characters and moving
 * the caret to match.
 */
#include "toolkit/text.h"

#include <algorithm>

namespace toolkit {

Text fromUtf8(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // A byte that starts no sequence, or a sequence that the end of the input cuts, gives U+FFFD
    // and moves on by one byte.
    char32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b >> 5) == 0x6 && i + 1 < utf8.size()) {
      cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      len = 2;
    } else if ((b >> 4) == 0xE && i + 2 < utf8.size()) {
      cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      len = 3;
    } else if ((b >> 3) == 0x1E && i + 3 < utf8.size()) {
      cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
      len = 4;
    }
    i += len;
    // Above the BMP the code point becomes a surrogate pair. For example, U+1F600 leaves 0xF600,
    // giving a high half of 0xD83D and a low half of 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string toUtf8(TextView text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A surrogate without its partner is encoded on its own as three bytes.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

Text mid(TextView text, std::size_t first, std::size_t count) {
  // For example, mid(u"abcde", 2, 3) is "bcd". A first of 0 or past the end gives an empty text,
  // and substr clips the count.
  if (first == 0 || first > text.size()) return {};
  return Text(text.substr(first - 1, count));
}

namespace {

bool isLineBreak(char16_t ch) {
  return ch == u'\n' || ch == u'\r' || ch == u'\v' || ch == u'\f' || ch == u'\u0085' ||
         ch == u'\u2028' || ch == u'\u2029';
}

bool isControl(char16_t ch) { return ch < 0x20 || ch == 0x7F; }

}  // namespace

KeptLine keepFirstPastedLine(TextView edited, std::size_t editEnd) {
  editEnd = std::min(editEnd, edited.size());
  std::size_t firstBreak = TextView::npos;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < edited.size(); ++i) {
    if (!isLineBreak(edited[i])) continue;
    if (firstBreak == TextView::npos) firstBreak = i;
    lastBreak = i;
  }
  // The box held no line break before the edit, so every one lies in what the edit put in,
  // which ends where the edit ended: the box keeps the first pasted line, and after it the
  // text that followed the paste. The caret stands after the first pasted line.
  const bool cut = firstBreak != TextView::npos;
  // With a break, the caret stands where the first break was, after the first pasted line; without
  // one, it stays where the edit ended.
  const std::size_t caret = cut ? firstBreak : editEnd;
  KeptLine kept;
  kept.text.reserve(edited.size());
  kept.caret = caret;
  const auto take = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (!isControl(edited[i])) {
        kept.text.push_back(edited[i]);
      } else if (i < caret) {
        --kept.caret;  // the caret moves back with each character dropped before it
      }
    }
  };
  // For example, with "ab", the caret after "a" and "X\nY" pasted, edited is "aX\nYb" and editEnd
  // is 4. The first range keeps "aX", the second keeps "b" from index 4, and the result is "aXb"
  // with the caret at 2.
  take(0, cut ? firstBreak : edited.size());
  // The second range starts at the edit's end or just past the last break, whichever is later, so
  // the pasted lines after the first are dropped.
  if (cut) take(std::max(editEnd, lastBreak + 1), edited.size());
  return kept;
}

}  // namespace toolkit
