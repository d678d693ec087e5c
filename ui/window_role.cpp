// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

// The role of a marked widget, set on the marked widgets only: a widget that
// is merely without a parent for a while (a view created before it is put
// into a layout) stays what it is.
constexpr char kRoleProperty[] = "quelmarAccessibleRole";

// Called for each class of an object's hierarchy, most derived first, before
// Qt's own interfaces.
QAccessibleInterface* MarkedInterface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

void Mark(QWidget* widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(MarkedInterface);
    return true;
  }();
  (void)installed;
  widget->setProperty(kRoleProperty, int(role));
}

}  // namespace

void MarkAccessibleWindow(QWidget* window) { Mark(window, QAccessible::Window); }
void MarkAccessibleNotification(QWidget* widget) { Mark(widget, QAccessible::Notification); }
void MarkAccessibleChart(QWidget* widget) { Mark(widget, QAccessible::Chart); }
void MarkAccessibleImage(QWidget* widget) { Mark(widget, QAccessible::Graphic); }
