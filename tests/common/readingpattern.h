#pragma once

#include "link/link.h"

#include <QString>

// Pattern of the Z part of a three-direction reading line: one Z value in the field edition,
// Z1 and Z2 in the others.
inline QString zPartPattern()
{
    return velmora::isUserEdition() ? QStringLiteral("Z: .{8}")
                                    : QStringLiteral("Z1: .{8}  Z2: .{8}  ");
}
