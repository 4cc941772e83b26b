/*
 * Packs a mask, or a list of colour indices, into runs of variable-length numbers and unpacks them
 * again. PutNumber and NumberReader share the number format, so they must change together. The
 * decoders test each length against the room left before adding its pixels, so damaged bytes give
 * nullopt instead of an oversized picture.
 */
#include "PixelRuns.h"

namespace {

void PutNumber(std::vector<unsigned char>& out, std::uint64_t value) {
  // 300 becomes 0xAC 0x02: the low seven bits, 0x2C, with the top bit set, then 2. A zero still
  // takes one byte.
  while (value >= 0x80) {
    out.push_back(static_cast<unsigned char>(value & 0x7F) | 0x80);
    value >>= 7;
  }
  out.push_back(static_cast<unsigned char>(value));
}

class NumberReader {
 public:
  explicit NumberReader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ == bytes_.size(); }
  // nullopt at the end or past 32 bits, which no picture needs.
  std::optional<std::uint64_t> Next() {
    std::uint64_t value = 0;
    // Five bytes at most are read, at shifts 0 to 28; if the fifth still has its top bit set, the
    // number is refused.
    for (int shift = 0; shift < 35 && at_ < bytes_.size(); shift += 7) {
      const unsigned char byte = bytes_[at_++];
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

 private:
  const std::vector<unsigned char>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<unsigned char> EncodeInkRuns(const InkMask& ink) {
  std::vector<unsigned char> runs;
  std::uint8_t current = 0;  // the first stretch is the one without ink, maybe empty
  std::uint64_t length = 0;
  for (std::uint8_t pixel : ink.Ink) {
    // Pixels 1 1 0 give the lengths 0, 2, 1: the leading 0 keeps the decoder's turns right, as it
    // starts without ink. Pixels must be 0 or 1, the values the decoder restores.
    if (pixel != current) {
      PutNumber(runs, length);
      current = pixel;
      length = 0;
    }
    ++length;
  }
  PutNumber(runs, length);
  return runs;
}

std::optional<InkMask> DecodeInkRuns(const std::vector<unsigned char>& runs, int width,
                                     int height) {
  InkMask mask{width, height, {}};
  const std::size_t total = static_cast<std::size_t>(width) * height;
  mask.Ink.reserve(total);
  NumberReader in(runs);
  for (std::uint8_t current = 0; !in.AtEnd(); current ^= 1) {
    const auto length = in.Next();
    // The subtraction cannot wrap, since this same test keeps the mask from growing past total.
    if (!length || *length > total - mask.Ink.size()) return std::nullopt;
    mask.Ink.insert(mask.Ink.end(), *length, current);
  }
  if (mask.Ink.size() != total) return std::nullopt;
  return mask;
}

std::vector<unsigned char> EncodeColourRuns(const std::vector<std::uint32_t>& indices) {
  std::vector<unsigned char> runs;
  for (std::size_t at = 0; at < indices.size();) {
    std::size_t end = at;
    while (end < indices.size() && indices[end] == indices[at]) ++end;
    // Indices 4 4 7 are written as 4, 2, 7, 1.
    PutNumber(runs, indices[at]);
    PutNumber(runs, end - at);
    at = end;
  }
  return runs;
}

std::optional<std::vector<std::uint32_t>> DecodeColourRuns(const std::vector<unsigned char>& runs,
                                                           std::size_t count, std::size_t colours) {
  std::vector<std::uint32_t> indices;
  indices.reserve(count);
  NumberReader in(runs);
  while (!in.AtEnd()) {
    const auto index = in.Next();
    const auto length = in.Next();
    // An index without its length, at the end of the bytes, is refused here too.
    if (!index || !length || *index >= colours || *length > count - indices.size()) {
      return std::nullopt;
    }
    indices.insert(indices.end(), *length, static_cast<std::uint32_t>(*index));
  }
  if (indices.size() != count) return std::nullopt;
  return indices;
}
