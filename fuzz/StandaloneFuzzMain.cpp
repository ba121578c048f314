// The main of a fuzz target in an ordinary build (no libFuzzer): runs the
// target once over every file of its corpus, then over random variations of
// those files for a bounded time or number of inputs. It takes a few of
// libFuzzer's flags (-runs=N, -max_total_time=S, -seed=N, -max_len=N) and
// ignores the others, so the same command line serves both builds.
//
// An input that crashes the target is written to "crash-standalone" in the
// current folder before the process dies, for a libFuzzer build (or the
// reader's corpus) to take up.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// The input being run, for the crash handler.
const uint8_t *volatile g_data = nullptr;
volatile size_t g_size = 0;

void onCrash(int sig)
{
    const int fd = ::open("crash-standalone", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        size_t done = 0;
        while (done < g_size) {
            const ssize_t n = ::write(fd, g_data + done, g_size - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::close(fd);
    }
    static const char note[] = "standalone fuzz: the target crashed; its input is in crash-standalone\n";
    [[maybe_unused]] const ssize_t n = ::write(2, note, sizeof note - 1);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installCrashHandler()
{
    // A stack overflow is the likeliest crash: the handler needs a stack of
    // its own.
    static std::vector<char> altStack(1 << 16);
    stack_t ss{};
    ss.ss_sp = altStack.data();
    ss.ss_size = altStack.size();
    sigaltstack(&ss, nullptr);
    struct sigaction sa{};
    sa.sa_handler = onCrash;
    sa.sa_flags = SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        sigaction(sig, &sa, nullptr);
}

void run(const Bytes &input)
{
    g_data = input.data();
    g_size = input.size();
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

Bytes readFile(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tokens that readers of nested text trip over.
const char *const kTokens[] = {"{", "}", "[", "]", "<a>", "</a>", "<", ">", "\"", "\\u0000", "&amp;", "<![CDATA[",
                               ":", ",", "1e999", "-", "\xff", "\0"};

void mutate(Bytes &b, std::mt19937_64 &rng, size_t maxLen, const std::vector<Bytes> &seeds)
{
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
    const int steps = 1 + int(rng() % 8);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 8) {
        case 0:  // flip a bit
            if (!b.empty())
                b[pick(b.size())] ^= uint8_t(1u << (rng() % 8));
            break;
        case 1:  // a random byte
            if (!b.empty())
                b[pick(b.size())] = uint8_t(rng());
            break;
        case 2:  // insert random bytes
            for (size_t k = 0, n = 1 + pick(8); k < n; ++k)
                b.insert(b.begin() + long(pick(b.size() + 1)), uint8_t(rng()));
            break;
        case 3:  // erase a range
            if (!b.empty()) {
                const size_t at = pick(b.size());
                b.erase(b.begin() + long(at), b.begin() + long(at + std::min(b.size() - at, 1 + pick(64))));
            }
            break;
        case 4: {  // repeat a range, many times (nesting)
            if (b.empty())
                break;
            const size_t at = pick(b.size());
            const size_t len = 1 + pick(std::min<size_t>(16, b.size() - at));
            const Bytes piece(b.begin() + long(at), b.begin() + long(at + len));
            for (size_t k = 0, n = 1 + pick(2000); k < n && b.size() < maxLen; ++k)
                b.insert(b.begin() + long(at), piece.begin(), piece.end());
            break;
        }
        case 5: {  // insert a token
            const char *t = kTokens[pick(std::size(kTokens))];
            const size_t len = std::max<size_t>(1, std::strlen(t));
            b.insert(b.begin() + long(pick(b.size() + 1)), t, t + len);
            break;
        }
        case 6:  // cut the end
            if (!b.empty())
                b.resize(pick(b.size()));
            break;
        default: {  // splice in a piece of another seed
            const Bytes &o = seeds[pick(seeds.size())];
            if (o.empty())
                break;
            const size_t at = pick(o.size());
            const size_t len = 1 + pick(std::min<size_t>(256, o.size() - at));
            b.insert(b.begin() + long(pick(b.size() + 1)), o.begin() + long(at), o.begin() + long(at + len));
        }
        }
    }
    if (b.size() > maxLen)
        b.resize(maxLen);
}

}  // namespace

int main(int argc, char **argv)
{
    long runs = 0;          // random inputs; 0 with no time bound: none
    double maxSeconds = 0;  // 0: no bound by time
    uint64_t seed = 1;
    size_t maxLen = 0;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char *flag) -> const char * {
            const size_t n = std::strlen(flag);
            return a.compare(0, n, flag) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char *v = value("-runs="))
            runs = std::atol(v);
        else if (const char *v = value("-max_total_time="))
            maxSeconds = std::atof(v);
        else if (const char *v = value("-seed="))
            seed = std::strtoull(v, nullptr, 10);
        else if (const char *v = value("-max_len="))
            maxLen = size_t(std::atol(v));
        else if (!a.empty() && a[0] == '-')
            continue;  // a libFuzzer flag of no meaning here
        else
            inputs.emplace_back(a);
    }
    installCrashHandler();

    std::vector<Bytes> seeds;
    for (const auto &p : inputs) {
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> files;
            for (const auto &e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file())
                    files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const auto &f : files)
                seeds.push_back(readFile(f));
        } else {
            seeds.push_back(readFile(p));
        }
    }
    const size_t corpusCount = seeds.size();
    for (const Bytes &s : seeds)
        run(s);
    if (seeds.empty())
        seeds.emplace_back();
    if (maxLen == 0) {
        for (const Bytes &s : seeds)
            maxLen = std::max(maxLen, s.size());
        maxLen = std::max<size_t>(4096, maxLen * 2);
    }

    std::mt19937_64 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    long done = 0;
    while ((runs > 0 || maxSeconds > 0) && (runs <= 0 || done < runs) && (maxSeconds <= 0 || elapsed() < maxSeconds)) {
        Bytes b = seeds[rng() % seeds.size()];
        mutate(b, rng, maxLen, seeds);
        run(b);
        ++done;
    }
    std::printf("standalone fuzz: %zu corpus inputs and %ld variations (seed %llu) in %.1f s, no crash\n",
                corpusCount, done, static_cast<unsigned long long>(seed), elapsed());
    return 0;
}
