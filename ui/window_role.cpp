// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Set on the marked windows only: a widget that is merely without a parent
// for a while (a view created before it is put into a layout) stays what it is.
constexpr char kWindowProperty[] = "quelmarAccessibleWindow";

// Called for each class of an object's hierarchy, most derived first, before
// Qt's own interfaces.
QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType() || !object->property(kWindowProperty).toBool())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void MarkAccessibleWindow(QWidget* window) {
  static const bool installed = [] {
    QAccessible::installFactory(WindowInterface);
    return true;
  }();
  (void)installed;
  window->setProperty(kWindowProperty, true);
}
