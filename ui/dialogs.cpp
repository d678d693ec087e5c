// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "fault_report_box.h"

namespace {
// Texts carry CR LF line breaks; Qt's labels break lines at LF alone.
QString ForDisplay(QString text) {
  // Works on the by-value copy, so the caller's text stays as it was; a CR without an LF after it
  // is kept.
  return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
}  // namespace

void QtDialogs::ShowMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) {
  QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information, title,
                  ForDisplay(text), QMessageBox::Ok, parent);
  // Without this Qt guesses the format, and a text that looks like HTML would be shown as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Dialogs::FaultChoice QtDialogs::ShowFaultReport(QWidget* parent, const QString& title,
                                                const QString& text) {
  FaultReportBox box(parent, title, ForDisplay(text));
  box.exec();
  // The answer comes from the box's own flag, not from exec(), because both buttons end it with
  // accept().
  return box.Aborted() ? FaultChoice::Abort : FaultChoice::Ok;
}

QString ApplicationTitle() {
  // Only the last extension is cut: "/opt/calc.v2.bin" gives "calc.v2".
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
