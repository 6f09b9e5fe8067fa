// The program-wide flag of an orderly quit.
#include "windowkit/quitting.h"

namespace velmora {

namespace {

bool g_quitting = false;

} // namespace

void beginQuitting()
{
    g_quitting = true;
}

bool isQuitting()
{
    return g_quitting;
}

} // namespace velmora
