#pragma once

// What every harness shares: the input as the text a reply or a box would hand over (one
// character per byte, as the port reads them), and a property check that stops the run with a
// message, so a broken property is a finding like a crash.
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QString fuzzText(const uint8_t *data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
}

#define FUZZ_CHECK(condition, text)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property broken: %s (%s)\n", #condition,                         \
                         qPrintable(QString(text)));                                               \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
