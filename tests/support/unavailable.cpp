#include "unavailable.h"

bool setupIsRequired()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}
