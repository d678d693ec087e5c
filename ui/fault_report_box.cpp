// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_report_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {
// Widest the text runs before it wraps, as a message box does: 500 pixels,
// or half the screen's width on a small screen.
constexpr int kTextWidth = 500;
// Room kept for the window frame and title bar, which the box does not
// measure itself.
constexpr int kFrameAllowance = 64;
}  // namespace

FaultReportBox::FaultReportBox(QWidget* parent, const QString& title, const QString& text)
    : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);

  auto* icon = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()
                      ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                      .pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  // A read-only text that looks like a label: it wraps at blanks, and inside
  // a word that is longer than a line; it can be selected and copied.
  text_ = new QTextEdit(this);
  text_->setReadOnly(true);
  text_->setAcceptRichText(false);
  text_->setPlainText(text);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->viewport()->setAutoFillBackground(false);
  text_->setAccessibleName(tr("Fault report"));

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QDialogButtonBox::Ok);
  abort_ = buttons->addButton(QDialogButtonBox::Abort);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(abort_, &QPushButton::clicked, this, [this] {
    aborted_ = true;
    accept();
  });

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0);
  grid->addWidget(text_, 0, 1);
  grid->addWidget(buttons, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  FitToScreen();
}

QString FaultReportBox::Text() const { return text_->toPlainText(); }

void FaultReportBox::showEvent(QShowEvent* e) {
  FitToScreen();  // the screen is known for certain only now
  QDialog::showEvent(e);
  ok_->setFocus();  // Enter and Space choose OK
}

// The text gets its own height at the text width, but never more than leaves
// the box, frame included, on the screen's available area; beyond that it
// scrolls.
void FaultReportBox::FitToScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect avail = screen->availableGeometry();
  const int width = std::min(kTextWidth, std::max(avail.width() / 2, 120));
  const int scrollBar = text_->verticalScrollBar()->sizeHint().width();
  text_->document()->setTextWidth(width);
  const int textHeight = static_cast<int>(std::ceil(text_->document()->size().height()));

  // What the box needs besides the text.
  text_->setFixedSize(width + scrollBar, 1);
  const int rest = layout()->sizeHint().height() - 1;
  const int roomForText = std::max(avail.height() - kFrameAllowance - rest, 40);
  text_->setFixedSize(width + scrollBar, std::min(textHeight, roomForText));
  // A fixed size, as a message box has: nothing in it would use more room.
  setFixedSize(layout()->sizeHint().boundedTo(avail.size()));
}
