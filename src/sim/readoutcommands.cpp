// Answers of a simulated readout to every command body, with the reply layouts the tool reads:
// setting commands repeat their frame, queries put their fields at fixed positions.

#include "sim/readout.h"
#include "sim/wirefields.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kReadingLimit = 999.999;

// An offset the readout takes: one its query's 8-character field can give back.
bool parseOffset(const QByteArray &field, double *value)
{
    // The parse comes first, so the size is checked only on a value that was really written. A
    // field without digits fails here as well.
    return parseSigned(field, value) && std::fabs(*value) < 1000.0;
}

// A reading clipped to what its 8-character field can carry.
QByteArray valueField(double value)
{
    return readingField(std::clamp(value, -kReadingLimit, kReadingLimit));
}

QByteArray onOff(bool on)
{
    return on ? "01" : "00";
}

// Twelve digits in the order command 03 takes them. The year loses its century, which 03 puts back
// by adding 2000.
QByteArray dateTimeFields(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyMMddHHmmss")).toLatin1();
}

} // namespace

// The text must already end in "FF": the groups return it that way, either as the echoed body or
// as a built field list.
QByteArray Readout::reply(int address, const QByteArray &text)
{
    return ':' + hexByte(address) + text + "\r\n";
}

// Takes a body without its address and gives the whole reply line, or an empty array when the
// readout stays silent.
QByteArray Readout::answer(const QByteArray &body)
{
    // The shortest body is a two-character code and "FF", so after this check the code and the
    // removal of the last two characters are within bounds.
    if (!body.endsWith("FF") || body.size() < 4)
        return {};
    // Comes before the dispatch, so the catch-up runs with the clock and reading mode from before
    // this command.
    catchUpRecords();
    const int address = m_address;
    const QByteArray code = body.left(2);
    // Each group answers the bodies it knows; the first that knows the body answers it.
    using Group = QByteArray (Readout::*)(const QByteArray &, const QByteArray &, bool *);
    // Code 78 is shared by the offset, stitching and data groups, so each of them has to leave the
    // 78 sub-codes it does not know unhandled.
    static const Group kGroups[] = {&Readout::answerAddressAndClock, &Readout::answerWire,
                                    &Readout::answerOffsets,         &Readout::answerInversion,
                                    &Readout::answerStitching,       &Readout::answerData};
    for (const Group group : kGroups) {
        // Handled with an empty text means the body was recognised but refused: the readout says
        // nothing and no later group is tried. A group resets the flag only when it falls through
        // to its end.
        bool handled = false;
        const QByteArray text = (this->*group)(code, body, &handled);
        if (handled)
            return text.isEmpty() ? QByteArray() : reply(address, text);
    }
    return {};
}

// The address change, the clock and the automatic-reading mode.
QByteArray Readout::answerAddressAndClock(const QByteArray &code, const QByteArray &body,
                                          bool *handled)
{
    *handled = true;
    const int size = body.size();
    // Sizes count the code and the closing "FF": here 2 + 2 + 2. The address is hexadecimal, so
    // "12" means 18, and unreadable digits give -1, which the range check refuses.
    if (code == "02" && size == 6) {
        const int address = parseHex(body.mid(2, 2));
        if (address < 1 || address > 249)
            return {};
        // The echo still carries the old address (answer() took it before); the new one holds
        // from the next line on.
        m_address = address;
        return body;
    }
    if (code == "03" && size == 16) {
        // Six two-digit pairs from position 2: year, month, day, hour, minute, second. A year
        // field of 24 becomes 2024.
        const QDate date(2000 + parseDigits(body.mid(2, 2)), parseDigits(body.mid(4, 2)),
                         parseDigits(body.mid(6, 2)));
        const QTime time(parseDigits(body.mid(8, 2)), parseDigits(body.mid(10, 2)),
                         parseDigits(body.mid(12, 2)));
        // A date the clock cannot hold is echoed but not taken.
        if (date.isValid() && time.isValid())
            setClock(QDateTime(date, time));
        return body;
    }
    if (body == "04FF")
        return "04" + dateTimeFields(clock()) + "FF";
    if (code == "05" && size == 14) {
        QList<int> fields;
        // The four fields start at 4, 6, 8 and 10, behind the two-digit mode at position 2.
        for (int i = 0; i < 4; ++i)
            fields.append(parseDigits(body.mid(4 + 2 * i, 2)));
        const int mode = parseDigits(body.mid(2, 2));
        // One pair that is not decimal refuses the whole command, so mode and fields change
        // together or not at all.
        if (mode < 0 || std::count(fields.begin(), fields.end(), -1) > 0)
            return {};
        setAutoReading(mode, fields);
        return body;
    }
    if (body == "06FF") {
        QByteArray text = "06" + decimalField(m_autoMode, 2);
        for (int field : m_autoFields)
            text += decimalField(field, 2);
        return text + "FF";
    }
    *handled = false;
    return {};
}

// The wire parameters and the self calibration.
QByteArray Readout::answerWire(const QByteArray &code, const QByteArray &body, bool *handled)
{
    *handled = true;
    const int size = body.size();
    // The four zeros before "FF" are part of the match. With anything else there the body counts
    // as unknown and gets no reply.
    if (code == "67" && size == 14 && body.mid(8) == "0000FF") {
        const int diameter = parseDigits(body.mid(2, 2));
        const int error = parseDigits(body.mid(4, 2));
        if (diameter < 0 || error < 0)
            return {};
        // Only "01" switches the last argument on. Any other pair passes false, and the frame is
        // still echoed.
        setWire(diameter, error, body.mid(6, 2) == "01");
        return body;
    }
    if (body == "68FF") {
        return "68" + decimalField(m_diameterTenths, 2) + decimalField(m_errorTenths, 2) +
               onOff(m_selfCalibration) + "0000FF";
    }
    *handled = false;
    return {};
}

// The offsets of the three axes and the correction switch.
QByteArray Readout::answerOffsets(const QByteArray &code, const QByteArray &body, bool *handled)
{
    *handled = true;
    const int size = body.size();
    if ((code == "71" || code == "73") && size == 12) {
        double value;
        // A refused offset gets no echo and leaves the stored one in place.
        if (!parseOffset(body.mid(2, 8), &value))
            return {};
        setOffset(code == "71" ? Axis::X : Axis::Y, value);
        // The echo repeats the text as received, while query 72 or 74 writes the offset anew
        // through offsetField, so the two may be spelled differently.
        return body;
    }
    if (body == "72FF")
        return "72" + offsetField(offset(Axis::X)) + "FF";
    if (body == "74FF")
        return "74" + offsetField(offset(Axis::Y)) + "FF";
    // Z has a sub-code after its code, so its field starts at 4 instead of 2 and the body is 14
    // characters long.
    if (body.startsWith("7805") && size == 14) {
        double value;
        if (!parseOffset(body.mid(4, 8), &value))
            return {};
        setOffset(Axis::Z, value);
        return body;
    }
    if (body == "7806FF")
        return "7806" + offsetField(offset(Axis::Z)) + "FF";
    if (code == "75" && size == 6) {
        // Any pair but "00" switches the correction on, unlike the wire command, where only "01"
        // counts as on.
        m_correction = body.mid(2, 2) != "00";
        return body;
    }
    if (body == "76FF")
        return "76" + onOff(m_correction) + "FF";
    *handled = false;
    return {};
}

// The X/Y swap and the inversion of each axis.
QByteArray Readout::answerInversion(const QByteArray &code, const QByteArray &body, bool *handled)
{
    *handled = true;
    const int size = body.size();
    // This group takes every body with code 77. A bad sub-code or length therefore ends in silence
    // here and reaches no later group.
    if (code == "77") {
        const int sub = parseDigits(body.mid(2, 2));
        if (sub < 1 || sub > 8)
            return {};
        // Odd sub-codes set, the even ones after them query: swap, X, Y and Z invert.
        const int which = (sub - 1) / 2;
        // Sub-codes 5 and 6 both give which = 2 and so m_inverted[1], the Y axis. Sub-codes 1 and
        // 2 give 0, the swap.
        bool *state = which == 0 ? &m_swapped : &m_inverted[which - 1];
        if (sub % 2 == 1 && size == 8) {
            // A value other than "01" or "00" is echoed but leaves the state as it was.
            const QByteArray value = body.mid(4, 2);
            if (value == "01" || value == "00")
                *state = value == "01";
            return body;
        }
        if (sub % 2 == 0 && size == 6)
            return body.left(4) + onOff(*state) + "FF";
        return {};
    }
    *handled = false;
    return {};
}

// The Y stitching location.
QByteArray Readout::answerStitching(const QByteArray & /*code*/, const QByteArray &body,
                                    bool *handled)
{
    *handled = true;
    const int size = body.size();
    if (body.startsWith("7821") && size == 10) {
        // Kept as text without parsing, so query 7822 gives back the same four characters.
        m_stitching = body.mid(4, 4);
        return body;
    }
    if (body == "7822FF")
        return "7822" + m_stitching + "FF";
    *handled = false;
    return {};
}

QByteArray Readout::answerData(const QByteArray &code, const QByteArray &body, bool *handled)
{
    *handled = true;
    const int size = body.size();
    if (body == "01FF")
        return "01" + decimalField(m_type, 2) + "FF";
    if (body == "2101FF" || body == "2102FF") {
        // One reading supplies both fields, so the pair belongs to the same moment.
        const Reading r = reading();
        const bool xy = body == "2101FF";
        return body.left(4) + valueField(xy ? r.x : r.z1) + valueField(xy ? r.y : r.z2) + "00FF";
    }
    if (body == "22FF") {
        return "22" + counterFields() + "FF";
    }
    if (code == "24" && size == 8) {
        const int slot = parseDigits(body.mid(2, 4));
        if (slot < 0)
            return {};
        const StoredRecord stored = record(slot);
        // The slot is repeated as the request spelled it. The time goes through recordTimeFields,
        // which may put a text set for this slot in its place.
        QByteArray text = body.left(6) + recordTimeFields(slot, stored.time) +
                          valueField(stored.values.x) + valueField(stored.values.y);
        // Only type 3 adds the two Z fields, which lengthens the text from 36 to 52 characters.
        if (m_type == 3)
            text += valueField(stored.values.z1) + valueField(stored.values.z2);
        return text + "FF";
    }
    if (body == "25FF") {
        deleteRecords();
        return body;
    }
    const QByteArray head = body.left(size - 2);
    // The order must match grayHeads and calibrationHeads below, as one index picks both the head
    // and its sensor.
    const Sensor sensors[] = {Sensor::X, Sensor::Y, Sensor::Z1, Sensor::Z2};
    const char *grayHeads[] = {"65", "66", "7803", "7804"};
    for (int i = 0; i < 4; ++i) {
        if (head != grayHeads[i])
            continue;
        const QVector<int> gray = pixels(sensors[i]);
        // The count takes four hex digits and each pixel two: 256 pixels give "0100" and then 512
        // characters.
        QByteArray text = head + hexField(gray.size(), 4);
        text.reserve(text.size() + 2 * gray.size() + 2);
        for (int value : gray)
            text += hexByte(value);
        return text + "FF";
    }
    const char *calibrationHeads[] = {"6111", "6311", "780111", "781111"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray calHead = calibrationHeads[i];
        constexpr int kFields = 2 * kCalibrationPoints;
        // The length must fit exactly: the head, 8 characters for each field and "FF". A shorter
        // or longer body falls through as unknown.
        if (!body.startsWith(calHead) || size != calHead.size() + 8 * kFields + 2)
            continue;
        QList<CalibrationPoint> points;
        QByteArray echo = calHead;
        for (int j = 0; j < kFields; j += 2) {
            double measured, rule;
            // Each pass reads a pair, measured at j and rule at j + 1. An unreadable field returns
            // before setCalibration, so no partial table is stored.
            if (!parseSigned(body.mid(calHead.size() + 8 * j, 8), &measured) ||
                !parseSigned(body.mid(calHead.size() + 8 * (j + 1), 8), &rule))
                return {};
            // The fault counts fields from 1: at j = 2, a 3 changes the second pair's measured
            // value and a 4 its rule. The changed value is both stored and echoed.
            if (m_faults.calibrationValueChanged == j + 1)
                measured += m_faults.calibrationChange;
            if (m_faults.calibrationValueChanged == j + 2)
                rule += m_faults.calibrationChange;
            points.append({measured, rule});
            // The echo carries the values as taken over, rounded to the field's decimals.
            echo += valueField(measured) + valueField(rule);
        }
        setCalibration(sensors[i], points);
        return echo + "FF";
    }
    *handled = false;
    return {};
}

} // namespace sim
