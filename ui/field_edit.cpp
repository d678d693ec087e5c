// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {}

void FieldEdit::LiftLengthLimit() { setMaxLength(std::numeric_limits<int>::max()); }

void FieldEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  switch (e->reason()) {
    case Qt::MouseFocusReason:
      selectOnRelease_ = true;  // the press places the caret; the release selects
      break;
    case Qt::PopupFocusReason:
      break;  // back from a menu: the field never really lost the focus
    case Qt::ActiveWindowFocusReason:
      break;  // the window selects on its first activation only
    default:
      selectAll();  // Tab, Shift+Tab, the program
      break;
  }
}

void FieldEdit::focusOutEvent(QFocusEvent* e) {
  if (e->reason() != Qt::PopupFocusReason) selectOnRelease_ = false;
  enterPressed_ = false;
  QLineEdit::focusOutEvent(e);
}

void FieldEdit::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) leftPressed_ = true;
  QLineEdit::mousePressEvent(e);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  if (selectOnRelease_) {
    selectOnRelease_ = false;
    selectAll();
  }
  emit clicked();
}

namespace {
bool IsEnter(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat();
}
}  // namespace

void FieldEdit::keyPressEvent(QKeyEvent* e) {
  if (IsEnter(e)) enterPressed_ = true;
  QLineEdit::keyPressEvent(e);
}

// Only an Enter pressed here selects: the release of the Enter that closed a
// message box arrives in the field that gets the focus back.
void FieldEdit::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  if (IsEnter(e) && enterPressed_) {
    enterPressed_ = false;
    selectAll();
  }
}
