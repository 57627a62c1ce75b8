#include "CommonClass.h"

#include "platform/Logging.h"

void CommonClass::logStart()
{
    Logger::logStart();
}
