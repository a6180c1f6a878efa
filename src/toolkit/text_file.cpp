#include "toolkit/text_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "toolkit/cp932.h"

namespace toolkit {

TextFileWriter::TextFileWriter(std::filesystem::path path) : path_(std::move(path)) {
  tempPath_ = path_;
  tempPath_ += ".tmp";
  file_ = std::fopen(tempPath_.c_str(), "wb");
  failed_ = file_ == nullptr;
}

TextFileWriter::~TextFileWriter() { discard(); }

void TextFileWriter::discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ignored;
    std::filesystem::remove(tempPath_, ignored);
  }
}

void TextFileWriter::writeLine(TextView line) {
  if (file_ == nullptr) return;
  std::string bytes = cp932::encode(line);
  bytes += "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

bool TextFileWriter::commit() {
  if (file_ == nullptr) return false;
  if (std::fflush(file_) != 0) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  std::error_code ec;
  if (!failed_) std::filesystem::rename(tempPath_, path_, ec);
  if (failed_ || ec) {
    std::filesystem::remove(tempPath_, ec);
    return false;
  }
  return true;
}

TextFileReader::TextFileReader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  exists_ = static_cast<bool>(in);
  if (exists_) bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TextFileReader::consumeLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

// Commas, quotes, blanks, CR and LF are below 0x40 and so never the second byte of a
// two-byte code page 932 character: the bytes can be scanned for them directly.
std::optional<Text> TextFileReader::readValue() {
  if (atEnd()) return std::nullopt;
  const auto isLineEnd = [this](std::size_t p) { return bytes_[p] == '\r' || bytes_[p] == '\n'; };
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;

  std::string value;
  if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
    const std::size_t start = ++pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !isLineEnd(pos_)) ++pos_;
    value = bytes_.substr(start, pos_ - start);
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(pos_)) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(pos_)) ++pos_;
    value = bytes_.substr(start, pos_ - start);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  }
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
  } else {
    consumeLineEnd();
  }
  return cp932::decode(value);
}

}  // namespace toolkit
