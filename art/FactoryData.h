#pragma once
// Writes the factory banks and bank-update files into the resources folder.

#include <QString>

#include <map>
#include <string>

// Every factory file by its file name, with its bytes: eight banks (".mvr") and
// eight bank-update files (".syx"). The programs are packed with the program
// codec; the same build always gives the same bytes. Throws std::runtime_error
// when a program does not pack into a valid data string.
std::map<std::string, std::string> buildFactoryData();

// Returns false (and prints why) if a file could not be written.
bool writeFactoryData(const QString& resourcesDir);
