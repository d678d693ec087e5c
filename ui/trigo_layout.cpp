// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pixel layout and menu bar. Positions and sizes are those
// of the layout, made at 120 pixels per inch. At the desktop's usual fonts,
// on a screen that holds it, the window is laid out exactly so; a larger
// desktop font, or a screen too small for it (a small one, or one with a
// large scale factor), scales every position, size and font alike
// (ChooseLayoutScale), and a right-to-left language mirrors it.
#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "desktop_font.h"
#include "field_edit.h"
#include "trigo.h"
#include "window_role.h"

namespace {

constexpr int kClientWidth = 741;
constexpr int kClientHeight = 561;
// The layout's boxes were sized for a narrow Windows face; Liberation Sans
// (Arial's metrics) set 8% narrower keeps every caption inside its box.
constexpr const char* kWindowTypeface = "Liberation Sans";
constexpr int kWindowStretch = 92;
// Room a window manager's frame takes around a window, at most: the borders
// and the title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;
// Below half its size the layout's text is no longer legible.
constexpr double kSmallestScale = 0.5;
// Where the window opens, when the screen has room for it there.
constexpr QPoint kWindowPosition(58, 50);

QFont Sized(const QFont& base, int pixels, bool bold = false, bool underline = false) {
  QFont f(base);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

}  // namespace

void TfTrigo::CreateLayout() {
  setWindowTitle(tr("Basic trigonometric equations"));
  // Window menu, minimise and close; no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  QFont windowFont(QString::fromLatin1(kWindowTypeface));
  windowFont.setStretch(kWindowStretch);
  windowFont.setPixelSize(kWindowFontPixels);
  setFont(windowFont);

  // The window can be made larger, which leaves the layout in place, but
  // not smaller than the layout (ApplyLayoutScale).
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  auto label = [&](const char* name, int x, int y, int w, int h, const QString& text) {
    auto* l = new QLabel(text, client);
    l->setObjectName(QLatin1String(name));
    Place(l, QRect(x, y, w, h));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  auto radio = [&](const char* name, int x, int y, int w, int h, const QString& text) {
    auto* r = new QRadioButton(text, client);
    r->setObjectName(QLatin1String(name));
    Place(r, QRect(x, y, w, h));
    return r;
  };
  auto edit = [&](const char* name, int x, int y, int w, int h, const QString& text,
                  Qt::Alignment align) {
    auto* e = new FieldEdit(client);
    e->setObjectName(QLatin1String(name));
    Place(e, QRect(x, y, w, h));
    e->setText(text);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
  };
  auto button = [&](const char* name, int x, int y, int w, int h, const QString& text) {
    auto* b = new QPushButton(text, client);
    b->setObjectName(QLatin1String(name));
    Place(b, QRect(x, y, w, h));
    b->setAutoDefault(false);
    return b;
  };

  StaticText1 = label("StaticText1", 159, 16, 422, 30, tr("Basic trigonometric equations."));
  SetLayoutFont(StaticText1, Sized(windowFont, 22, true));
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1 = label("Label1", 8, 67, 364, 23, tr("Solving equations of the form a·f(n·θ+k) = b."));
  SetLayoutFont(Label1, Sized(windowFont, 17, true, true));
  Label2 = label("Label2", 8, 112, 174, 23, tr("Trigonometric function"));
  SetLayoutFont(Label2, Sized(windowFont, 17));

  rbSin = radio("rbSin", 10, 144, 66, 29, tr(" sin(x)"));
  rbCos = radio("rbCos", 218, 144, 71, 29, tr(" cos(x)"));
  rbTan = radio("rbTan", 410, 144, 69, 29, tr(" tan(x)"));
  laUnit = label("laUnit", 697, 146, 36, 25, tr("DEG"));
  SetLayoutFont(laUnit, Sized(windowFont, 18, true));
  rbCotan = radio("rbCotan", 8, 178, 88, 29, tr(" cotan(x)"));
  rbSec = radio("rbSec", 218, 178, 69, 29, tr(" sec(x)"));
  rbCosec = radio("rbCosec", 410, 178, 88, 29, tr(" cosec(x)"));
  rbSin->setChecked(true);

  Label3 = label("Label3", 8, 224, 159, 23, tr("Equation parameters"));
  SetLayoutFont(Label3, Sized(windowFont, 17));
  const Qt::Alignment right = Qt::AlignRight;
  laA = label("laA", 10, 264, 9, 25, QStringLiteral("a"));
  edA = edit("edA", 35, 260, 106, 33, QStringLiteral("1"), right);
  laB = label("laB", 218, 264, 11, 25, QStringLiteral("b"));
  edB = edit("edB", 243, 260, 106, 33, QString(), right);
  laN = label("laN", 410, 264, 10, 25, QStringLiteral("n"));
  edN = edit("edN", 435, 260, 106, 33, QStringLiteral("1"), right);
  laK = label("laK", 602, 264, 9, 25, QStringLiteral("k"));
  edK = edit("edK", 627, 260, 106, 33, QStringLiteral("0"), right);

  // The stored captions keep plain digits; FormCreate puts the subscripts in.
  laInterval = label("laInterval", 10, 312, 186, 23, tr("Solution interval [θ1; θ2]"));
  SetLayoutFont(laInterval, Sized(windowFont, 17));
  laThetaMin = label("laThetaMin", 10, 352, 21, 25, QStringLiteral(u"\u03B81"));
  edThetaMin = edit("edThetaMin", 35, 348, 106, 33, QStringLiteral("0"), right);
  laUThetaMin = label("laUThetaMin", 147, 352, 7, 25, QStringLiteral(u"\u00B0"));
  laThetaMax = label("laThetaMax", 218, 352, 21, 25, QStringLiteral(u"\u03B82"));
  edThetaMax = edit("edThetaMax", 243, 348, 106, 33, QStringLiteral("360"), right);
  laUThetaMax = label("laUThetaMax", 355, 352, 7, 25, QStringLiteral(u"\u00B0"));
  btPi = button("btPi", 639, 348, 40, 33, QStringLiteral(u"\u03C0"));
  btSquareroot = button("btSquareroot", 693, 348, 40, 33, QStringLiteral(u"\u221A"));

  Label14 = label("Label14", 8, 400, 79, 23, tr("Solutions:"));
  SetLayoutFont(Label14, Sized(windowFont, 17, true));
  Label6 = label("Label6", 10, 440, 135, 25, tr("Principal solution"));
  Label8 = label("Label8", 218, 440, 135, 25, tr("Interval solutions"));
  edPSolution = edit("edPSolution", 10, 468, 131, 33, QString(), Qt::AlignLeft);
  edISolutions = edit("edISolutions", 218, 468, 515, 33, QString(), Qt::AlignLeft);
  edPSolution->setReadOnly(true);
  edISolutions->setReadOnly(true);
  edPSolution->LiftLengthLimit();
  edISolutions->LiftLengthLimit();
  // A bound that looks written in the other unit is said here, left of Solve.
  laBoundHint = label("laBoundHint", 10, 524, 620, 25, QString());
  laBoundHint->hide();
  btSolve = button("btSolve", 639, 520, 94, 33, tr("Solve"));
  // Solve is the window's default button, wherever the focus is: Enter on
  // it, and Enter in any parameter field (ConnectHandlers), solves. (An
  // auto-default button would be the default only while it has the focus.)
  btSolve->setDefault(true);

  // Tab stops in the order the window is read: the checked function button,
  // the six parameter fields, the symbol buttons, Solve and the two result
  // fields (read only: a keyboard user reaches the results to hear, select
  // and copy them).
  QWidget* order[] = {rbSin, rbCos,        rbTan,   rbCotan,     rbSec,       rbCosec,
                      edA,   edB,          edN,     edK,         edThetaMin,  edThetaMax,
                      btPi,  btSquareroot, btSolve, edPSolution, edISolutions};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  UpdateRadioTabStops();

  resultsStatus_ = new QWidget(client);
  resultsStatus_->setObjectName(QStringLiteral("resultsStatus"));
  resultsStatus_->setGeometry(0, 0, 0, 0);
  resultsStatus_->hide();
  MarkAccessibleNotification(resultsStatus_);

  CreateMenu();
  SetAccessibleNames();
  layoutMenuHeight_ = mMenu->sizeHint().height();
  ApplyLayoutScale(ChooseLayoutScale(layoutMenuHeight_));
}

// A caption longer than its box (a translation's, or a radio button's at a
// scale below 1, where the indicator takes more of it) widens the box towards
// the reading end of its line, a centred one to both sides, up to the
// client area's edge. The layout's own captions all fit their boxes.
void TfTrigo::WidenCutCaptions() {
  const int edge = centralWidget()->minimumWidth();
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  for (const PlacedControl& p : placed_) {
    const int needed = CaptionWidth(p.widget);
    QRect r = p.widget->geometry();
    if (needed <= r.width()) continue;
    const int more = needed - r.width();
    auto* label = qobject_cast<QLabel*>(p.widget);
    if (label && (label->alignment() & Qt::AlignHCenter))
      r.adjust(-(more + 1) / 2, 0, (more + 1) / 2, 0);
    else if (mirrored)
      r.setLeft(r.left() - more);
    else
      r.setRight(r.right() + more);
    p.widget->setGeometry(r.intersected(QRect(0, r.y(), edge, r.height())));
  }
}

// The width a caption needs: a label's text; a radio button's text from
// where the style puts it beside the indicator (which keeps its size at any
// scale) to the button's edge, which clips it. 0 for the other controls.
int TfTrigo::CaptionWidth(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect text =
        radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    // From the indicator's side up to the text's last inked column but one:
    // that one is the faint, anti-aliased edge, which the layout's own
    // " sec(x)" leaves out. Right to left the indicator is on the right and
    // the text, aligned to it, takes its whole advance leftwards.
    const QFontMetrics metrics(radio->font());
    if (radio->isRightToLeft())
      return radio->width() - 1 - text.right() + metrics.horizontalAdvance(radio->text());
    return text.left() + metrics.tightBoundingRect(radio->text()).right();
  }
  return 0;
}

void TfTrigo::Place(QWidget* widget, QRect layoutRect) {
  placed_.push_back({widget, layoutRect, 0});
}

void TfTrigo::SetLayoutFont(QWidget* widget, const QFont& font) {
  widget->setFont(font);
  for (PlacedControl& p : placed_)
    if (p.widget == widget) p.fontPixels = font.pixelSize();
}

// 1 where the desktop's font is no larger than the window's own 18 pixels
// and the screen holds the layout: the window is the layout, pixel for
// pixel. A larger desktop font scales the layout to it, so that the
// window's text is never smaller than the desktop's; a screen too small for
// the scaled window, its frame included, scales it down to fit.
double TfTrigo::ChooseLayoutScale(int menuHeight) const {
  // Sizes on the screen, not values of a request: plain arithmetic.
  const double byFont = DesktopFontScale();
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return byFont;
  const QRect free = s->availableGeometry();
  const int height = kClientHeight + menuHeight;
  if (byFont == 1 && kClientWidth <= free.width() && height <= free.height()) return 1;
  const double byScreen = std::min(double(free.width() - kFrameWidth) / kClientWidth,
                                   double(free.height() - kFrameHeight) / height);
  return std::max(kSmallestScale, std::min(byFont, byScreen));
}

void TfTrigo::ApplyLayoutScale(double scale) {
  layoutScale_ = scale;
  auto scaled = [scale](int v) { return int(std::lround(v * scale)); };
  QFont windowFont = font();
  windowFont.setPixelSize(scaled(kWindowFontPixels));
  setFont(windowFont);
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  for (const PlacedControl& p : placed_) {
    QRect r = p.layoutRect;
    // Right to left: the same distance from the right edge.
    if (mirrored) r.moveLeft(kClientWidth - r.x() - r.width());
    p.widget->setGeometry(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    if (p.fontPixels > 0) {
      QFont f = p.widget->font();
      f.setPixelSize(scaled(p.fontPixels));
      p.widget->setFont(f);
    }
  }
  const QSize client(scaled(kClientWidth), scaled(kClientHeight));
  centralWidget()->setMinimumSize(client);
  // The client area lies below the menu bar.
  resize(client.width(), client.height() + mMenu->sizeHint().height());
  // Where the window runs past the screen's free area from the usual place
  // (a scaled window also with room for its frame), it moves up and left as
  // far as needed.
  QPoint at = kWindowPosition;
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect free = s->availableGeometry();
    const QSize frame = scale == 1 ? QSize(0, 0) : QSize(kFrameWidth, kFrameHeight);
    if (at.x() + width() + frame.width() > free.right() + 1)
      at.setX(std::max(free.left(), free.right() + 1 - width() - kFrameWidth));
    if (at.y() + height() + frame.height() > free.bottom() + 1)
      at.setY(std::max(free.top(), free.bottom() + 1 - height() - kFrameHeight));
  }
  move(at);
}

// Names a screen reader announces; captions name the labels and buttons
// themselves, the fields and symbol buttons need them said.
void TfTrigo::SetAccessibleNames() {
  const struct {
    QWidget* widget;
    const char* name;
    const char* description;
  } names[] = {
      // The parameter fields and symbol buttons are described by their hints (UpdateHints).
      {edA, QT_TR_NOOP("Parameter a"), nullptr},
      {edB, QT_TR_NOOP("Parameter b"), nullptr},
      {edN, QT_TR_NOOP("Parameter n"), nullptr},
      {edK, QT_TR_NOOP("Parameter k"), nullptr},
      {edThetaMin, QT_TR_NOOP("Interval start θ₁"), nullptr},
      {edThetaMax, QT_TR_NOOP("Interval end θ₂"), nullptr},
      {edPSolution, QT_TR_NOOP("Principal solution"), ""},
      {edISolutions, QT_TR_NOOP("Interval solutions"), ""},
      {btPi, QT_TR_NOOP("Insert π"), nullptr},
      {btSquareroot, QT_TR_NOOP("Insert √"), nullptr},
      {btSolve, QT_TR_NOOP("Solve"), ""},
      {rbSin, QT_TR_NOOP("Function sin(x)"), ""},
      {rbCos, QT_TR_NOOP("Function cos(x)"), ""},
      {rbTan, QT_TR_NOOP("Function tan(x)"), ""},
      {rbCotan, QT_TR_NOOP("Function cotan(x)"), ""},
      {rbSec, QT_TR_NOOP("Function sec(x)"), ""},
      {rbCosec, QT_TR_NOOP("Function cosec(x)"), ""},
      // Its text, DEG or RAD, is its name; the description says what it is.
      {laUnit, nullptr, QT_TR_NOOP("Angle unit")},
  };
  for (const auto& n : names) {
    if (n.name) n.widget->setAccessibleName(tr(n.name));
    if (n.description)
      n.widget->setAccessibleDescription(*n.description ? tr(n.description) : QString());
  }
}

void TfTrigo::CreateMenu() {
  mMenu = new QMenuBar(this);
  mMenu->setObjectName(QStringLiteral("mMenu"));
  setMenuBar(mMenu);
  auto item = [](QMenu* menu, const char* name, const QString& text, bool checkable) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(checkable);
    return a;
  };
  mFile = mMenu->addMenu(tr("&File"));
  mFile->setObjectName(QStringLiteral("mFile"));
  mFileWorksheet = item(mFile, "mFileWorksheet", tr("&New worksheet…"), false);
  mFileEquation = item(mFile, "mFileEquation", tr("Type &equation…"), false);
  mFileExit = item(mFile, "mFileExit", tr("E&xit"), false);

  mOptions = mMenu->addMenu(tr("&Options"));
  mOptions->setObjectName(QStringLiteral("mOptions"));
  mOptionsRad = item(mOptions, "mOptionsRad", tr("Angles in &radians"), true);
  mOptionsPrecision = mOptions->addMenu(tr("Results &precision"));
  mOptionsPrecision->setObjectName(QStringLiteral("mOptionsPrecision"));
  mOptionsPrecision0 = item(mOptionsPrecision, "mOptionsPrecision0", tr("&integer"), true);
  mOptionsPrecision1 = item(mOptionsPrecision, "mOptionsPrecision1", tr("&1 decimal digit"), true);
  mOptionsPrecision2 = item(mOptionsPrecision, "mOptionsPrecision2", tr("&2 decimal digits"), true);
  mOptionsPrecision3 = item(mOptionsPrecision, "mOptionsPrecision3", tr("&3 decimal digit"), true);
  mOptionsPrecision3->setChecked(true);

  mView = mMenu->addMenu(tr("&View"));
  mView->setObjectName(QStringLiteral("mView"));
  mViewGraph = item(mView, "mViewGraph", tr("Solution &graph"), false);
  mViewExact = item(mView, "mViewExact", tr("&Exact values"), true);
  mViewCheck = item(mView, "mViewCheck", tr("&Check my answer…"), false);

  mHelp = mMenu->addMenu(tr("&Help"));
  mHelp->setObjectName(QStringLiteral("mHelp"));
  mHelpHelp = item(mHelp, "mHelpHelp", tr("&Help"), false);
  mHelpAbout = item(mHelp, "mHelpAbout", tr("&About"), false);

  // The desktop's usual keys; every menu and item also has its Alt letter.
  mFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  mHelpHelp->setShortcut(QKeySequence(Qt::Key_F1));
}
