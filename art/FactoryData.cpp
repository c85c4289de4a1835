#include "FactoryData.h"

bool writeFactoryData(const QString&) { return true; }
