// SPDX-License-Identifier: GPL-3.0-or-later
#include "trigo_help.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "desktop_font.h"
#include "version.h"
#include "window_role.h"

// The help text's lines, each a text of its own for the translations (an
// empty line separates paragraphs). The first paragraphs are the program's
// first help text as it stands where it is still true.
static const char* const kHelpLines[] = {
    QT_TRANSLATE_NOOP("TfHelp",
                      "\"Quelmar\" is a math program that solves equations of the form "
                      "a·f(n·θ+k) = b for a given interval [θ₁ ; θ₂], with f being one of sin, "
                      "cos, tan, cotan, sec, cosec."),
    "",
    QT_TRANSLATE_NOOP("TfHelp",
                      "The usage of the application is simple: Choose the function by selecting "
                      "one of the 6 radio buttons, fill in the values for a, b, n and k, and push "
                      "the \"Solve\" button. The program will determine and display the "
                      "principal solution and the interval solutions of the equation with 0, 1, "
                      "2, or 3 decimal digits, and in either degrees or radians, depending on "
                      "your selections in the \"Options\" menu."),
    "",
    QT_TRANSLATE_NOOP("TfHelp",
                      "Important: As θ₁, θ₂, and k are angles, you'll have to express them as "
                      "either degrees or radians, depending on your options settings."),
    "",
    QT_TRANSLATE_NOOP("TfHelp",
                      "Enter in any field solves too. Each field reads a decimal number in your "
                      "regional format, a fraction such as 1/2, or a form such as 2π/3, 11π/6, "
                      "-√3/2 or 2√3/3 (whole numbers of up to 9 digits), also typed as pi/6 or "
                      "sqrt3/2; k, θ₁ and θ₂ may end in ° in degrees. The tooltip of each field "
                      "says what it reads."),
    "",
    QT_TRANSLATE_NOOP("TfHelp", "Symbol support:"),
    "---------------",
    "",
    QT_TRANSLATE_NOOP("TfHelp",
                      "The application allows you to enter the symbols π and √ in the equation "
                      "parameter edit fields by clicking the corresponding button. Please, note "
                      "the following:"),
    "",
    QT_TRANSLATE_NOOP("TfHelp",
                      "1. Before entering a symbol, you have to click into the edit field, where "
                      "you want to insert it."),
    QT_TRANSLATE_NOOP("TfHelp",
                      "2. After you have inserted a symbol, push the right arrow key to unselect "
                      "it and move the cursor."),
    "",
    QT_TRANSLATE_NOOP("TfHelp", "More:"),
    "-----",
    "",
    QT_TRANSLATE_NOOP("TfHelp",
                      "File › Type equation… reads the whole equation as a book prints it, such "
                      "as 2sin(3θ+30°) = 1, sets the function, the unit and a, b, n, k from it, "
                      "and solves."),
    QT_TRANSLATE_NOOP("TfHelp",
                      "File › New worksheet… makes a sheet of exercises and its memo for a "
                      "class, as PDF, LaTeX, Markdown or JSON lines."),
    QT_TRANSLATE_NOOP("TfHelp",
                      "View › Solution graph draws the curve, the line y = b and the solutions, "
                      "with the general solution and the steps above; its Unit circle tab draws "
                      "the equation on the unit circle. The wheel, + and - zoom, a drag or the "
                      "arrow keys pan, 0 returns to the interval."),
    QT_TRANSLATE_NOOP("TfHelp",
                      "View › Exact values writes the results of an exact equation in exact "
                      "form, such as π/6 ; 5π/6."),
    QT_TRANSLATE_NOOP("TfHelp",
                      "View › Check my answer… judges an answer worked by hand: a general "
                      "solution such as 30° + 360°k or 150° + 360°k, the solutions in the "
                      "interval, or \"no solution\", and says why."),
};

QString HelpText() {
  QStringList lines;
  for (const char* line : kHelpLines)
    lines << (*line ? QCoreApplication::translate("TfHelp", line) : QString());
  return lines.join(u'\n');
}

QString AboutText() {
  return QCoreApplication::translate("TfHelp",
                                     "Mathematics:\r\n"
                                     "Solving basic trigonometric equations.\r\n\r\n"
                                     "Version %1, October 2025, by the Quelmar developers.")
      .arg(QLatin1String(quelmar::kShortVersion.data(), quelmar::kShortVersion.size()));
}

namespace {
constexpr int kHelpFontPixels = 15;

// A fixed-pitch face, named explicitly. Left to the font configuration, a
// request for Consolas where it is not installed comes back as a face with
// taller lines. Liberation Mono, installed with the program, sets the text
// alike on every system; without it, the system's fixed-pitch face.
QFont HelpFont() {
  const QString family = QStringLiteral("Liberation Mono");
  QFont f = QFontDatabase::hasFamily(family) ? QFont(family)
                                             : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(kHelpFontPixels);
  return f;
}
}  // namespace

TfHelp::TfHelp(QWidget* parent, Text text)
    : QWidget(parent, Qt::Window), scale_(DesktopFontScale()) {
  MarkAccessibleWindow(this);  // before anything asks for its accessible interface
  setWindowTitle(tr("\"Quelmar\" Help"));
  // Window menu and close only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Closing it hides it; it never keeps the program running on its own.
  setAttribute(Qt::WA_QuitOnClose, false);

  edHelp = new QPlainTextEdit(this);
  edHelp->setObjectName(QStringLiteral("edHelp"));
  edHelp->setReadOnly(true);
  edHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The text is longer than the field: it scrolls, and Tab reaches it,
  // where a caret moves through it (a screen reader reads along) and the
  // keys scroll it.
  edHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  edHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  edHelp->setFocusPolicy(Qt::StrongFocus);
  edHelp->setAccessibleName(tr("Help text"));

  btClose = new QPushButton(tr("Close"), this);
  btClose->setObjectName(QStringLiteral("btClose"));
  btClose->resize(Scaled(94), Scaled(31));
  QFont closeFont = btClose->font();
  closeFont.setPixelSize(Scaled(17));
  btClose->setFont(closeFont);
  btClose->setFocus(Qt::ActiveWindowFocusReason);
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  // Escape closes it, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { btCloseClick(); });

  resize(Scaled(836), Scaled(515));
  move(307, 163);
  FitToScreen();
  PlaceControls();
  if (text == Text::Now) FormCreate();
}

// On a screen whose free area cannot hold it where it opens (a small one, or
// a large scale factor), the window takes that area less room for its frame
// and moves into it; the text then scrolls in a smaller field.
void TfHelp::FitToScreen() {
  constexpr int kFrameWidth = 16, kFrameHeight = 48;  // borders and title bar
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect free = s->availableGeometry();
  if (free.contains(QRect(pos(), size()))) return;
  resize(std::min(width(), free.width() - kFrameWidth),
         std::min(height(), free.height() - kFrameHeight));
  move(std::max(free.left(), std::min(x(), free.right() + 1 - width() - kFrameWidth)),
       std::max(free.top(), std::min(y(), free.bottom() + 1 - height() - kFrameHeight)));
}

// A size of the layout at the desktop font's scale (the same as at 1 for
// the usual fonts).
int TfHelp::Scaled(int pixels) const { return int(std::lround(pixels * scale_)); }

// The text fills the window but for the margins and the row of Close,
// which keeps to the bottom right corner: at the window's first size the
// layout's 820 x 454 field and Close at 734, 475.
void TfHelp::PlaceControls() {
  edHelp->setGeometry(Scaled(8), Scaled(10), width() - Scaled(16), height() - Scaled(61));
  btClose->move(width() - Scaled(102), height() - Scaled(40));
}

void TfHelp::resizeEvent(QResizeEvent* e) {
  PlaceControls();
  QWidget::resizeEvent(e);
}

void TfHelp::FormCreate() { CompleteText(); }

void TfHelp::CompleteText() {
  if (textSet_) return;
  textSet_ = true;
  QFont font = HelpFont();
  font.setPixelSize(Scaled(kHelpFontPixels));
  edHelp->setFont(font);
  edHelp->setPlainText(HelpText());
}

void TfHelp::showEvent(QShowEvent* e) {
  CompleteText();
  QWidget::showEvent(e);
}

void TfHelp::btCloseClick() { close(); }
