#pragma once
// The folder the pictures and factory files are loaded from: "Resources" beside
// the executable. Tests may point it elsewhere.

#include <QString>

namespace ResourcePath {

QString folder();
void setFolder(const QString& dir);  // empty restores the default

// folder() + "/" + fileName
QString file(const QString& fileName);

}  // namespace ResourcePath
