// A picture's ink as runs: a mask is the lengths of its alternate stretches without and with
// ink, reading row after row; the ink's colours are pairs of a colour's index and the count of
// inked pixels in a row that have it. Each number is written in 7-bit groups, low first, the
// top bit set on all but the last (as LEB128), so a house's outline takes a few hundred bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "InkMask.h"

std::vector<unsigned char> EncodeInkRuns(const InkMask& ink);

// nullopt where the runs do not add up to exactly width * height pixels.
std::optional<InkMask> DecodeInkRuns(const std::vector<unsigned char>& runs, int width, int height);

// One index per inked pixel, in reading order.
std::vector<unsigned char> EncodeColourRuns(const std::vector<std::uint32_t>& indices);

// nullopt where the runs do not give exactly count indices, each below colours.
std::optional<std::vector<std::uint32_t>> DecodeColourRuns(const std::vector<unsigned char>& runs,
                                                           std::size_t count, std::size_t colours);
