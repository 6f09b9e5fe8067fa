// The search answers on any collected text: the list holds only addresses that were sent (":"
// and the two upper-case hex digits of the address stand in the text), each once, ascending,
// none above 250, and every such answer in the text is listed; the list's texts have at least
// two digits and read back as their address.
#include "fuzzcheck.h"
#include "link/hextext.h"
#include "ops/commands.h"
#include "ops/sensorsearch.h"

using namespace velmora;

namespace {

// ":00" to ":FA", the answer heads of every address searched.
const QStringList &answerHeads()
{
    static const QStringList heads = [] {
        QStringList list;
        for (int address = 0; address <= 250; ++address)
            list.append(QLatin1Char(':') + HexByte(QString::number(address)));
        return list;
    }();
    return heads;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString buffer = fuzzText(data, size);
    const QList<int> found = commands::readSearchAnswers(buffer);

    for (qsizetype i = 0; i < found.size(); ++i) {
        const int address = found.at(i);
        FUZZ_CHECK(address >= 0 && address <= 250, buffer);
        if (i > 0)
            FUZZ_CHECK(found.at(i - 1) < address, buffer);
        FUZZ_CHECK(buffer.contains(answerHeads().at(address)), buffer);
        const QString text = searchAddressText(address);
        FUZZ_CHECK(text.size() >= 2 && text.toInt() == address, text);
    }
    for (int address = 0; address <= 250; ++address) {
        if (buffer.contains(answerHeads().at(address)))
            FUZZ_CHECK(found.contains(address), buffer + QStringLiteral(" misses %1").arg(address));
    }
    return 0;
}
