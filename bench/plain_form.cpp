// SPDX-License-Identifier: GPL-3.0-or-later
// The practical limit of the start-up benchmark: a window with the main
// window's widget tree - the same menus, labels, line edits, radio buttons and
// push buttons, with the same captions, fonts, sizes and positions, built the
// same way - and no logic: no core, no handlers, no hints, no deferred work,
// the default style, no window icon. What the window takes beyond this form is
// what its own code costs before the first frame.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The widest rows end at x = 733 (693 + 40 for the root button, 639 + 94 for Solve), so 741 leaves
// a margin of 8 pixels, the same as the smallest x on the left.
constexpr int kClientWidth = 741;
// Height without the menu bar, which is added at the resize below. Solve ends at 520 + 33 = 553,
// and 8 more pixels give 561.
constexpr int kClientHeight = 561;

// Works on a copy, so the family and stretch of the base carry over, while size, bold and
// underline are all set anew.
QFont Sized(const QFont& base, int pixels, bool bold = false, bool underline = false) {
  QFont f(base);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Basic trigonometric equations"));
  // With CustomizeWindowHint the window gets only the title bar parts named here, so leaving out
  // the maximize hint is what drops that button.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  // Sizes are in pixels because all positions below are fixed pixels too. The children inherit
  // this font from the window, except the labels given their own through Sized.
  QFont windowFont(QStringLiteral("Liberation Sans"));
  windowFont.setStretch(92);
  windowFont.setPixelSize(18);
  window.setFont(windowFont);

  // The window owns this widget, which in turn owns the controls made by the helpers below. Their
  // coordinates count from its top left corner, under the menu bar.
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  // PlainText stops Qt from guessing whether a caption is rich text. The label is returned so that
  // a caller can chain a font or another alignment.
  auto label = [&](int x, int y, int w, int h, const QString& text) {
    auto* l = new QLabel(text, client);
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  // Radio buttons with the same parent exclude one another by default, so all six functions form
  // one group without a QButtonGroup.
  auto radio = [&](int x, int y, int w, int h, const QString& text) {
    auto* r = new QRadioButton(text, client);
    r->setGeometry(x, y, w, h);
    return r;
  };
  // Callers pass the horizontal alignment only; the vertical part is added here.
  auto edit = [&](int x, int y, int w, int h, const QString& text, Qt::Alignment align) {
    auto* e = new QLineEdit(client);
    e->setGeometry(x, y, w, h);
    e->setText(text);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
  };
  auto button = [&](int x, int y, int w, int h, const QString& text) {
    auto* b = new QPushButton(text, client);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
  };

  QLabel* title = label(159, 16, 422, 30, QStringLiteral("Basic trigonometric equations."));
  title->setFont(Sized(windowFont, 22, true));
  // setAlignment replaces the whole value, so AlignTop has to be given again. The box spans 159 to
  // 581, its middle at 370, half the client width.
  title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label(8, 67, 364, 23,
        QStringLiteral(u"Solving equations of the form a\u00B7f(n\u00B7\u03B8+k) = b."))
      ->setFont(Sized(windowFont, 17, true, true));
  label(8, 112, 174, 23, QStringLiteral("Trigonometric function"))->setFont(Sized(windowFont, 17));
  radio(10, 144, 66, 29, QStringLiteral(" sin(x)"))->setChecked(true);
  radio(218, 144, 71, 29, QStringLiteral(" cos(x)"));
  radio(410, 144, 69, 29, QStringLiteral(" tan(x)"));
  label(697, 146, 36, 25, QStringLiteral("DEG"))->setFont(Sized(windowFont, 18, true));
  radio(8, 178, 88, 29, QStringLiteral(" cotan(x)"));
  radio(218, 178, 69, 29, QStringLiteral(" sec(x)"));
  radio(410, 178, 88, 29, QStringLiteral(" cosec(x)"));

  label(8, 224, 159, 23, QStringLiteral("Equation parameters"))->setFont(Sized(windowFont, 17));
  label(10, 264, 9, 25, QStringLiteral("a"));
  // Kept because it receives the focus at the end.
  QLineEdit* first = edit(35, 260, 106, 33, QStringLiteral("1"), Qt::AlignRight);
  label(218, 264, 11, 25, QStringLiteral("b"));
  edit(243, 260, 106, 33, QString(), Qt::AlignRight);
  label(410, 264, 10, 25, QStringLiteral("n"));
  edit(435, 260, 106, 33, QStringLiteral("1"), Qt::AlignRight);
  label(602, 264, 9, 25, QStringLiteral("k"));
  edit(627, 260, 106, 33, QStringLiteral("0"), Qt::AlignRight);

  label(10, 312, 186, 23, QStringLiteral(u"Solution interval [\u03B8\u2081; \u03B8\u2082]"))
      ->setFont(Sized(windowFont, 17));
  label(10, 352, 21, 25, QStringLiteral(u"\u03B8\u2081"));
  edit(35, 348, 106, 33, QStringLiteral("0"), Qt::AlignRight);
  label(147, 352, 7, 25, QStringLiteral(u"\u00B0"));
  label(218, 352, 21, 25, QStringLiteral(u"\u03B8\u2082"));
  edit(243, 348, 106, 33, QStringLiteral("360"), Qt::AlignRight);
  label(355, 352, 7, 25, QStringLiteral(u"\u00B0"));
  button(639, 348, 40, 33, QStringLiteral(u"\u03C0"));
  button(693, 348, 40, 33, QStringLiteral(u"\u221A"));

  label(8, 400, 79, 23, QStringLiteral("Solutions:"))->setFont(Sized(windowFont, 17, true));
  label(10, 440, 135, 25, QStringLiteral("Principal solution"));
  label(218, 440, 135, 25, QStringLiteral("Interval solutions"));
  edit(10, 468, 131, 33, QString(), Qt::AlignLeft)->setReadOnly(true);
  edit(218, 468, 515, 33, QString(), Qt::AlignLeft)->setReadOnly(true);
  // Overrides the false that the helper has just set.
  button(639, 520, 94, 33, QStringLiteral("Solve"))->setAutoDefault(true);

  auto* menu = new QMenuBar(&window);
  window.setMenuBar(menu);
  // The menu owns the action it creates. No action group is made, so checkable entries do not
  // exclude one another.
  auto item = [](QMenu* m, const QString& text, bool checkable) {
    m->addAction(text)->setCheckable(checkable);
  };
  QMenu* file = menu->addMenu(QStringLiteral("File"));
  item(file, QStringLiteral("Exit"), false);
  QMenu* options = menu->addMenu(QStringLiteral("Options"));
  item(options, QStringLiteral("Angles in radians"), true);
  QMenu* precision = options->addMenu(QStringLiteral("Results precision"));
  item(precision, QStringLiteral("integer"), true);
  item(precision, QStringLiteral("1 decimal digit"), true);
  item(precision, QStringLiteral("2 decimal digits"), true);
  precision->addAction(QStringLiteral("3 decimal digit"))->setCheckable(true);
  // back() is the entry added just above, so nothing may be inserted between the two statements.
  precision->actions().back()->setChecked(true);
  QMenu* view = menu->addMenu(QStringLiteral("View"));
  item(view, QStringLiteral("Solution graph"), false);
  QMenu* help = menu->addMenu(QStringLiteral("Help"));
  item(help, QStringLiteral("Help"), false);
  item(help, QStringLiteral("About"), false);

  // The size hint depends on the menus, so it is read after they are filled. Adding it leaves the
  // central widget its full 561 pixels.
  window.resize(kClientWidth, kClientHeight + menu->sizeHint().height());
  window.move(58, 50);
  // The window is not yet active, so Qt remembers this field and gives it the focus once the
  // window is activated.
  first->setFocus(Qt::ActiveWindowFocusReason);
  window.show();
  window.raise();
  return QApplication::exec();
}
