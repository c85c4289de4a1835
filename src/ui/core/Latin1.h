#pragma once
// The model's texts are bytes in the instrument's character set, Latin-1; a
// window shows them through this one conversion.

#include <QString>
#include <string>

inline QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
