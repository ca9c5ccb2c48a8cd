// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver_parts.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>

#include "solver_table.h"

namespace quillot::solver_parts {

namespace {

namespace st = solver_table;

// C(n, k) for n, k in 0..MaxLength.
constexpr auto Binomials = [] {
    std::array<std::array<std::uint64_t, st::MaxLength + 1>, st::MaxLength + 1> c{};
    for (std::size_t n = 0; n <= st::MaxLength; ++n) {
        c[n][0] = 1;
        for (std::size_t k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}();

std::uint64_t Binomial(int n, int k) {
    return Binomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The next larger number with the same count of ones (x > 0).
std::uint32_t NextSameWeight(std::uint32_t x) {
    const std::uint32_t ripple = x + (x & (~x + 1));
    return ripple | (((x ^ ripple) >> 2) >> std::countr_zero(x));
}

// The rank of a row among the rows of its weight, in increasing order as numbers.
std::uint64_t RankOf(std::uint32_t row) {
    std::uint64_t rank = 0;
    for (int i = 1; row != 0; ++i, row &= row - 1) rank += Binomial(std::countr_zero(row), i);
    return rank;
}

// RankOf for the rows of one weight k, from two small tables: the low bits' share of the rank,
// and the high bits' share, which depends on how many ones lie below them (k less their own).
class Ranks {
  public:
    static constexpr int LowBits = 13;

    explicit Ranks(int k) : high_(std::size_t{1} << LowBits, 0) {
        for (std::uint32_t h = 0; h < high_.size(); ++h) {
            const int below = k - std::popcount(h);
            if (below < 0) continue;
            std::uint32_t rank = 0;
            int i = below + 1;
            for (std::uint32_t rest = h; rest != 0; rest &= rest - 1, ++i)
                rank += static_cast<std::uint32_t>(Binomial(std::countr_zero(rest) + LowBits, i));
            high_[h] = rank;
        }
    }
    std::uint32_t operator()(std::uint32_t row) const {
        return Low()[row & LowMask] + high_[row >> LowBits];
    }

  private:
    static constexpr std::uint32_t LowMask = (std::uint32_t{1} << LowBits) - 1;
    static const std::array<std::uint32_t, std::size_t{1} << LowBits>& Low() {
        static const auto low = [] {
            std::array<std::uint32_t, std::size_t{1} << LowBits> table{};
            for (std::uint32_t v = 0; v < table.size(); ++v)
                table[v] = static_cast<std::uint32_t>(RankOf(v));
            return table;
        }();
        return low;
    }
    std::vector<std::uint32_t> high_;
};

class Bitset {
  public:
    explicit Bitset(std::uint64_t bits) : words_(static_cast<std::size_t>(bits / 64 + 1), 0) {}
    bool Test(std::uint32_t x) const { return (words_[x >> 6] >> (x & 63)) & 1u; }
    void Set(std::uint32_t x) { words_[x >> 6] |= std::uint64_t{1} << (x & 63); }

  private:
    std::vector<std::uint64_t> words_;
};

bool Holds(PartKey key) {
    return key.n >= st::MinLength && key.n <= st::MaxLength && key.k >= 0 && 2 * key.k <= key.n;
}

std::vector<std::uint8_t>& Slot(PartKey key) {
    static std::array<std::vector<std::uint8_t>, (st::MaxLength + 1) * (st::MaxLength / 2 + 1)>
        parts;
    return parts[static_cast<std::size_t>(key.n * (st::MaxLength / 2 + 1) + key.k)];
}

// The search behind SearchPart and MakePart: record(row, rank, distance) for every row of length
// n with k ones, each class's members together. What has been reached is kept by rank, a bit a
// row, so that it stays small enough for the processor's caches.
template <typename Record>
void Search(int n, int k, DistanceTally& tally, Record record) {
    const bool selfComplementary = 2 * k == n;
    // Rows of weight n - k are the complements of ours and have the same distances.
    const std::uint64_t weightCopies = selfComplementary ? 1 : 2;
    const std::uint64_t rows = Binomial(n, k);
    const Ranks rankOf(k);

    // The members of a row's class that have k ones.
    auto members = [&](std::uint32_t x, std::array<std::uint32_t, 4>& out) {
        int count = 0;
        auto add = [&](std::uint32_t y) {
            for (int i = 0; i < count; ++i)
                if (out[static_cast<std::size_t>(i)] == y) return;
            out[static_cast<std::size_t>(count++)] = y;
        };
        add(x);
        add(st::Mirror(x, n));
        if (selfComplementary) {
            add(st::Complement(x, n));
            add(st::Mirror(st::Complement(x, n), n));
        }
        return count;
    };
    auto isSmallest = [&](std::uint32_t x) {
        if (st::Mirror(x, n) < x) return false;
        if (!selfComplementary) return true;
        const std::uint32_t c = st::Complement(x, n);
        return c >= x && st::Mirror(c, n) >= x;
    };

    Bitset seen(rows);
    std::uint64_t remaining = rows;
    std::vector<std::uint32_t> level;
    std::vector<std::uint32_t> next;
    // Once the search turns bottom-up: the smallest members of the classes not reached yet.
    std::vector<std::uint32_t> unreached;
    bool listed = false;
    auto settle = [&](const std::array<std::uint32_t, 4>& m, int count, int distance) {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t row = m[static_cast<std::size_t>(i)];
            const std::uint32_t rank = rankOf(row);
            seen.Set(rank);
            record(row, rank, distance);
        }
        remaining -= static_cast<std::uint64_t>(count);
        tally[static_cast<std::size_t>(distance)] +=
            static_cast<std::uint64_t>(count) * weightCopies;
    };

    const std::uint32_t sorted = st::LowMask(k);  // ones at the left end
    {
        std::array<std::uint32_t, 4> m{};
        const int count = members(sorted, m);
        settle(m, count, 0);
        level.push_back(*std::min_element(m.begin(), m.begin() + count));
    }

    const int moves = 2 * (n - 2);  // moves that change a row
    const std::uint64_t classShare = selfComplementary ? 4 : 2;
    for (int distance = 1; remaining > 0; ++distance) {
        next.clear();
        // A top-down level expands every row of the last level; a bottom-up level tests each
        // class not reached yet until its first reached successor. The weights were measured.
        const std::uint64_t topDownCost = level.size() * static_cast<std::uint64_t>(moves);
        const std::uint64_t bottomUpCost =
            remaining / classShare * 12 + (listed ? unreached.size() : rows * 2);
        if (topDownCost < bottomUpCost) {
            for (const std::uint32_t y : level) {
                const std::uint32_t rest = y >> 2;
                const std::uint32_t leftPair = y & 3u;
                const std::uint32_t restRight = y & st::LowMask(n - 2);
                const std::uint32_t rightPair = y >> (n - 2);
                // A row not reached yet joins the next level, as its class's smallest member.
                const auto reach = [&](std::uint32_t x) {
                    if (seen.Test(rankOf(x))) return;
                    std::array<std::uint32_t, 4> m{};
                    const int count = members(x, m);
                    settle(m, count, distance);
                    next.push_back(*std::min_element(m.begin(), m.begin() + count));
                };
                // Undo a move: the pair at one end goes back to positions p, p + 1.
                for (int p = 1; p <= n - 2; ++p) {
                    reach((rest & st::LowMask(p)) | (leftPair << p) | (rest >> p << (p + 2)));
                }
                for (int p = 0; p < n - 2; ++p) {
                    reach((restRight & st::LowMask(p)) | (rightPair << p) |
                          (restRight >> p << (p + 2)));
                }
            }
        } else {
            if (!listed) {
                const std::uint32_t last = st::LowMask(k) << (n - k);
                for (std::uint32_t x = st::LowMask(k);; x = NextSameWeight(x)) {
                    if (isSmallest(x) && !seen.Test(rankOf(x))) unreached.push_back(x);
                    if (x == last) break;
                }
                listed = true;
            } else {
                std::erase_if(unreached, [&](std::uint32_t x) { return seen.Test(rankOf(x)); });
            }
            // A row not reached with a reached successor is exactly one further than that one.
            for (const std::uint32_t x : unreached) {
                bool found = false;
                for (int p = 0; p <= n - 2 && !found; ++p) {
                    found = (p > 0 && seen.Test(rankOf(st::MoveLeft(x, n, p)))) ||
                            (p < n - 2 && seen.Test(rankOf(st::MoveRight(x, n, p))));
                }
                if (found) next.push_back(x);
            }
            for (const std::uint32_t x : next) {
                std::array<std::uint32_t, 4> m{};
                settle(m, members(x, m), distance);
            }
        }
        // Every row is solvable: a level without rows before the last is a broken search.
        if (next.empty()) std::abort();
        level.swap(next);
    }
}

}  // namespace

void SearchPart(int n, int k, std::span<std::uint8_t> distances, DistanceTally& tally) {
    Search(n, k, tally, [&](std::uint32_t row, std::uint32_t, int distance) {
        distances[static_cast<std::size_t>(st::EntryIndex(row, n))] =
            static_cast<std::uint8_t>(distance);
    });
}

PartKey KeyOf(std::string_view row) {
    const int n = static_cast<int>(row.size());
    const int k = static_cast<int>(std::count(row.begin(), row.end(), '1'));
    return PartKey{n, std::min(k, n - k)};
}

std::uint64_t PartBytes(PartKey key) {
    return (Binomial(key.n, key.k) + st::EntriesPerByte - 1) / st::EntriesPerByte;
}

std::vector<std::uint8_t> MakePart(PartKey key) {
    if (!Holds(key)) return {};
    std::vector<std::uint8_t> part(static_cast<std::size_t>(PartBytes(key)), 0);
    static constexpr std::array<int, st::EntriesPerByte> scale{1, 5, 25};
    DistanceTally tally{};
    Search(key.n, key.k, tally, [&part](std::uint32_t, std::uint32_t rank, int distance) {
        std::uint8_t& byte = part[rank / st::EntriesPerByte];
        byte = static_cast<std::uint8_t>(byte + distance % st::Modulus *
                                                    scale[rank % st::EntriesPerByte]);
    });
    return part;
}

bool Ready(PartKey key) {
    return Holds(key) && !Slot(key).empty();
}

bool Install(PartKey key, std::vector<std::uint8_t> bytes) {
    if (!Holds(key) || bytes.size() != PartBytes(key)) return false;
    if (Slot(key).empty()) Slot(key) = std::move(bytes);
    return true;
}

int Residue(std::uint32_t row, int n) {
    const int ones = std::popcount(row);
    if (2 * ones > n) row = st::Complement(row, n);
    const std::vector<std::uint8_t>& part = Slot(PartKey{n, std::min(ones, n - ones)});
    return st::EntryValue(part.data(), RankOf(row));
}

}  // namespace quillot::solver_parts
