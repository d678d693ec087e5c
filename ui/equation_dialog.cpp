// SPDX-License-Identifier: GPL-3.0-or-later
#include "equation_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "present/equation_reading_text.h"

// Reads an equation anew at each change of the line and shows below it how it was understood.
// Reread keeps the latest reading in current_, and OK is enabled only while that reading is ok.
// Accepting closes the dialog and then hands current_ to onAccept_, so the caller gets the very
// reading that was shown; Cancel calls nothing.
EquationDialog::EquationDialog(const quelmar::NumberFormat& format, bool radiansNow,
                               std::function<void(const quelmar::EquationReading&)> onAccept,
                               QWidget* parent)
    : QDialog(parent), format_(format), radiansNow_(radiansNow), onAccept_(std::move(onAccept)) {
  setObjectName(QStringLiteral("equationDialog"));
  setWindowTitle(tr("Type equation"));
  auto* prompt = new QLabel(tr("&Equation:"), this);
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("edEquation"));
  line_->setPlaceholderText(QStringLiteral(u"2sin(3\u03B8 + 30\u00B0) = 1"));
  line_->setAccessibleName(tr("Equation"));
  // The & in the prompt gives it a shortcut, Alt+E in English, which moves the focus to this
  // buddy.
  prompt->setBuddy(line_);
  reading_ = new QLabel(this);
  reading_->setObjectName(QStringLiteral("laReading"));
  reading_->setTextFormat(Qt::PlainText);
  reading_->setWordWrap(true);
  reading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(line_);
  layout->addWidget(reading_);
  layout->addWidget(buttons_);
  resize(440, sizeHint().height());

  connect(line_, &QLineEdit::textChanged, this, [this] { Reread(); });
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    if (!current_.ok) return;
    // The dialog is hidden and its result set before the callback runs.
    accept();
    onAccept_(current_);
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // No textChanged has come yet for the empty line, so the first reading and OK's state are set
  // here, once the widgets exist.
  Reread();
}

QPushButton* EquationDialog::OkButton() const { return buttons_->button(QDialogButtonBox::Ok); }

void EquationDialog::Reread() {
  const std::string line = line_->text().toStdString();
  // Reading and text below come from the same string and the same radiansNow_, so the two cannot
  // disagree about the input.
  current_ = quelmar::ReadEquation(line, format_, {{}, {}, radiansNow_});
  const QString text =
      QString::fromStdString(quelmar::EquationReadingText(line, current_, radiansNow_));
  reading_->setText(text);
  reading_->setAccessibleDescription(text);
  OkButton()->setEnabled(current_.ok);
}
