// The art program: draws every picture and writes the factory data into the
// resources folder given as the first argument.
#include <QGuiApplication>
#include <cstdio>

#include "FactoryData.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: zid_art <resources-dir> [contact-sheet.png]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  return writeFactoryData(dir) ? 0 : 1;
}
