// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up benchmark's programs only: the process ends as soon
// as its first top-level window has painted its first frame. The whole-process
// time then measures start-up to first frame, and the peak memory that of
// start-up, for the window and for the empty window alike.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class QuitAtFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      qApp->removeEventFilter(this);
      // The paint of the top-level window starts the frame; its children
      // paint within the same repaint. A queued call runs once it is done.
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }
};

void Install() { qApp->installEventFilter(new QuitAtFirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
