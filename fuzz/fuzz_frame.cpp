// Taking a frame apart on any characters, as the bus traffic meets frames, replies and noise:
// the text is kept as it came, the address is -1 or a byte read from ":" and two hex digits,
// the body is what follows the head without a closing CR LF, the command it carries can be
// named, and a well-formed frame (upper-case address digits, CR LF at its end) is exactly the
// frame built again from its address and body.
#include "fuzzcheck.h"
#include "link/frame.h"
#include "link/hextext.h"
#include "ops/commandnames.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const Frame frame = Frame::parse(text);
    const QString what = text.left(200);
    FUZZ_CHECK(frame.text() == text, what);
    FUZZ_CHECK(frame.address() >= -1 && frame.address() <= 255, what);
    const bool headed = text.size() >= 3 && text.at(0) == QLatin1Char(':') &&
                        hexDigitValue(text.at(1)) >= 0 && hexDigitValue(text.at(2)) >= 0;
    FUZZ_CHECK((frame.address() >= 0) == headed, what);
    const QString afterHead = text.mid(3);
    FUZZ_CHECK(frame.body() == afterHead || frame.body() + QLatin1String("\r\n") == afterHead,
               what);
    FUZZ_CHECK(!frame.body().endsWith(QLatin1String("\r\n")) ||
                   afterHead.endsWith(QLatin1String("\r\n\r\n")),
               what);
    commands::commandName(frame.body());
    const bool upperHead =
        headed && hexDigitValue(text.at(1), true) >= 0 && hexDigitValue(text.at(2), true) >= 0;
    if (upperHead && text.size() >= 5 && text.endsWith(QLatin1String("\r\n")))
        FUZZ_CHECK(Frame(QString::number(frame.address()), frame.body()).text() == text, what);
    return 0;
}
