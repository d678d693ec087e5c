// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Called for each class of an object's hierarchy, most derived first, before
// Qt's own interfaces; the first class of a plain top-level window answers.
QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Dialogs, main windows, popups and tooltips have their own roles.
  if (widget->windowType() != Qt::Window || !widget->isWindow() || widget->inherits("QDialog") ||
      widget->inherits("QMainWindow"))
    return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowRole() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowInterface);
    return true;
  }();
  (void)installed;
}
