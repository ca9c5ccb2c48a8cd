// Builds the solver's table: every row's distance (the fewest moves to a sorted row) modulo 5,
// for every length 3 to 26, laid out as solver_table.h describes.
//
//   quillot-solver-table [--threads N] [--stats] [--verify] [--counts COUNTS] OUTPUT
//
// Each length n and count k of ones (k <= n/2; k and n - k are complements) is one breadth-first
// search backwards from the two sorted rows, over a bitset indexed by the n-bit row. A level is
// grown top-down (the predecessors of the last level) while that level is small, and bottom-up
// (every unseen row looks for a seen successor) once it is large. Only the smallest row of each
// mirror/complement class is expanded. The searches run on every core the process may use. --stats
// prints the distances per length; --verify checks that no move changes the distance by less than
// -1 or more than +3, which is what lets a table modulo 5 lead along a shortest path. --counts
// writes a C++ header with the number of rows at each distance for the lengths the game deals.
#include "solver_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

namespace st = quillot::solver_table;

constexpr int MaxDistance = 64;
// The lengths whose counts per distance --counts writes: the sizes the game deals.
constexpr int CountsMinLength = 10;
constexpr int CountsMaxLength = 26;

struct Job {
    int n = 0;
    int k = 0;
    std::uint64_t rows = 0;  // C(n, k)
};

struct LengthStats {
    std::array<std::uint64_t, MaxDistance> rowsAt{};  // rows of the length at each distance
};

std::uint64_t Binomial(int n, int k) {
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

// The next larger number with the same count of ones.
std::uint32_t NextSameWeight(std::uint32_t x) {
    const std::uint32_t lowest = x & (~x + 1);
    const std::uint32_t ripple = x + lowest;
    return ripple | (((x ^ ripple) >> 2) / lowest);
}

class Bitset {
  public:
    explicit Bitset(int bits) : words_((std::size_t{1} << bits) / 64 + 1, 0) {}
    bool Test(std::uint32_t x) const { return (words_[x >> 6] >> (x & 63)) & 1u; }
    void Set(std::uint32_t x) { words_[x >> 6] |= std::uint64_t{1} << (x & 63); }

  private:
    std::vector<std::uint64_t> words_;
};

// The distances of every row of length n with k ones (k <= n/2), written into `distances`
// (one byte per entry of length n); the counts per distance are added to `stats`.
void SearchClass(const Job& job, std::vector<std::uint8_t>& distances, LengthStats& stats) {
    const int n = job.n;
    const int k = job.k;
    const bool selfComplementary = 2 * k == n;
    // Rows of weight n - k are the complements of ours and have the same distances.
    const std::uint64_t weightCopies = selfComplementary ? 1 : 2;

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

    Bitset seen(n);
    std::uint64_t remaining = job.rows;
    std::vector<std::uint32_t> level;
    std::vector<std::uint32_t> next;
    auto settle = [&](std::uint32_t x, int distance) {
        std::array<std::uint32_t, 4> m{};
        const int count = members(x, m);
        for (int i = 0; i < count; ++i) seen.Set(m[static_cast<std::size_t>(i)]);
        remaining -= static_cast<std::uint64_t>(count);
        distances[st::EntryIndex(x, n)] = static_cast<std::uint8_t>(distance);
        stats.rowsAt[static_cast<std::size_t>(distance)] +=
            static_cast<std::uint64_t>(count) * weightCopies;
    };

    const std::uint32_t sorted = st::LowMask(k);  // ones at the left end
    settle(std::min(sorted, st::Mirror(sorted, n)), 0);
    level.push_back(std::min(sorted, st::Mirror(sorted, n)));

    const int moves = 2 * (n - 2);  // moves that change a row
    for (int distance = 1; remaining > 0; ++distance) {
        next.clear();
        // A top-down level expands every row of the last level; a bottom-up level scans all rows
        // and tests each unseen one until its first seen successor. The weights were measured.
        const std::uint64_t topDownCost = level.size() * static_cast<std::uint64_t>(moves);
        const std::uint64_t bottomUpCost =
            remaining / (selfComplementary ? 4 : 2) * 12 + job.rows * 4;
        if (topDownCost < bottomUpCost) {
            for (const std::uint32_t y : level) {
                const std::uint32_t rest = y >> 2;
                const std::uint32_t leftPair = y & 3u;
                const std::uint32_t restRight = y & st::LowMask(n - 2);
                const std::uint32_t rightPair = y >> (n - 2);
                // A row not seen yet joins the next level, as its class's smallest member.
                const auto reach = [&](std::uint32_t x) {
                    if (seen.Test(x)) return;
                    std::array<std::uint32_t, 4> m{};
                    const int count = members(x, m);
                    const std::uint32_t smallest = *std::min_element(m.begin(), m.begin() + count);
                    settle(smallest, distance);
                    next.push_back(smallest);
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
            // An unseen row with a seen successor is exactly one further than that successor.
            const std::uint32_t last = st::LowMask(k) << (n - k);
            for (std::uint32_t x = st::LowMask(k);; x = NextSameWeight(x)) {
                if (!seen.Test(x) && isSmallest(x)) {
                    bool found = false;
                    for (int p = 0; p <= n - 2 && !found; ++p) {
                        found = (p > 0 && seen.Test(st::MoveLeft(x, n, p))) ||
                                (p < n - 2 && seen.Test(st::MoveRight(x, n, p)));
                    }
                    if (found) next.push_back(x);
                }
                if (x == last) break;
            }
            for (const std::uint32_t x : next) settle(x, distance);
        }
        if (next.empty()) {
            std::fprintf(
                stderr, "quillot-solver-table: rows of length %d with %d ones unreachable\n", n, k);
            std::exit(1);
        }
        level.swap(next);
    }
}

// The cores this process may run on (a build may be confined to fewer than the machine has).
unsigned UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

struct Options {
    unsigned threads = 0;
    bool stats = false;
    bool verify = false;
    const char* counts = nullptr;
    const char* output = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            options.threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--stats") == 0) {
            options.stats = true;
        } else if (std::strcmp(argv[i], "--verify") == 0) {
            options.verify = true;
        } else if (std::strcmp(argv[i], "--counts") == 0 && i + 1 < argc) {
            options.counts = argv[++i];
        } else if (argv[i][0] != '-' && options.output == nullptr) {
            options.output = argv[i];
        } else {
            return false;
        }
    }
    return options.output != nullptr;
}

// Written under a temporary name first, so that an interrupted run leaves no file behind.
bool WriteFile(const char* path, const void* data, std::size_t size) {
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path) == 0;
}

// The rows of each length the game deals at each distance 0 .. largest, as a header that the
// solver compiles in.
std::string CountsHeader(const std::vector<LengthStats>& stats) {
    std::string starts;
    std::string counts;
    std::size_t start = 0;
    for (int n = CountsMinLength; n <= CountsMaxLength; ++n) {
        const auto& rows = stats[static_cast<std::size_t>(n)].rowsAt;
        std::size_t end = rows.size();
        while (end > 0 && rows[end - 1] == 0) --end;
        starts += std::to_string(start) + ", ";
        counts += "    ";
        for (std::size_t d = 0; d < end; ++d) counts += std::to_string(rows[d]) + ", ";
        counts += " // n = " + std::to_string(n) + "\n";
        start += end;
    }
    starts += std::to_string(start);
    const std::string lengths = std::to_string(CountsMaxLength - CountsMinLength + 2);
    std::string text =
        "// Made by quillot-solver-table while it built the solver's table: how many rows of\n"
        "// each length lie at each distance from sorted.\n"
        "#pragma once\n\n#include <array>\n#include <cstddef>\n#include <cstdint>\n\n"
        "namespace quillot::solver_table {\n\n";
    text += "inline constexpr int CountsMinLength = " + std::to_string(CountsMinLength) + ";\n";
    text += "inline constexpr int CountsMaxLength = " + std::to_string(CountsMaxLength) + ";\n\n";
    text +=
        "// Where the counts of length n begin in DistanceCountData, n from CountsMinLength to\n"
        "// CountsMaxLength + 1 (the last is the end).\n";
    text += "inline constexpr std::array<std::size_t, " + lengths + "> DistanceCountStart{\n    " +
            starts + "};\n\n";
    text += "inline constexpr std::array<std::uint64_t, " + std::to_string(start) +
            "> DistanceCountData{\n" + counts + "};\n\n}  // namespace quillot::solver_table\n";
    return text;
}

// Runs body(i) for i in 0..count-1 on `threads` threads, taking the indices in order.
template <typename Body>
void ParallelFor(std::size_t count, unsigned threads, Body body) {
    std::atomic<std::size_t> nextIndex{0};
    auto worker = [&] {
        for (std::size_t i = nextIndex++; i < count; i = nextIndex++) body(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
}

// Every move from every row changes the distance by -1 to +3.
bool VerifySteps(const std::vector<std::vector<std::uint8_t>>& distances, unsigned threads) {
    std::atomic<bool> ok{true};
    for (int n = st::MinLength; n <= st::MaxLength; ++n) {
        const auto& d = distances[static_cast<std::size_t>(n)];
        const std::size_t chunks = std::size_t{1} << (n > 16 ? n - 16 : 0);
        const std::uint32_t chunkSize =
            static_cast<std::uint32_t>((std::uint64_t{1} << n) / chunks);
        ParallelFor(chunks, threads, [&](std::size_t chunk) {
            const std::uint32_t begin = static_cast<std::uint32_t>(chunk) * chunkSize;
            for (std::uint32_t x = begin; x != begin + chunkSize; ++x) {
                if (st::EntryIndex(x, n) !=
                    st::EntryIndex(std::min({x, st::Mirror(x, n), st::Complement(x, n),
                                             st::Mirror(st::Complement(x, n), n)}),
                                   n))
                    continue;
                const int dx = d[st::EntryIndex(x, n)];
                for (int p = 0; p <= n - 2; ++p) {
                    for (const std::uint32_t y : {st::MoveLeft(x, n, p), st::MoveRight(x, n, p)}) {
                        const int change = d[st::EntryIndex(y, n)] - dx;
                        if (change < -1 || change > 3) {
                            std::fprintf(
                                stderr,
                                "quillot-solver-table: length %d row %u move %d changes by %d\n", n,
                                x, p, change);
                            ok = false;
                        }
                    }
                }
            }
        });
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: quillot-solver-table [--threads N] [--stats] [--verify] "
                     "[--counts COUNTS] OUTPUT\n");
        return 2;
    }
    const unsigned threads = std::max(1u, options.threads != 0 ? options.threads : UsableCores());
    const auto start = std::chrono::steady_clock::now();

    std::vector<Job> jobs;
    for (int n = st::MinLength; n <= st::MaxLength; ++n)
        for (int k = 0; 2 * k <= n; ++k) jobs.push_back(Job{n, k, Binomial(n, k)});
    // Largest first, so that the last searches to finish are short ones.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.rows > b.rows; });

    std::vector<std::vector<std::uint8_t>> distances(st::MaxLength + 1);
    for (int n = st::MinLength; n <= st::MaxLength; ++n)
        distances[static_cast<std::size_t>(n)].assign(st::EntryCount(n), 0xFF);
    std::vector<LengthStats> stats(st::MaxLength + 1);
    std::mutex statsMutex;
    ParallelFor(jobs.size(), threads, [&](std::size_t i) {
        LengthStats local;
        SearchClass(jobs[i], distances[static_cast<std::size_t>(jobs[i].n)], local);
        const std::lock_guard lock(statsMutex);
        for (std::size_t d = 0; d < local.rowsAt.size(); ++d)
            stats[static_cast<std::size_t>(jobs[i].n)].rowsAt[d] += local.rowsAt[d];
    });
    const auto searched = std::chrono::steady_clock::now();

    std::vector<unsigned char> table(st::TotalBytes, 0);
    for (int n = st::MinLength; n <= st::MaxLength; ++n) {
        const auto& d = distances[static_cast<std::size_t>(n)];
        unsigned char* section = table.data() + st::SectionOffsets[static_cast<std::size_t>(n)];
        for (std::uint64_t i = 0; i < d.size(); ++i) {
            if (d[i] == 0xFF) {
                std::fprintf(stderr, "quillot-solver-table: length %d entry %llu not reached\n", n,
                             static_cast<unsigned long long>(i));
                return 1;
            }
            constexpr std::array<int, st::EntriesPerByte> scale{1, 5, 25};
            section[i / st::EntriesPerByte] =
                static_cast<unsigned char>(section[i / st::EntriesPerByte] +
                                           d[i] % st::Modulus * scale[i % st::EntriesPerByte]);
        }
    }

    if (options.counts != nullptr) {
        const std::string header = CountsHeader(stats);
        if (!WriteFile(options.counts, header.data(), header.size())) {
            std::fprintf(stderr, "quillot-solver-table: cannot write %s\n", options.counts);
            return 1;
        }
    }
    if (!WriteFile(options.output, table.data(), table.size())) {
        std::fprintf(stderr, "quillot-solver-table: cannot write %s\n", options.output);
        return 1;
    }
    const auto written = std::chrono::steady_clock::now();
    auto seconds = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
    std::fprintf(stderr,
                 "quillot-solver-table: %zu bytes, %u threads, search %.2f s, total %.2f s\n",
                 table.size(), threads, seconds(start, searched), seconds(start, written));

    if (options.stats) {
        for (int n = st::MinLength; n <= st::MaxLength; ++n) {
            const auto& rows = stats[static_cast<std::size_t>(n)].rowsAt;
            std::uint64_t total = 0;
            std::uint64_t sum = 0;
            int largest = 0;
            for (std::size_t d = 0; d < rows.size(); ++d) {
                total += rows[d];
                sum += rows[d] * d;
                if (rows[d] != 0) largest = static_cast<int>(d);
            }
            std::printf("n=%d largest=%d mean=%.2f rows=%llu:", n, largest,
                        static_cast<double>(sum) / static_cast<double>(total),
                        static_cast<unsigned long long>(total));
            for (int d = 0; d <= largest; ++d)
                std::printf(" %llu",
                            static_cast<unsigned long long>(rows[static_cast<std::size_t>(d)]));
            std::printf("\n");
        }
    }
    if (options.verify) {
        const auto verifyStart = std::chrono::steady_clock::now();
        const bool ok = VerifySteps(distances, threads);
        std::fprintf(stderr, "quillot-solver-table: steps %s, %.2f s\n",
                     ok ? "all -1..+3" : "OUT OF RANGE",
                     seconds(verifyStart, std::chrono::steady_clock::now()));
        if (!ok) return 1;
    }
    return 0;
}
