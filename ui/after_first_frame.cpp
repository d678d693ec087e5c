// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

// Sits on the window as an event filter until its first paint, then queues the work and deletes
// itself once it has run. The window is its parent, so a window destroyed earlier takes the
// watcher and the pending call with it.
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget* window, std::function<void()> work)
      : QObject(window), work_(std::move(work)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Removed at the first paint, so a second one before the queued call runs cannot queue the
      // work again.
      parent()->removeEventFilter(this);
      // Queued: the paint event and the rest of its frame come first.
      QMetaObject::invokeMethod(
          this,
          [this] {
            work_();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> work) {
  window->installEventFilter(new FirstPaintWatcher(window, std::move(work)));
}
