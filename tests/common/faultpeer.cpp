// faultpeer: a misbehaving device on a pseudo-terminal, for the fault suite and the end-to-end
// tests that check what reached the line. Like velmora-sim it prints the device path as its
// first line; then it answers every line the PC sends the way it was told to (a fixed text or a
// script of texts, late, binary noise, half of it and a hang-up), or streams without pause, from
// the start or once its script is answered. It ends on SIGTERM, SIGKILL or after its hang-up.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

struct Options
{
    // Line n is answered with reply n, every line after the last with the last reply.
    std::vector<std::string> replies;
    int noise = 0;         // answer with this many pseudo-random bytes instead
    int delayMs = 0;       // before each answer
    long hangUpAfter = -1; // hang up once this many answer bytes went out
    // Sent without pause for ever: from the start, or once every reply has gone out.
    std::string stream;
    bool noiseStream = false; // pseudo-random bytes in its place
};

// "\r", "\n", "\\" and "\xHH" in an argument stand for those bytes.
std::string unescape(const char *text)
{
    std::string out;
    for (const char *p = text; *p; ++p) {
        if (*p != '\\' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        if (*p == 'r')
            out += '\r';
        else if (*p == 'n')
            out += '\n';
        else if (*p == 'x' && p[1] && p[2]) {
            const char hex[3] = {p[1], p[2], 0};
            out += static_cast<char>(std::strtol(hex, nullptr, 16));
            p += 2;
        } else
            out += *p;
    }
    return out;
}

int usage()
{
    std::fprintf(stderr, "usage: faultpeer [--reply TEXT]... [--noise N] [--delay MS] "
                         "[--hang-up-after N] [--stream TEXT] [--noise-stream]\n");
    return 2;
}

bool makeRaw(int fd)
{
    termios settings;
    if (tcgetattr(fd, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// A fixed sequence, so a failing row is repeatable; every byte value occurs.
unsigned char nextNoise()
{
    static unsigned state = 12345;
    state = state * 1103515245u + 12345u;
    return static_cast<unsigned char>(state >> 16);
}

long long nowMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

} // namespace

int main(int argc, char *argv[])
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--reply" && hasValue)
            o.replies.push_back(unescape(argv[++i]));
        else if (a == "--noise" && hasValue)
            o.noise = std::atoi(argv[++i]);
        else if (a == "--delay" && hasValue)
            o.delayMs = std::atoi(argv[++i]);
        else if (a == "--hang-up-after" && hasValue)
            o.hangUpAfter = std::atol(argv[++i]);
        else if (a == "--stream" && hasValue)
            o.stream = unescape(argv[++i]);
        else if (a == "--noise-stream")
            o.noiseStream = true;
        else
            return usage();
    }

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("faultpeer: pseudo-terminal");
        return 1;
    }
    const char *name = ptsname(master);
    // A slave kept open here: the PC closing and reopening the device is no hang-up.
    const int slave = name ? open(name, O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
    if (slave < 0 || !makeRaw(slave) || !makeRaw(master)) {
        std::perror("faultpeer: pseudo-terminal slave");
        return 1;
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    std::printf("%s\n", name);
    std::fflush(stdout);

    const bool streams = !o.stream.empty() || o.noiseStream;
    std::string pending;        // answer bytes not yet written
    long long answerDueMs = -1; // when the pending answer may start
    long sent = 0;
    long lines = 0;
    std::string line;
    char buffer[4096];
    for (;;) {
        // A script is answered line by line first; the stream follows its last reply.
        const bool streaming = streams && lines >= long(o.replies.size());
        if (streaming && pending.size() < sizeof buffer) {
            if (o.noiseStream) {
                for (int i = 0; i < 4096; ++i)
                    pending += static_cast<char>(nextNoise());
            } else {
                while (pending.size() < sizeof buffer)
                    pending += o.stream;
            }
            if (answerDueMs < 0)
                answerDueMs = nowMs();
        }
        const bool due = !pending.empty() && answerDueMs >= 0 && nowMs() >= answerDueMs;
        pollfd p = {master, short(POLLIN | (due ? POLLOUT : 0)), 0};
        int timeout = -1;
        if (!pending.empty() && !due)
            timeout = int(answerDueMs - nowMs()) + 1;
        if (poll(&p, 1, timeout) < 0 && errno != EINTR)
            return 1;
        if (p.revents & POLLIN) {
            const ssize_t n = read(master, buffer, sizeof buffer);
            for (ssize_t i = 0; i < n; ++i) {
                line += buffer[i];
                if (buffer[i] != '\n' || (streams && lines >= long(o.replies.size())))
                    continue;
                line.clear();
                if (o.noise > 0) {
                    for (int k = 0; k < o.noise; ++k)
                        pending += static_cast<char>(nextNoise());
                } else if (!o.replies.empty()) {
                    pending += o.replies[std::min(size_t(lines), o.replies.size() - 1)];
                }
                ++lines;
                if (answerDueMs < 0)
                    answerDueMs = nowMs() + o.delayMs;
            }
        }
        if ((p.revents & POLLOUT) && !pending.empty()) {
            size_t chunk = pending.size();
            if (o.hangUpAfter >= 0)
                chunk = std::min<size_t>(chunk, size_t(o.hangUpAfter - sent));
            const ssize_t n = write(master, pending.data(), chunk);
            if (n > 0) {
                pending.erase(0, size_t(n));
                sent += n;
            }
            if (pending.empty() && !streaming)
                answerDueMs = -1;
        }
        if (o.hangUpAfter >= 0 && sent >= o.hangUpAfter && (lines > 0 || streaming)) {
            // A moment for the PC to take the last bytes, then the line goes.
            usleep(50 * 1000);
            close(slave);
            close(master);
            return 0;
        }
    }
}
