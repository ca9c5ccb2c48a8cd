// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the solver's table: every row's distance (the fewest moves to a sorted row) modulo 5,
// for every length 3 to 26, laid out as solver_table.h describes.
//
//   quillot-solver-table [--threads N] [--stats] [--verify] [--counts COUNTS] OUTPUT
//
// Each length n and count k of ones (k <= n/2; k and n - k are complements) is one breadth-first
// search backwards from the two sorted rows, the one the web page makes its parts with
// (solver_parts.h). The searches run on every core the process may use. --stats
// prints the distances per length; --verify checks that no move changes the distance by less than
// -1 or more than +3, which is what lets a table modulo 5 lead along a shortest path. --counts
// writes a C++ header with the number of rows at each distance for the lengths the game deals.
#include "solver_parts.h"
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
#include <utility>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

namespace st = quillot::solver_table;

// The lengths whose counts per distance --counts writes: the sizes the game deals.
constexpr int CountsMinLength = 10;
constexpr int CountsMaxLength = 26;

struct Job {
    int n = 0;
    int k = 0;
    std::uint64_t rows = 0;  // C(n, k)
};

struct LengthStats {
    quillot::solver_parts::DistanceTally rowsAt{};  // rows of the length at each distance
};

// The place of length n and weight k <= n / 2 among the weights --counts writes.
std::size_t WeightIndex(int n, int k) {
    std::size_t index = 0;
    for (int m = CountsMinLength; m < n; ++m) index += static_cast<std::size_t>(m / 2 + 1);
    return index + static_cast<std::size_t>(k);
}

std::uint64_t Binomial(int n, int k) {
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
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

// Tallies as one array of counts, each tally from distance 0 to its largest, and where each one
// begins in it (the last entry is the end): the counts' text and the starts' text.
std::pair<std::string, std::string> CountsArrays(
    const std::vector<std::pair<const quillot::solver_parts::DistanceTally*, std::string>>& tallies) {
    std::string starts;
    std::string counts;
    std::size_t start = 0;
    for (const auto& [rows, name] : tallies) {
        std::size_t end = rows->size();
        while (end > 0 && (*rows)[end - 1] == 0) --end;
        starts += std::to_string(start) + ", ";
        counts += "    ";
        for (std::size_t d = 0; d < end; ++d) counts += std::to_string((*rows)[d]) + ", ";
        counts += " // " + name + "\n";
        start += end;
    }
    starts += std::to_string(start);
    return {counts, starts};
}

// The rows of each length the game deals at each distance 0 .. largest, and of each length and
// weight k (with those of weight n - k), as a header that the solver compiles in.
std::string CountsHeader(const std::vector<LengthStats>& stats,
                         const std::vector<LengthStats>& weightStats) {
    std::vector<std::pair<const quillot::solver_parts::DistanceTally*, std::string>> lengths;
    std::vector<std::pair<const quillot::solver_parts::DistanceTally*, std::string>> weights;
    for (int n = CountsMinLength; n <= CountsMaxLength; ++n) {
        lengths.emplace_back(&stats[static_cast<std::size_t>(n)].rowsAt, "n = " + std::to_string(n));
        for (int k = 0; 2 * k <= n; ++k)
            weights.emplace_back(&weightStats[WeightIndex(n, k)].rowsAt,
                                 "n = " + std::to_string(n) + ", k = " + std::to_string(k));
    }
    const auto [counts, starts] = CountsArrays(lengths);
    const auto [weightCounts, weightStarts] = CountsArrays(weights);
    auto array = [](const char* type, std::size_t size, const char* name, const std::string& body) {
        return "inline constexpr std::array<" + std::string(type) + ", " + std::to_string(size) +
               "> " + name + "{\n" + body + "};\n\n";
    };
    auto entries = [](const std::string& list) {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), ','));
    };
    std::string text =
        "// Made by quillot-solver-table while it built the solver's table: how many rows of\n"
        "// each length, and of each length and weight, lie at each distance from sorted.\n"
        "#pragma once\n\n#include <array>\n#include <cstddef>\n#include <cstdint>\n\n"
        "namespace quillot::solver_table {\n\n";
    text += "inline constexpr int CountsMinLength = " + std::to_string(CountsMinLength) + ";\n";
    text += "inline constexpr int CountsMaxLength = " + std::to_string(CountsMaxLength) + ";\n\n";
    text +=
        "// Where the counts of length n begin in DistanceCountData, n from CountsMinLength to\n"
        "// CountsMaxLength + 1 (the last is the end).\n";
    text += array("std::size_t", entries(starts) + 1, "DistanceCountStart", "    " + starts + "\n");
    text += array("std::uint64_t", entries(counts), "DistanceCountData", counts);
    text +=
        "// The same for each length n and weight k <= n / 2 in turn (k = 0 first), counting the\n"
        "// rows of weight k and of weight n - k.\n";
    text += array("std::size_t", entries(weightStarts) + 1, "WeightCountStart",
                  "    " + weightStarts + "\n");
    text += array("std::uint32_t", entries(weightCounts), "WeightCountData", weightCounts);
    text += "}  // namespace quillot::solver_table\n";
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
    std::vector<LengthStats> weightStats(WeightIndex(CountsMaxLength + 1, 0));
    std::mutex statsMutex;
    ParallelFor(jobs.size(), threads, [&](std::size_t i) {
        LengthStats local;
        quillot::solver_parts::SearchPart(jobs[i].n, jobs[i].k,
                                          distances[static_cast<std::size_t>(jobs[i].n)],
                                          local.rowsAt);
        const std::lock_guard lock(statsMutex);
        if (jobs[i].n >= CountsMinLength && jobs[i].n <= CountsMaxLength)
            weightStats[WeightIndex(jobs[i].n, jobs[i].k)] = local;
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
        const std::string header = CountsHeader(stats, weightStats);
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
