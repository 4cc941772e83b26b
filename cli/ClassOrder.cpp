/*
 * Sorts indices instead of the keys themselves, so the caller can apply the order to its own list,
 * either by collated pupil name or by a tuple that puts those in need of help first.
 */
#include "ClassOrder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "NameCollation.h"

std::vector<std::size_t> OrderOf(const std::vector<OrderKey>& keys, ClassOrder order,
                                 const std::string& languageCode) {
  std::vector<std::size_t> indices(keys.size());
  std::iota(indices.begin(), indices.end(), 0);
  if (order == ClassOrder::Name) {
    const NameCollation collation(languageCode);
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t one, std::size_t other) {
      return collation.Before(keys[one].Pupil, keys[other].Pupil);
    });
    return indices;
  }
  // The smaller tuple comes first: a differing picture with 300 pixels and 2 findings gives (1,
  // -300, -2) and precedes (1, -120, -5). Shown settles what is still equal.
  const auto need = [&keys](std::size_t at) {
    const OrderKey& key = keys[at];
    const int group = key.Failed ? 0 : key.Matches ? 2 : 1;
    // Larger differences and more findings first: sorted on their negations.
    return std::make_tuple(group, -static_cast<std::int64_t>(key.MissingAndExtra),
                           -static_cast<std::int64_t>(key.Findings), key.Shown);
  };
  std::stable_sort(indices.begin(), indices.end(),
                   [&need](std::size_t one, std::size_t other) { return need(one) < need(other); });
  return indices;
}
