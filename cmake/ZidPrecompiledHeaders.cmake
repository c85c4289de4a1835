# The headers nearly every file of the Qt targets includes, compiled once a
# target (or once for a group of targets built with the same flags) rather than
# parsed again for each file: most of such a file's compile time went into the
# Qt headers. Each file still includes what it uses itself. The model and the
# port layer go without: their standard headers parse about as fast as a
# precompiled header loads.

set(ZID_PCH_STD <algorithm> <array> <cstdint> <filesystem> <functional> <memory> <string> <vector>)

set(ZID_PCH_QT_GUI <QObject> <QString> <QTimer> <QPointer> <QCoreApplication> <QGuiApplication> <QImage>
                   <QPainter> <QPainterPath> <QFont>)

set(ZID_PCH_QT_WIDGETS ${ZID_PCH_QT_GUI}
  <QApplication> <QWidget> <QDialog> <QMainWindow> <QLabel> <QPushButton> <QLineEdit> <QScrollBar>
  <QHeaderView> <QMenu> <QMenuBar> <QAction> <QMouseEvent> <QKeyEvent> <QCloseEvent>)
