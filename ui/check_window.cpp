// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_window.h"
#include "window_role.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the window and wires both ways of submitting, the button and Return, to onCheck_ with the
// field's current text. The verdict comes back separately through ShowCheck, and SetEquation
// resets the display for a new request. Qt::Window makes it a top-level window even with a parent,
// which still owns it.
CheckWindow::CheckWindow(std::function<void(const QString&)> onCheck, QWidget* parent)
    : QWidget(parent, Qt::Window), onCheck_(std::move(onCheck)) {
  setObjectName(QStringLiteral("checkWindow"));
  MarkAccessibleWindow(this);  // before anything asks for its accessible interface
  setWindowTitle(QStringLiteral("Check my answer"));
  equation_ = new QLabel(this);
  equation_->setObjectName(QStringLiteral("checkEquation"));
  equation_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* prompt = new QLabel(QStringLiteral("Your answer:"), this);
  answer_ = new QLineEdit(this);
  answer_->setObjectName(QStringLiteral("checkAnswer"));
  answer_->setPlaceholderText(
      QStringLiteral(u"30° + 360°k or 150° + 360°k;  30°, 150°;  no solution"));
  answer_->setAccessibleName(QStringLiteral("Your answer"));
  prompt->setBuddy(answer_);
  check_ = new QPushButton(QStringLiteral("Check"), this);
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
  // Plain text keeps Qt from guessing at rich text, so a note containing "<" is shown as written.
  notes_->setTextFormat(Qt::PlainText);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* row = new QHBoxLayout;
  row->addWidget(answer_, 1);
  row->addWidget(check_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(equation_);
  layout->addWidget(prompt);
  layout->addLayout(row);
  layout->addWidget(verdict_);
  layout->addWidget(notes_, 1);
  resize(560, 300);

  connect(check_, &QPushButton::clicked, this, [this] { onCheck_(answer_->text()); });
  // Return needs its own connection: a default button answers it only inside a QDialog, and this
  // is a plain QWidget.
  connect(answer_, &QLineEdit::returnPressed, this, [this] { onCheck_(answer_->text()); });
}

// The typed answer is left in place, so it can be checked against the new equation.
void CheckWindow::SetEquation(const QString& equation, bool checkable) {
  equation_->setText(equation);
  check_->setEnabled(checkable);
  verdict_->clear();
  notes_->clear();
}

// Joins the notes into one bulleted text with line breaks only between them: "a" and "b" become "•
// a" above "• b". An empty list clears the notes of the previous check.
void CheckWindow::ShowCheck(const quelmar::AnswerCheck& check) {
  verdict_->setText(QString::fromStdString(check.headline));
  QString notes;
  for (const std::string& n : check.notes) {
    if (!notes.isEmpty()) notes += QLatin1Char('\n');
    notes += QStringLiteral(u"• ") + QString::fromStdString(n);
  }
  notes_->setText(notes);
  // Gives assistive technology the notes along with the verdict.
  verdict_->setAccessibleDescription(notes);
}

// A plain QWidget does not close on Escape as a QDialog does, so it is handled here; other keys go
// on to the base class.
void CheckWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}
