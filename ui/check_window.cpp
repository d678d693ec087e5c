// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_window.h"
#include "window_role.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a window with an equation, an answer field and a verdict, and passes on what is typed
// without judging it. Check or Return hands the answer's text to onCheck_; the result comes in
// through ShowCheck, which fills the verdict and its notes and has them announced. SetEquation
// empties both labels, so that an older verdict does not stay beside a new equation. Both get
// their text through ShowReadable, which keeps their place in the Tab order in step with it.
CheckWindow::CheckWindow(std::function<void(const QString&)> onCheck, QWidget* parent)
    : QWidget(parent, Qt::Window), onCheck_(std::move(onCheck)) {
  setObjectName(QStringLiteral("checkWindow"));
  MarkAccessibleWindow(this);  // before anything asks for its accessible interface
  setWindowTitle(tr("Check my answer"));
  equation_ = new QLabel(this);
  equation_->setObjectName(QStringLiteral("checkEquation"));
  equation_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("checkStatus"));
  status_->setWordWrap(true);
  status_->hide();
  auto* prompt = new QLabel(tr("Your answer:"), this);
  answer_ = new QLineEdit(this);
  answer_->setObjectName(QStringLiteral("checkAnswer"));
  answer_->setPlaceholderText(
      QStringLiteral(u"30° + 360°k or 150° + 360°k;  30°, 150°;  no solution"));
  answer_->setAccessibleName(tr("Your answer"));
  prompt->setBuddy(answer_);
  check_ = new QPushButton(tr("Check"), this);
  check_->setObjectName(QStringLiteral("checkButton"));
  check_->setDefault(true);
  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("checkVerdict"));
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  verdict_->setWordWrap(true);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  notes_ = new QLabel(this);
  notes_->setObjectName(QStringLiteral("checkNotes"));
  notes_->setWordWrap(true);
  // Taken literally, so that a "<" in a note is not read as the start of markup.
  notes_->setTextFormat(Qt::PlainText);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Not drawn: shown again after each check with the verdict and its notes
  // as its name, which a screen reader then reads out while the focus stays
  // in the answer.
  verdictStatus_ = new QWidget(this);
  verdictStatus_->setObjectName(QStringLiteral("checkVerdictStatus"));
  verdictStatus_->setGeometry(0, 0, 0, 0);
  verdictStatus_->hide();
  MarkAccessibleNotification(verdictStatus_);
  ShowReadable(verdict_, QString());
  ShowReadable(notes_, QString());

  auto* row = new QHBoxLayout;
  row->addWidget(answer_, 1);
  row->addWidget(check_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(equation_);
  layout->addWidget(status_);
  layout->addWidget(prompt);
  layout->addLayout(row);
  layout->addWidget(verdict_);
  layout->addWidget(notes_, 1);
  resize(560, 300);

  // onCheck_ must hold a function: calling an empty std::function throws.
  connect(check_, &QPushButton::clicked, this, [this] { onCheck_(answer_->text()); });
  // A default button answers Return only inside a QDialog; in this plain widget the key reaches
  // the check through the field's own signal.
  connect(answer_, &QLineEdit::returnPressed, this, [this] { onCheck_(answer_->text()); });
}

// A label with text is a Tab stop, read by its text; an empty one is none.
void CheckWindow::ShowReadable(QLabel* label, const QString& text) {
  label->setText(text);
  label->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void CheckWindow::SetEquation(const QString& equation, bool checkable) {
  equation_->setText(equation);
  check_->setEnabled(checkable);
  ShowReadable(verdict_, QString());
  ShowReadable(notes_, QString());
  // ShowReadable sets only the text and the focus policy, so the old notes would stay in the
  // description without this.
  verdict_->setAccessibleDescription(QString());
}

void CheckWindow::SetOutOfDate(bool outOfDate) {
  status_->setText(outOfDate ? tr("Out of date: the last request in the main window was not "
                                  "solved. This checks your answer against the request before it.")
                             : QString());
  // A hidden label takes no room in the layout, so the rows below move up when there is nothing to
  // say.
  status_->setVisible(outOfDate);
}

void CheckWindow::ShowCheck(const quelmar::AnswerCheck& check) {
  const QString headline = QString::fromStdString(check.headline);
  QString notes;
  for (const std::string& n : check.notes) {
    // The break goes before each note but the first: the notes "a" and "b" give "• a", a line
    // break and "• b", with no empty line at the end.
    if (!notes.isEmpty()) notes += QLatin1Char('\n');
    notes += QStringLiteral(u"• ") + QString::fromStdString(n);
  }
  ShowReadable(verdict_, headline);
  ShowReadable(notes_, notes);
  verdict_->setAccessibleDescription(notes);
  // Showing a widget that is already visible does nothing, so it is hidden first to make each
  // check a fresh appearance. The name is set in between, to be in place when the widget shows;
  // with an empty headline it stays hidden.
  verdictStatus_->hide();
  verdictStatus_->setAccessibleName(notes.isEmpty() ? headline : headline + u'\n' + notes);
  if (!headline.isEmpty()) verdictStatus_->show();
}

// A QDialog would close on Escape by itself, a plain window does not. Other keys go on to the base
// class.
void CheckWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}
