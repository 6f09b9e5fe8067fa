#pragma once

#include <QByteArray>

namespace sim {

// Fault switches of one readout, for tests: how its replies go wrong on the wire. All off by
// default. `after` and `count` say which replies are hit, so a test can break exactly the third
// record of a download.
struct Faults
{
    // No reply at all.
    bool silent = false;
    // The reply loses this many characters at its end.
    int cutShort = 0;
    // Bytes sent in front of the reply, as left over from an earlier exchange.
    QByteArray staleBefore;
    // Bytes sent after the reply.
    QByteArray extraAfter;
    // 1-based character of the reply replaced by a different one (0: none); position 4 breaks
    // every echo test.
    int wrongEchoAt = 0;
    // The reply is replaced by printable garbage of the same length.
    bool garbage = false;
    // The reply starts this much later than it would.
    int delayMs = 0;
    // The connection vanishes after this many characters of the reply (-1: never).
    int vanishAfter = -1;

    // Calibration frames: value number j (1 to 22, measured and dial-gauge values alternating;
    // 0: none) is taken over, and so echoed, changed by calibrationChange.
    int calibrationValueChanged = 0;
    double calibrationChange = 0.01;

    // Replies answered normally before the faults take effect.
    int after = 0;
    // Replies hit once they take effect (-1: every one).
    int count = -1;

    bool any() const
    {
        return silent || cutShort > 0 || !staleBefore.isEmpty() || !extraAfter.isEmpty() ||
               wrongEchoAt > 0 || garbage || delayMs > 0 || vanishAfter >= 0;
    }
};

} // namespace sim
