// SPDX-License-Identifier: GPL-3.0-or-later
#include "trigo_help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>

#include "version.h"
#include "window_role.h"

QString HelpText() {
  static const char16_t* const kLines[] = {
      u"\"Quelmar\" is a math program that solves equations of the form a\u00B7f(n\u00B7\u03B8+k) "
      u"= b "
      u"for a given interval [\u03B8\u2081 ; \u03B8\u2082], with f being one of sin, cos, tan, "
      u"cotan, sec, cosec.",
      u"",
      u"The usage of the application is simple: Choose the function by selecting one of the 6 "
      u"radio buttons, fill in the values for a, b, n and k, and push the \"Solve\" button. The "
      u"program will determine and display the principle solution and the interval solutions of "
      u"the equation with 0, 1, 2, or 3 decimal digits, and in either degrees or radians, "
      u"depending on your selections in the \"Options\" menu.",
      u"",
      u"Important: As \u03B8\u2081, \u03B8\u2082, and k are angles, you'll have to express them "
      u"as either degrees or radians, depending on your options settings.",
      u"",
      u"Symbol support:",
      u"---------------",
      u"",
      u"The application allows you to enter the symbols \u03C0 and \u221A in in the equation "
      u"parameter edit fields by clicking the corresponding button. Please, note the following:",
      u"",
      u"1. Before entering a symbol, you have to click into the edit field, where you want to "
      u"insert it.",
      u"2. After you have inserted a symbol, push the right arrow key to unselect it and move the "
      u"cursor.",
      u"3. Symbol support is actually limited to the following character sequences",
      u"    (i, j and m being one digit positive integers different from 0):",
      u"    \u03C0, i\u03C0, \u03C0/j, i\u03C0/j, and all these preceded by a minus sign (-).",
      u"    \u221Am, i\u221Am, \u221Am/j, i\u221Am/j, i/\u221Am, and all these preceded by a minus "
      u"sign (-).",
  };
  QStringList lines;
  for (const char16_t* line : kLines) lines << QString::fromUtf16(line);
  return lines.join(u'\n');
}

QString AboutText() {
  return QStringLiteral(
             "Mathematics:\r\n"
             "Solving basic trigonometric equations.\r\n\r\n"
             "Version %1, October 2025, by the Quelmar developers.")
      .arg(QLatin1String(quelmar::kShortVersion.data(), quelmar::kShortVersion.size()));
}

namespace {
constexpr int kHelpFontPixels = 15;

// A fixed-pitch face, named explicitly. Left to the font configuration, a
// request for Consolas where it is not installed comes back as a face with
// taller lines, and the help text no longer fits its field. Liberation Mono,
// installed with the program, fits at 15 pixels on every system alike (the
// 17 lines end 6 pixels above the field's bottom edge); without it, the
// system's fixed-pitch face.
QFont HelpFont() {
  const QString family = QStringLiteral("Liberation Mono");
  QFont f = QFontDatabase::hasFamily(family) ? QFont(family)
                                             : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(kHelpFontPixels);
  return f;
}
}  // namespace

TfHelp::TfHelp(QWidget* parent, Text text) : QWidget(parent, Qt::Window) {
  MarkAccessibleWindow(this);  // before anything asks for its accessible interface
  setWindowTitle(QStringLiteral("\"Quelmar\" Help"));
  // Window menu and close only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Closing it hides it; it never keeps the program running on its own.
  setAttribute(Qt::WA_QuitOnClose, false);

  edHelp = new QPlainTextEdit(this);
  edHelp->setObjectName(QStringLiteral("edHelp"));
  edHelp->setGeometry(8, 10, 820, 454);
  edHelp->setReadOnly(true);
  edHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edHelp->setFocusPolicy(Qt::ClickFocus);
  edHelp->setAccessibleName(QStringLiteral("Help text"));

  btClose = new QPushButton(QStringLiteral("Close"), this);
  btClose->setObjectName(QStringLiteral("btClose"));
  btClose->setGeometry(734, 475, 94, 31);
  QFont closeFont = btClose->font();
  closeFont.setPixelSize(17);
  btClose->setFont(closeFont);
  btClose->setFocus(Qt::ActiveWindowFocusReason);
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  // Escape closes it, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { btCloseClick(); });

  resize(836, 515);
  move(307, 163);
  if (text == Text::Now) FormCreate();
}

void TfHelp::FormCreate() { CompleteText(); }

void TfHelp::CompleteText() {
  if (textSet_) return;
  textSet_ = true;
  edHelp->setFont(HelpFont());
  edHelp->setPlainText(HelpText());
}

void TfHelp::showEvent(QShowEvent* e) {
  CompleteText();
  QWidget::showEvent(e);
}

void TfHelp::btCloseClick() { close(); }
