#pragma once
// Writes the factory banks and bank-update files into the resources folder.

#include <QString>

// Returns false (and prints why) if a file could not be written.
bool writeFactoryData(const QString& resourcesDir);
